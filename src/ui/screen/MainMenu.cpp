/*
 * Runs the main menu: a logo and four tabs that unfold into a row of cards for training, rooms or
 * replays. Once the screen has slid in, onArrived opens the three panels and reopens the tab kept
 * in the run's memory. That memory holds the open tab and, after leaving through a card, the
 * scroll offset, so both outlive the screen. A tap on a tab goes through onTab to closeContent and
 * openTab, and both rely on unfold for the movement. Cards have their own tap list, tried after
 * that of the fixed buttons.
 */
#include "ui/screen/MainMenu.h"

#include "art/Button.h"
#include "platform/Platform.h"
#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"
#include "ui/RunMemory.h"
#include "ui/frame/ViewManager.h"
#include "ui/panel/ItemMatch.h"
#include "ui/panel/PanelBottom.h"
#include "ui/panel/PanelNotify.h"
#include "ui/panel/PanelPlayerInfo.h"
#include "ui/panel/PanelTreasure.h"
#include "ui/popup/PopUpConfirm.h"
#include "ui/popup/PopUpGiftBox.h"
#include "ui/popup/PopUpHelp.h"
#include "ui/screen/MenuCards.h"
#include "ui/widget/PlayerParts.h"
#include "ui/widget/ScrollList.h"

#include <QDateTime>

#include <cmath>

namespace brix {
namespace {

// By tab; the empty last entry stands for the replays.
constexpr std::array<std::optional<SimType>, 4> tabGames = {
    SimType::Snooker, SimType::Pool8, SimType::Pool9, {}};
constexpr double middle = Stage::designSize.width() / 2;
constexpr double tabBarClosedY = 350;
constexpr double tabBarOpenY = 146;
constexpr int entryCount = 6;
constexpr double entryPitch = 343;
constexpr double entryMargin = 22;
/// On a screen wider than this an open tab needs the panels' room.
constexpr double wideScreen = 1.5;

QString entryName(int index)
{
    return "m" + QString::number(index + 1);
}

void place(Clip& entry, int index)
{
    // Card 0 starts one margin from the left, and each next one lies 343 further right.
    entry.setPos(entryMargin + entryCardSize.width() / 2 + index * entryPitch,
                 12 + entryCardSize.height() / 2);
}

} // namespace

MainMenu::MainMenu(Services& services)
    : ViewState(services)
    , m_logo(addLogo(*this, services.platform.system))
    , m_entries(m_content.add<ScrollList>({}, services.view, QRectF(0, 0, 2 * middle, 378),
                                          ScrollStyle{Qt::Horizontal, Ease::BackOut, 0.1}))
{
    m_logo.setPos(middle, 168);
    m_tabBar.setPos(middle, tabBarClosedY);
    for (int tab = 0; tab < std::ssize(m_tabs); ++tab) {
        m_tabs[tab] =
            &m_tabBar.add<MenuTab>("a" + QString::number(tab + 1), tabGames[tab]).at((tab - 1.5) * 243, 0);
        taps().on(
            *m_tabs[tab], [this, tab] { onTab(tab); }, TapSound::None);
    }
    m_content.setY(250);
    m_content.setVisible(false);
    // A margin at each end, one card, and five steps of 343 for the other cards.
    m_entries.setLength(2 * entryMargin + entryCardSize.width() + (entryCount - 1) * entryPitch);
    m_corners.setVisible(false);
    if (!panelsCoverContent())
        m_corners.setY(tabBarOpenY); // The panels stay in the corners, so these go beside the tabs.
    taps().on(m_corners.add<RoundButton>("btnClose", glyph::close).at(2 * middle - 42, 36),
              [this] { closeByPlayer(); });
    taps().on(m_corners.add<RoundButton>("btnHelp", glyph::help).at(42, 36),
              [&services] { services.open<PopUpHelp>(); });

    slideInFrom(Qt::BottomEdge).then([this] { onArrived(); });
}

void MainMenu::onArrived()
{
    Services& all = services();
    PanelBottom& bottom = all.open<PanelBottom>();
    // The player panel must stay last, since the handler below replaces it through back().
    m_panels = {&bottom, &all.open<PanelTreasure>(), &all.open<PanelPlayerInfo>()};
    connect(&all.profile.events, &DataEventManager::iconChanged, this, [this] {
        m_panels.back()->deleteMe();
        m_panels.back() = &services().open<PanelPlayerInfo>();
        // With a tab open, the new panel has to be hidden like the one it replaces.
        if (services().memory.menuTab)
            showPanels(false);
    });
    connect(&bottom, &PanelBottom::matches, this, [this] {
        deleteMe();
        services().navigator.showTopMatches();
    });
    connect(&bottom, &PanelBottom::hof, this, [this] {
        deleteMe();
        services().navigator.showHallOfFame();
    });
    all.sound.playMusic();
    if (all.memory.menuTab)
        openTab();
}

void MainMenu::deleteMe()
{
    // Otherwise a changed icon could open a new player panel while this screen leaves.
    services().profile.events.disconnect(this);
    for (SlidingPanel* panel : m_panels) {
        // Null before the screen has arrived, or if the panel is already destroyed.
        if (panel)
            panel->deleteMe();
    }
    ViewState::deleteMe();
}

bool MainMenu::panelsCoverContent() const
{
    const ViewManager& view = services().view;
    // 16:9 gives 1.78 and counts as wide, 4:3 gives 1.33 and does not.
    return view.screen_width() / view.screen_height() > wideScreen;
}

void MainMenu::showPanels(bool shown)
{
    // Panels are hidden only where they cover the content, but showing them does not depend on the
    // screen.
    for (SlidingPanel* panel : m_panels) {
        if (panel && shown)
            panel->show();
        else if (panel && panelsCoverContent())
            panel->hide();
    }
}

void MainMenu::onMouseDown(const PointerEvent&)
{
    if (services().memory.menuTab && !m_tabBar.isTweening())
        m_entries.beginDrag();
}

void MainMenu::onMouseUp(const PointerEvent& event)
{
    m_entries.endDrag();
    // run reports whether a control took the tap. The cards are tried only if none did and the tab
    // bar is at rest.
    if (event.isTap() && !taps().run(event.pos) && !m_tabBar.isTweening())
        m_entryTaps.run(event.pos);
}

void MainMenu::onTab(int tab)
{
    std::optional<int>& selected = services().memory.menuTab;
    if (selected == tab)
        return closeByPlayer();
    services().sound.playButtonSound();
    // The exchange yields the previous tab, and the test is whether there was one, so tab 0 counts
    // too. The memory already names the new tab when openTab runs after the closing.
    if (std::exchange(selected, tab))
        closeContent([this] { openTab(); });
    else
        openTab();
}

void MainMenu::openTab()
{
    // menuTab must hold a tab here; value() throws otherwise.
    const int tab = services().memory.menuTab.value();
    m_tabs[tab]->setOpen(true);
    m_entries.content().removeParts();
    m_entries.setOffset(0);
    if (const auto game = tabGames[tab])
        addGameEntries(*game);
    else
        addRecordEntries();

    // The cards unfold once they are rasterised, which takes a few frames, unless the tab is left first.
    services().stage.prepare({&m_entries.content()}, *this, [this, tab] {
        if (services().memory.menuTab != tab)
            return;
        showPanels(false);
        unfold(true, 0.2).then([this] {
            // Taken out of the memory, so the offset is used once, on the first tab unfolded after
            // a return.
            if (const auto offset = std::exchange(services().memory.menuScroll, std::nullopt))
                m_entries.slideTo(std::clamp(*offset, 0.0, m_entries.maxOffset()), 0.2).ease(Ease::BackOut);
        });
    });
}

void MainMenu::closeContent(Callback then)
{
    for (MenuTab* tab : m_tabs)
        tab->setOpen(false);
    unfold(false, 0.1).then(std::move(then));
}

void MainMenu::closeByPlayer()
{
    showPanels(true);
    // Forgotten before the folding starts, so that a preparation still under way in openTab finds
    // its tab gone and does nothing.
    services().memory.menuTab.reset();
    closeContent();
}

Tween& MainMenu::unfold(bool open, double seconds)
{
    // A running movement is cut off, and the new one starts from where it stood. Closing from 0.4
    // passes 0.2 at half progress, with the tab bar at 350 - 204 * 0.2 = 309.2.
    m_tabBar.stopTweens();
    return m_tabBar.tween(seconds).delay(0.01).each([this, from = m_unfolded, open](double progress) {
        m_unfolded = std::lerp(from, open ? 1.0 : 0.0, progress);
        m_tabBar.setY(std::lerp(tabBarClosedY, tabBarOpenY, m_unfolded));
        m_logo.setOpacity(1 - m_unfolded);
        // Only the height is scaled, so the cards fold towards the origin of m_content.
        m_content.setTransform(QTransform::fromScale(1, m_unfolded));
        m_content.setVisible(m_unfolded > 0);
        m_corners.setVisible(m_unfolded > 0);
    });
}

void MainMenu::addGameEntries(SimType game)
{
    const GlobalDatas& datas = services().profile.datas;
    Clip& training = addTrainingCard(m_entries.content(), entryName(0), game, datas.ct(familyOf(game)),
                                     datas.trainingLevel());
    place(training, 0);
    m_entryTaps.on(training, [this, game] {
        leaveThroughEntry();
        if (game == SimType::Snooker)
            services().navigator.showTrainingSelector();
        else
            services().navigator.startQuickFire(game);
    });

    // Place 0 belongs to the training card. The lambda keeps a reference to the room, so rooms
    // must outlive the cards.
    for (int index = 1; const Room& room : rooms) {
        Clip& card = addRoomCard(m_entries.content(), entryName(index), game, room, datas.level());
        place(card, index++);
        m_entryTaps.on(card, [this, game, &room] { enter(game, room); });
    }
}

void MainMenu::addRecordEntries()
{
    Setting& setting = services().profile.setting;
    int index = 0;
    for (const RecordSlot& slot : setting.records()) {
        const Json record =
            parseCbor(services().platform.documents.read(Setting::slotFile(slot.id)).value_or(""));
        // A slot whose file does not yield an object is dropped and uses up no place in the row.
        if (record.is_object())
            addRecord(index++, slot, record);
        else
            setting.removeLocalRecord(slot.id);
    }
    // The row is filled up to six: four replays leave places 4 and 5 for empty cards.
    for (; index < entryCount; ++index)
        place(addEmptySlotCard(m_entries.content(), entryName(index)), index);
}

void MainMenu::addRecord(int index, const RecordSlot& slot, const Json& record)
{
    const QString date = QDateTime::fromMSecsSinceEpoch(std::llround(slot.at)).toString("yyyy-MM-dd HH:mm");
    ItemMatch& card = m_entries.content().add<ItemMatch>(entryName(index), services(), record, date,
                                                         entryCardSize.height());
    place(card, index);
    m_entryTaps.on(card.playBtn(), [this, file = Setting::slotFile(slot.id)] {
        leaveThroughEntry();
        services().navigator.startReplay(file);
    });

    // A locked replay is never replaced by a newer one.
    RoundButton& lock = card.add<RoundButton>("lock", slot.locked ? glyph::locked : glyph::unlocked, 42)
                            .at(122, card.playBtn().y());
    m_entryTaps.on(lock, [&setting = services().profile.setting, &lock, id = slot.id] {
        // The records are read again, so the glyph shows the state the setting ended up with
        // rather than an assumed toggle.
        setting.lockRecord(id);
        const std::vector<RecordSlot> all = setting.records();
        const bool locked =
            std::ranges::any_of(all, [id](const RecordSlot& each) { return each.id == id && each.locked; });
        lock.setGlyph(locked ? glyph::locked : glyph::unlocked);
    });
}

void MainMenu::enter(SimType game, const Room& room)
{
    Services& all = services();
    const GlobalDatas& datas = all.profile.datas;
    // The level is checked before the coins, so a player outside the room's range is not offered
    // the gift.
    if (room.isTooHigh(datas.level())) {
        all.confirm.alert({"Your level exceeds mode limit!", "你等级过高，此赛场锁定!"});
    } else if (room.isTooLow(datas.level())) {
        all.notify.show({"Locked", "锁定"},
                        Text{"Level up ", "需"} + Text::number(room.lowestLevel) + Text{"", "级"});
    } else if (datas.coin() >= matchCost(room.mode)) {
        leaveThroughEntry();
        all.navigator.showConnecting(game, room.mode, false);
    } else if (datas.daily() < GlobalDatas::maxDailyGifts) {
        all.open<PopUpGiftBox>(Gift::Daily);
    }
}

void MainMenu::leaveThroughEntry()
{
    // Saved with menuTab left set, so the next menu reopens the same tab and scrolls back to this
    // offset.
    services().memory.menuScroll = m_entries.offset();
    deleteMe();
}

} // namespace brix
