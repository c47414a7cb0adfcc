/*
 * Lets the player send sound clips and live voice to the opponent. `vChat` opens a menu, whose
 * choice comes back to `send`; that counts it, plays it here and sends its name through the
 * multiplayer link. Voice is apart from this: a `PanelMicphone` switches it on when built, and its
 * `deleteMe` switches it off a little later.
 */
#include "play/hud/PanelTalk.h"

#include "art/Button.h"
#include "art/Gauges.h"
#include "art/Panel.h"
#include "online/Online.h"
#include "platform/Platform.h"
#include "sound/SoundManager.h"
#include "ui/frame/ViewManager.h"

namespace brix {
namespace {

constexpr double slideSeconds = 0.3;
/// The end of a sentence often comes after the button is let go.
constexpr double recordingTailMs = 500;
// Two columns of eight hold the sixteen clips. A seventeenth would land in a third column, outside
// the panel drawn behind them.
constexpr int menuRows = 8;
constexpr QSizeF menuCell(140, 60);

struct ChatClip {
    const char* word;
    // The recordings are numbered from 1, so "cough" with 5 variants stands for "cough1" to
    // "cough5".
    int variants;
    Text caption;
};

/// Down the left column, then down the right.
const ChatClip chatClips[] = {
    {"burp", 2, {"Burp", "打嗝"}},     {"cough", 5, {"Cough", "咳嗽"}},   {"fart", 1, {"Toot", "放屁"}},
    {"gasp", 3, {"Gasp", "惊呼"}},     {"giggle", 2, {"Giggle", "偷笑"}}, {"goodbye", 1, {"Goodbye", "再见"}},
    {"hello", 1, {"Hello", "你好"}},   {"kiss", 3, {"Kiss", "飞吻"}},     {"laugh", 2, {"Laugh", "大笑"}},
    {"no", 4, {"No!", "不！"}},        {"sex", 2, {"Ooh la la", "哇哦"}}, {"slurp", 3, {"Slurp", "喝茶"}},
    {"sneeze", 3, {"Sneeze", "喷嚏"}}, {"snore", 3, {"Snore", "打呼"}},   {"whistle", 3, {"Whistle", "口哨"}},
    {"yawn", 5, {"Yawn", "哈欠"}},
};

} // namespace

PanelTalk::PanelTalk(Services& services)
    : SlidingPanel(services)
    , m_vchat(add<RoundButton>("vchat", glyph::chat, 50).at(-42, -50))
    , m_ptt(add<RoundButton>("ptt", glyph::microphone, 50).at(-42, 12))
    , m_count(m_vchat.add<Badge>("count").at(18, -18))
{
    m_count.setText(Text::number(m_clipsLeft));
    const QPointF edge(services.view.screen_width(), services.view.centre().y());
    slideIn(edge + QPointF(80 * scale(), 0), edge);
}

void PanelTalk::vChat()
{
    // The menu is a popup of its own and may still be open when this panel goes, so its callback
    // is tied to the panel's life.
    if (m_clipsLeft > 0 && !services().sound.vChatPlaying())
        services().open<PopUpVChat>(whileAlive(this, [this](const QString& clipName) { send(clipName); }));
}

// Relies on `vChat` having checked that a clip is left. The stock falls when a clip is chosen, so
// opening the menu and pressing beside it costs nothing.
void PanelTalk::send(const QString& clipName)
{
    m_count.setText(Text::number(--m_clipsLeft));
    m_vchat.setOpacity(0.4);
    // The button stays dim while the clip plays, and for good after the last one. The other side
    // gets a text such as "VCHAT;cough3;".
    services().sound.playVChat(clipName, this, [this] {
        if (m_clipsLeft > 0)
            m_vchat.setOpacity(1);
    });
    services().online.multiplayer.sendData("VCHAT;" + clipName + ';');
}

// Turns recording on at once. Only `deleteMe` turns it off, so each of these must be ended through
// it.
PanelMicphone::PanelMicphone(Services& services)
    : Clip(services.view.uiLayer())
    , m_services(services)
{
    add<Panel>({}, centredBox(200, 180), PanelLook::Framed, 24);
    add<Icon>({}, glyph::microphone, 88).at(0, -20);
    add<Label>({}, Text{"Let go to send", "松开发送"}).at(0, 56);
    setPos(services.view.centre());
    setScale(services.view.ui_scale());
    services.online.multiplayer.pushToTalk(true);
}

void PanelMicphone::deleteMe()
{
    remove();
    SFSController& multiplayer = m_services.online.multiplayer;
    // The timer belongs to the controller and captures nothing of this clip, which is already
    // removed when it fires.
    clock().after(recordingTailMs, &multiplayer, [&multiplayer] { multiplayer.pushToTalk(false); });
}

PopUpVChat::PopUpVChat(Services& services, std::function<void(const QString&)> onChosen)
    : IPopup(services.view.uiLayer())
    , m_services(services)
{
    const QRectF cells(0, -menuRows / 2.0 * menuCell.height(), 2 * menuCell.width(),
                       menuRows * menuCell.height());
    // The panel reaches 30 beyond the cells on the right, but the popup slides in by only 8 more
    // than their width, so the other 22 stay off the screen.
    add<Panel>({}, cells.adjusted(-12, -12, 30, 12), PanelLook::Framed, 22);
    for (int index = 0; const ChatClip& clip : chatClips) {
        // Index 9 gives column 1 and row 1, so its centre is at x 1.5 * 140 = 210 and y -240 + 1.5
        // * 60 = -150. The column is worked out first because the line for y advances the index.
        const int column = index / menuRows;
        Control& cell = add<Control>(clip.word, centredBox(menuCell.width(), menuCell.height()))
                            .at((column + 0.5) * menuCell.width(),
                                cells.top() + (index++ % menuRows + 0.5) * menuCell.height());
        cell.face().add<Button>({}, clip.caption, ButtonStyle{Tone::Dark, 128, 46});
        const auto choose = [&random = services.platform.random, &clip, onChosen] {
            onChosen(clip.word + QString::number(random.below(clip.variants) + 1));
        };
        m_clips.on(cell, choose, TapSound::None);
    }

    ViewManager& view = services.view;
    setScale(view.ui_scale());
    setPos(view.screen_width(), view.centre().y());
    view.addPopUp(*this);
    tween(slideSeconds).x(view.screen_width() - (cells.width() + 8) * scale());
}

void PopUpVChat::onMouseDown(const PointerEvent& event)
{
    // Presses during the slide out are ignored, or they could send a second clip and remove the
    // popup twice.
    if (std::exchange(m_leaving, true))
        return;
    m_clips.run(event.pos);
    tween(slideSeconds).x(m_services.view.screen_width()).then([this] {
        m_services.view.removePopUp(*this);
    });
}

} // namespace brix
