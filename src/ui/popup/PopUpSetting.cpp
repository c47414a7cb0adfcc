/*
 * Shows the settings, a feedback form or a message in one dialog. The constructor picks the
 * message page when it is given a text and the main page otherwise; feedback replaces the main
 * page inside the same m_page clip. The buttons that end the dialog all go through dismiss().
 * addSettingRow() stands apart from the class, so other screens can build the same switch with
 * their own taps.
 */
#include "ui/popup/PopUpSetting.h"

#include "art/Button.h"
#include "art/Panel.h"
#include "art/TextInput.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "sdk/AdHelper.h"
#include "sdk/Moth.h"
#include "sound/SoundManager.h"
#include "ui/frame/ViewManager.h"
#include "ui/popup/PopUpConfirm.h"

namespace brix {
namespace {

constexpr int longestFeedback = 500;

Clip& addRow(Clip& parent, const Text& caption)
{
    Clip& row = parent.add<Clip>({});
    row.add<Panel>({}, centredBox(488, 58), PanelLook::Row, 12);
    row.add<Label>({}, caption, TextStyle{.size = 20, .align = Align::Left}).at(-224, 0);
    return row;
}

} // namespace

// Builds a row whose switch starts from the stored setting, and returns it for the caller to
// place. The tap handler keeps references to the services, the setting and the control, so these
// must live as long as the tap is registered; the toggle and the callback are its own copies.
Clip& addSettingRow(Clip& parent, Services& services, Taps& taps, const QString& name, const Text& caption,
                    Setting::Toggle toggle, Callback onChanged)
{
    Setting& setting = services.profile.setting;
    Clip& row = addRow(parent, caption);
    Toggle& control = row.add<Toggle>(name, setting.isOn(toggle)).at(190, 0);
    const auto flip = [&, toggle, onChanged = std::move(onChanged)] {
        // The setting is stored first, and the control then shows what was stored. onChanged
        // follows, so it can read the new value.
        setting.set(toggle, !setting.isOn(toggle));
        control.setOn(setting.isOn(toggle));
        runIfSet(onChanged);
        services.sound.playButtonSound(); // Afterwards, so that switching the sound off is silent.
    };
    // The handler plays the button sound itself, so the tap must not add a second one.
    taps.on(control, flip, TapSound::None);
    return row;
}

PopUpSetting::PopUpSetting(Services& services, const QString& message)
    : Dialog(services, {.width = 560, .height = 420})
{
    taps().on(add<RoundButton>("close", glyph::close).at(238, -169), [this] { dismiss(); });
    if (message.isEmpty())
        showMainPage();
    else
        showMessagePage(message);
}

void PopUpSetting::showMainPage()
{
    Services& all = services();
    // Runs after the switch has stored its value, so musicOn() already tells the new state.
    const auto followMusic = [&all] {
        all.profile.setting.musicOn() ? all.sound.playMusic() : all.sound.stopMusic();
    };
    addSettingRow(m_page, all, taps(), "bMusic", {"Music", "音乐"}, Setting::Toggle::MusicOn, followMusic)
        .setY(-96);
    addSettingRow(m_page, all, taps(), "bSfx", {"Sound effects", "音效"}, Setting::Toggle::SoundOn).setY(-30);
    Clip& idRow = addRow(m_page, {"Player ID", "玩家 ID"});
    idRow.setY(36);
    idRow
        .add<Label>(
            "csID", all.profile.datas.playerID(),
            TextStyle{.size = 20, .bold = true, .color = palette::brass, .align = Align::Right, .width = 330})
        .at(224, 0);

    // Rating is offered only when the configuration is online. The two buttons then stand at -124
    // and 124, with 28 between them; without rating, feedback moves to the middle.
    const bool canRate = all.moth.config().isOnline();
    Button& feedback =
        m_page.add<Button>("feedback", Text{"Feedback", "意见反馈"}, ButtonStyle{Tone::Neutral, 220})
            .at(canRate ? -124 : 0, 120);
    feedback.setGlyph(glyph::chat);
    taps().on(
        feedback, [this] { showFeedbackPage(); }, TapSound::None);
    Button& rating =
        m_page.add<Button>("bRatePrompt", Text{"Rate Brix", "给个好评"}, ButtonStyle{Tone::Brass, 220})
            .at(124, 120);
    rating.setGlyph(glyph::star);
    rating.setVisible(canRate);
    // Visible but disabled when there is no store page to open.
    rating.setEnabled(all.ads.hasStorePage());
    taps().on(rating, [this] { rate(); });
    m_page
        .add<Label>("version", QString("V:" + all.moth.AppVersionLable()),
                    TextStyle{.size = 14, .color = palette::quiet})
        .at(0, 180);
}

void PopUpSetting::showFeedbackPage()
{
    m_page.removeParts();
    m_title.setText({"Feedback", "意见反馈"});
    TextInput& content = m_page
                             .add<TextInput>("content", 488, 220,
                                             Text{"Tell us what you think", "说说你的想法"}, longestFeedback)
                             .at(0, -14);
    content.focus();
    taps().on(m_page.add<Button>("ok", Text{"Send", "发送"}).at(0, 150), [this, &content] {
        // An empty form gets the focus back and stays open.
        if (content.text().isEmpty())
            return content.focus();
        dismiss();
        services().online.backEnd.sendFeedback(content.text());
        services().confirm.alert({"Thanks for your feedback!", "感谢你的反馈意见！"});
    });
}

void PopUpSetting::showMessagePage(const QString& message)
{
    m_title.setText({"Message", "消息"});
    m_page.add<Panel>({}, QRectF(-244, -124, 488, 220), PanelLook::Well, 12);
    m_page.add<Label>("content", message, TextStyle{.size = 20, .width = 452, .height = 200}).at(0, -14);
    taps().on(m_page.add<Button>("ok", Text{"OK", "确定"}).at(0, 150), [this] { dismiss(); });
}

// The first use also earns a bonus, which is activated the next time the app becomes active, as
// when the player returns from the store. Later uses only open the store.
void PopUpSetting::rate()
{
    dismiss();
    Profile& profile = services().profile;
    if (!profile.setting.commented()) {
        // Set before the store opens, so a second tap on another day cannot arm the bonus again.
        profile.setting.set(Setting::Toggle::Commented, true);
        // Bound to the profile's events and not to this dialog, which is already dismissed. It is
        // connected ahead of rateApp(), so that the return is not missed, and a single shot keeps
        // later activations from paying again.
        connect(
            &services().platform.lifecycle, &Lifecycle::activated, &profile.events,
            [&profile] { profile.archs.activateBonus(Bonus::Secret); }, Qt::SingleShotConnection);
    }
    services().ads.rateApp();
}

// Removes the dialog through the view directly, with no closing callback to wait for.
void PopUpSetting::dismiss()
{
    services().view.removePopUp(*this);
}

} // namespace brix
