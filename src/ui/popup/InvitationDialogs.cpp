/*
 * Runs both ends of an invitation to a match on a shared dialog with a countdown. The base class
 * counts down once the dialog has opened and tells the subclass when time is up; dismiss() closes
 * the dialog and runs what comes next. The inviter's side sends the invitation and waits for a
 * reply, and on a refusal, a timeout or an absent player it shows the outcome until OK is tapped.
 * The invitee's side sends its answer and leaves at once.
 */
#include "ui/popup/InvitationDialogs.h"

#include "art/Button.h"
#include "catalog/PvpMode.h"
#include "online/Online.h"
#include "sound/SoundManager.h"
#include "ui/frame/ViewManager.h"
#include "ui/widget/Avatar.h"
#include "ui/widget/PlayerParts.h"

namespace brix {
namespace {

constexpr int secondsToAnswer = 20;
constexpr double textLeft = -112;
constexpr double buttonsY = 112;

} // namespace

InvitationDialog::InvitationDialog(Services& services, const Text& title, const QString& playerId,
                                   SimType game, int seconds)
    : Dialog(services, {.width = 580, .height = 340, .scale = services.view.ui_scale(), .openDelay = 0.01})
    , m_name(add<Label>("name", Text(),
                        TextStyle{.size = 24, .bold = true, .align = Align::Left, .width = 370, .height = 66})
                 .at(textLeft, -54))
    , m_countdown(
          add<Label>("countdown", Text::number(seconds), TextStyle{.size = 34, .bold = true}).at(236, -129))
    , m_secondsLeft(seconds)
{
    addTitle(title);
    add<Avatar>("avatar", services, playerId, 116).at(-196, -20);
    addGameBall(*this, game, 14).setPos(textLeft + 14, 2);
    add<Label>("mt", nameOf(game), TextStyle{.size = 20, .align = Align::Left}).at(textLeft + 38, 2);
    add<Icon>({}, Token::Coin, 30).at(textLeft + 170, 2);
    add<Label>({}, Text::number(matchCost(PvpMode::Friend)), TextStyle{.size = 20, .align = Align::Left})
        .at(textLeft + 192, 2);
    services.sound.playTurnRing();
}

void InvitationDialog::onOpened()
{
    every(1000, [this] { countDown(); });
    // Takes off the first second on opening, so a dialog of 20 seconds shows 19 at once and
    // reaches 0 after 19 more.
    countDown();
}

void InvitationDialog::countDown()
{
    // The timer goes on ticking after 0. This keeps onCountedDown() to a single call.
    if (m_secondsLeft <= 0)
        return;
    m_countdown.setNumber(--m_secondsLeft);
    if (m_secondsLeft == 0)
        onCountedDown();
}

void InvitationDialog::dismiss(const Callback& next)
{
    // A reply, a tap and the countdown can each end the dialog. Only the first to get here closes
    // it and runs its callback.
    if (isRemoved())
        return;
    services().view.removePopUp(*this);
    runIfSet(next);
}

PopUpInviting::PopUpInviting(Services& services, const QString& inviteeId, const QString& roomName,
                             SimType game, Callback onAccept, Callback onRefuse)
    : InvitationDialog(services, {"Inviting", "邀请好友"}, inviteeId, game, secondsToAnswer)
    , m_info(add<Label>("info", Text{"Waiting for an answer…", "等待对方回应…"},
                        TextStyle{.size = 16, .color = palette::quiet, .align = Align::Left})
                 .at(textLeft, 40))
    , m_btnOk(add<Button>("btnOk", Text{"OK", "确定"}).at(0, buttonsY))
{
    // A disabled OK means that no outcome has been shown yet, and showOutcome() relies on it, so
    // this must come before anything that may call it.
    m_btnOk.setEnabled(false);
    taps().on(m_btnOk, [this, onRefuse = std::move(onRefuse)] { dismiss(onRefuse); });

    SFSController& multiplayer = services.online.multiplayer;
    const auto onReply = [this, onAccept = std::move(onAccept)](bool accepted) {
        accepted ? dismiss(onAccept) : showOutcome({" refused invitation", " 拒绝了邀请"});
    };
    // Connected before the invitation is sent, so no reply can slip by, and dropped after the
    // first one.
    connect(&multiplayer, &SFSController::invitationReply, this, onReply, Qt::SingleShotConnection);
    if (const auto invitee = multiplayer.userByName(inviteeId)) {
        multiplayer.invitePlayer(*invitee, secondsToAnswer, roomName, wordOf(game));
        m_name.setText(invitee->displayName());
    } else {
        // The name label is still empty here, so this outcome is a whole sentence. The others
        // begin with a space because they follow the player's name.
        showOutcome({"Player is busy.", "对方正在忙"});
    }
}

void PopUpInviting::onCountedDown()
{
    showOutcome({" is busy now.", " 正在忙"});
}

void PopUpInviting::showOutcome(const Text& outcome)
{
    // The countdown goes on while hidden, so it may run out after a refusal. The first outcome
    // stands, and nothing is appended to it.
    if (m_btnOk.isEnabled())
        return;
    m_info.setVisible(false);
    m_countdown.setVisible(false);
    m_btnOk.setEnabled(true);
    m_name.setText(m_name.text() + outcome);
}

// At least one second, since countDown() ignores a start at 0 and the refusal would never be sent.
// The base class reads the inviter's name before the invitation is moved into the member; from
// then on only m_invitation may be used.
PopUpInvitaion::PopUpInvitaion(Services& services, GameInvitation invitation, SimType game, Callback onAccept)
    : InvitationDialog(services, {"Fancy a match?", "好友邀请你对战"}, invitation.inviter.name, game,
                       std::max(1, invitation.secondsForAnswer))
    , m_invitation(std::move(invitation))
    , m_onAccept(std::move(onAccept))
{
    m_name.setText(m_invitation.inviter.displayName());
    taps().on(add<Button>("btnRefuse", Text{"Refuse", "拒绝"}, ButtonStyle{Tone::Dark}).at(-110, buttonsY),
              [this] { answer(false); });
    taps().on(add<Button>("btnAccept", Text{"Accept", "接受"}).at(110, buttonsY), [this] { answer(true); });
}

void PopUpInvitaion::answer(bool accept)
{
    services().online.multiplayer.acceptInvite(m_invitation, accept);
    // A refusal passes an empty callback, so the dialog just closes.
    dismiss(accept ? m_onAccept : Callback());
}

} // namespace brix
