#pragma once

#include "engine/sim/SimType.h"
#include "online/client/Values.h"
#include "ui/widget/Dialog.h"

namespace brix {

class Button;

/// What both sides of an invitation see: the other player, the game and a countdown.
class InvitationDialog : public Dialog {
protected:
    InvitationDialog(Services& services, const Text& title, const QString& playerId, SimType game,
                     int seconds);

    virtual void onCountedDown() = 0;
    /// Leaves at once, and then runs `next`.
    void dismiss(const Callback& next);

    Label& m_name;
    Label& m_countdown;

private:
    void onOpened() override;
    void countDown();

    int m_secondsLeft;
};

/// The inviter's side. It sends the invitation; exactly one of the two callbacks runs when it has gone.
class PopUpInviting final : public InvitationDialog {
public:
    PopUpInviting(Services& services, const QString& inviteeId, const QString& roomName, SimType game,
                  Callback onAccept, Callback onRefuse);

private:
    void onCountedDown() override;
    void showOutcome(const Text& outcome);

    Label& m_info;
    Button& m_btnOk;
};

/// The invitee's side. Without an answer in time it refuses.
class PopUpInvitaion final : public InvitationDialog {
public:
    PopUpInvitaion(Services& services, GameInvitation invitation, SimType game, Callback onAccept);

private:
    void onCountedDown() override { answer(false); }
    void answer(bool accept);

    GameInvitation m_invitation;
    Callback m_onAccept;
};

} // namespace brix
