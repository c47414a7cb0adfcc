/*
 * Asks for a player ID, has the back end check it, and pays a reward if it is accepted. One clip,
 * m_page, carries each stage in turn: the form, the waiting text, then either the reward or the
 * rejection. The form is gone before the request leaves, so one form sends one request. The
 * payment is made when the player claims it, not when the answer arrives.
 */
#include "ui/popup/PopUpReferer.h"

#include "art/Button.h"
#include "art/Emblems.h"
#include "art/TextInput.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "sound/SoundManager.h"

namespace brix {
namespace {

// The text in the constructor spells out the same amount in both languages, so the three must
// change together.
constexpr int rewardCash = 5;
constexpr int longestId = 64;
constexpr double buttonsY = 130;

} // namespace

PopUpReferer::PopUpReferer(Services& services)
    : Dialog(services, {.width = 580, .height = 380, .closeDelay = 0.1})
{
    addTitle({"Who sent you?", "谁推荐了你？"});
    m_page.add<Emblem>({}, EmblemKind::Cash, 110).at(-196, -56);
    m_page
        .add<Label>({},
                    Text{"Enter the player ID of the friend who told you about Brix, and get 5 cash. It is "
                         "in their settings.",
                         "输入推荐人的玩家 ID，即可获得 5 现金。玩家 ID 在设置中可以看到。"},
                    TextStyle{.align = Align::Left, .width = 370, .height = 100})
        .at(-120, -56);
    TextInput& input =
        m_page.add<TextInput>("csid", 508, 54, Text{"Player ID", "玩家 ID"}, longestId).at(0, 44);
    input.focus();
    connect(&input, &TextInput::submitted, this, [this, &input] { verify(input); });
    taps().on(
        m_page.add<Button>("btnCancel", Text{"Cancel", "取消"}, ButtonStyle{Tone::Dark}).at(-110, buttonsY),
        [this] { close(); });
    taps().on(m_page.add<Button>("btnOk", Text{"OK", "确定"}).at(110, buttonsY),
              [this, &input] { verify(input); });
}

// Reached from the OK button and from submitting the field. An ID of spaces alone is trimmed to
// nothing and only returns the focus, as does a call while the dialog is closing.
void PopUpReferer::verify(TextInput& input)
{
    // Copied out first, because removeParts() below takes the input away.
    const QString referrer = input.text().trimmed();
    if (referrer.isEmpty() || isClosing())
        return input.focus();

    m_page.removeParts();
    Label& info =
        m_page.add<Label>("info", Text{"Verifying...", "正在验证。。。"}, TextStyle{.size = 24, .width = 500})
            .at(0, -10);
    // The waiting label stays on the page, and a rejection writes its message into it.
    services().online.backEnd.verifyReferer(referrer, this, [this, &info](bool accepted) {
        if (accepted)
            showReward();
        else
            showRejection(info);
    });
}

void PopUpReferer::showReward()
{
    m_page.removeParts();
    Clip& reward = m_page.add<Clip>("reward").at(0, -16);
    reward.add<Emblem>({}, EmblemKind::Rays, 220);
    reward.add<Emblem>({}, EmblemKind::Cash, 140).at(0, -10);
    reward
        .add<Label>({}, "+" + QString::number(rewardCash),
                    TextStyle{.size = 34, .bold = true, .shadow = true})
        .at(0, 76);
    // Invisible until the tween starts after its delay of 0.1. BackOut carries it a little past
    // full size before it settles at 1.
    reward.setScale(0);

    // The button is added once the reward has finished growing, so it cannot be claimed earlier.
    const auto offerClaim = [this] {
        taps().on(m_page.add<Button>("btnClaim", Text{"Claim", "领取"}).at(0, buttonsY), [this] {
            // The cash and the achievement belong to one claim, so they are grouped in one change.
            services().profile.datas.changeTogether([this] {
                services().profile.datas.addCash(rewardCash);
                services().profile.archs.addArchByValue(ACH_OPINION_LEADER, 1);
            });
            close();
        });
    };
    reward.tween(0.3)
        .delay(0.1)
        .scale(1)
        .ease(Ease::BackOut)
        .onStart([this] { services().sound.playEffectSound(); })
        .then(offerClaim);
}

// Leaves OK as the only button on the page. The form is not restored, so another try means opening
// the dialog again.
void PopUpReferer::showRejection(Label& info)
{
    info.setText({"Verify failed. Invalid referer!", "验证失败，此推荐无效！"});
    taps().on(m_page.add<Button>("btnOk", Text{"OK", "确定"}).at(0, buttonsY), [this] { close(); });
}

} // namespace brix
