/*
 * Builds the drawer at the left edge and carries out its tools. `BaseGame` offers each press to
 * `testHit`, which runs the tool under it and moves the drawer in or out. The aids spend the
 * player's stock through the profile, whose events in turn refresh the badges. Table and settings
 * open popups that report back by signal, and those answers are dropped once the panel is leaving.
 */
#include "play/hud/PanelToolBox.h"

#include "art/Emblems.h"
#include "art/Gauges.h"
#include "art/Panel.h"
#include "play/BaseGame.h"
#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "ui/frame/ExternalAnimation.h"
#include "ui/frame/ViewManager.h"
#include "ui/popup/PopUpMyCues.h"
#include "ui/popup/PopUpSetting.h"
#include "ui/popup/PopUpShop.h"
#include "ui/popup/PopUpTblTheme.h"
#include "ui/widget/Wares.h"

namespace brix {
namespace {

// The drawer spans x from 0 to 86 and the handle follows from 86 to 116, so moving the panel left
// by `drawerWidth` leaves just the handle in view.
constexpr double drawerWidth = 86;
constexpr double handleWidth = 30;
constexpr double toolPitch = 84;
constexpr double slideSeconds = 0.3;
constexpr double slideDelay = 0.1;

// How many of this aid the player has left.
int held(const GlobalDatas& datas, GuideType type)
{
    return type == GuideType::Aim ? datas.aim() : datas.unsnooker();
}

} // namespace

// The rows change the profile's settings. Music follows its switch at once, while fine aim reaches
// the table when the dialog closes and `openSettings` calls `updateSetting`.
PopUpIGSetting::PopUpIGSetting(Services& services)
    : Dialog(services, {.width = 560, .height = 376})
{
    using enum Setting::Toggle;
    addTitle({"Settings", "设置"});
    addCloseButton();
    const auto followMusic = [&services] {
        const Setting& setting = services.profile.setting;
        // Both the general music switch and the one for play must be on, so turning this row on
        // can still leave silence.
        setting.musicOn() && setting.igmusic() ? services.sound.playMusic() : services.sound.stopMusic();
    };
    addSettingRow(*this, services, taps(), "btnBgm", {"Music during play", "游戏中音乐"}, Igmusic,
                  followMusic)
        .setY(-74);
    addSettingRow(*this, services, taps(), "btnTunning", {"Fine-aim buttons", "微调按钮"}, Tunning).setY(-8);
    addSettingRow(*this, services, taps(), "btnRecorder", {"Save replays", "保存比赛回放"}, Recorder)
        .setY(58);
    addSettingRow(*this, services, taps(), "btnVchat", {"Sound chat and voice", "音效聊天与语音"}, Vchat)
        .setY(124);
}

PanelToolBox::PanelToolBox(Services& services, BaseGame& game)
    : SlidingPanel(services, slideSeconds, slideDelay)
    , m_game(game)
{
    Control& handle = add<Control>("btnClose", QRectF(drawerWidth, -40, handleWidth, 80));
    handle.add<Panel>({}, handle.box().adjusted(-16, 0, 0, 0), PanelLook::Plain, 12);
    m_arrow = &handle.add<Icon>({}, glyph::right, 22, palette::text).at(drawerWidth + 14, 0);
    // An empty job is enough: a press on the handle then counts as taken, and `testHit` moves the
    // drawer for it.
    m_tools.on(
        handle, [] {}, TapSound::None);

    // Goes in before the tools, so that it lies behind them. Five tools of 84 and a margin of 8 at
    // either end make it 436 high.
    add<Panel>({}, QRectF(-20, -2.5 * toolPitch - 8, drawerWidth + 20, 5 * toolPitch + 16));
    addAid("bAim", {"Sight", "瞄准器"}, GuideType::Aim);
    addAid("bUnsnooker", {"Solver", "解球器"}, GuideType::UnSnooker);
    addTool("bTable", {"Table", "球桌"}, [this] { pickTable(); })
        .face()
        .add<Icon>({}, glyph::table, 40)
        .at(0, -10);
    addTool("bCue", {"Cue", "球杆"}, [&services] { services.open<PopUpMyCues>(); })
        .face()
        .add<Icon>({}, glyph::cues, 38)
        .at(0, -10);
    addTool("btnSetting", {"Settings", "设置"}, [this] { openSettings(); })
        .face()
        .add<Icon>({}, glyph::settings, 38)
        .at(0, -10);

    connect(&services.profile.events, &DataEventManager::cueChanged, &game,
            [&game, &services] { game.setCueTheme(services.profile.datas.ccDef()); });
    setOpacity(0.7);
    const double y = services.view.centre().y();
    // Comes in from 136 units left of the edge, wholly out of sight, and stops with the drawer
    // tucked away and the handle showing.
    slideIn({-(drawerWidth + handleWidth + 20) * scale(), y}, {-drawerWidth * scale(), y});
}

// Tools stack downwards in the order of the calls. Taking 2 from the count centres five of them,
// at y -168, -84, 0, 84 and 168; a sixth would fall below the panel.
Control& PanelToolBox::addTool(const QString& name, const Text& caption, Callback use)
{
    Control& tool = add<Control>(name, centredBox(drawerWidth, toolPitch))
                        .at(drawerWidth / 2, (m_toolCount++ - 2) * toolPitch);
    tool.face().add<Label>({}, caption, TextStyle{.size = 14, .width = drawerWidth - 8}).at(0, 27);
    m_tools.on(tool, std::move(use), TapSound::None);
    return tool;
}

void PanelToolBox::addAid(const QString& name, const Text& caption, GuideType type)
{
    Clip& face = addTool(name, caption, [this, type] { useAid(type); }).face();
    face.add<Emblem>({}, type == GuideType::Aim ? EmblemKind::Sight : EmblemKind::Solver, 50).at(0, -10);
    Badge& count = face.add<Badge>("count").at(23, -28);
    const auto refresh = [&count, &datas = services().profile.datas, type] {
        count.setText(heldCount(held(datas, type)));
    };
    // Fills the badge once by hand, since the event tells only of later changes.
    refresh();
    connect(&services().profile.events,
            type == GuideType::Aim ? &DataEventManager::aimChanged : &DataEventManager::unsnookerChanged,
            this, refresh);
}

// Runs the tool as part of the test. With the drawer in, a press on the handle pulls it out; with
// it out, a press anywhere tucks it in. One that hit no tool also returns false, so the same press
// goes on to the table.
bool PanelToolBox::testHit(QPointF stagePoint)
{
    // In a window wider than the stage, the tucked tools lie unseen under its left margin.
    const bool taken = stagePoint.x() >= 0 && m_tools.run(stagePoint);
    if (taken || m_pulledOut)
        pull(!m_pulledOut);
    return taken;
}

void PanelToolBox::pull(bool out)
{
    // Changes at once, so a press during the slide already reverses it. The arrow turns only when
    // the drawer has arrived.
    m_pulledOut = out;
    tween(slideSeconds).delay(slideDelay).x(out ? 0 : -drawerWidth * scale()).then([this, out] {
        m_arrow->set(out ? glyph::left : glyph::right, palette::text);
    });
}

void PanelToolBox::useAid(GuideType type)
{
    GlobalDatas& datas = services().profile.datas;
    // With none left, the press leads to the shop and the guide stays as it is.
    if (held(datas, type) <= 0) {
        services().open<PopUpShop>(ShopTab::Item);
    } else if (m_game.setGuide(type)) {
        type == GuideType::Aim ? datas.addAim(-1) : datas.addUnSnooker(-1);
        playExternelAnimation(services(),
                              type == GuideType::Aim ? "data/aiming-en.dat" : "data/unsnooker-en.dat");
    }
}

// The game is not paused here, unlike for the settings. The choice is saved for this game's family
// of tables and then shown on the current one.
void PanelToolBox::pickTable()
{
    const SimType game = m_game.getSimulator().simType();
    m_tblSelector = &services().open<PopUpTblTheme>(game);
    connect(m_tblSelector, &PopUpTblTheme::complete, this, [this, game] {
        if (isLeaving())
            return;
        services().profile.datas.setCt(familyOf(game), m_tblSelector->selectedTable());
        m_game.setTableTheme(m_tblSelector->selectedTable());
    });
}

void PanelToolBox::openSettings()
{
    m_game.pause();
    m_setting = &services().open<PopUpIGSetting>();
    // Resuming comes with the dialog's closing, however that happens. If the match has ended
    // meanwhile, `resume` leaves it ended.
    connect(m_setting, &Dialog::closed, this, [this] {
        if (isLeaving())
            return;
        m_game.resume();
        m_game.updateSetting();
    });
}

void PanelToolBox::deleteMe()
{
    // The panel must count as leaving before its dialogs are closed, or the closing settings would
    // resume a game that is being taken down.
    SlidingPanel::deleteMe();
    if (m_setting)
        m_setting->close();
    if (m_tblSelector)
        m_tblSelector->deleteMe();
}

} // namespace brix
