#pragma once

#include "server/game/Peer.h"

#include <map>

namespace brix::server {

/// The invitations that wait for an answer: at most one from each player.
class Invitations {
public:
    explicit Invitations(Clock clock);

    void invite(const Peer& inviter, const Peer& invitee, const wire::Invite& request);
    /// An answer that comes too late is ignored; one from anybody but the invitee is a `Violation`.
    void answer(const Peer& peer, const wire::AnswerInvitation& answer);
    void withdraw(const Peer& inviter);
    void forget(const Peer& peer);

private:
    struct Pending {
        const Peer* inviter;
        const Peer* invitee;
        Time expiresAt;
    };

    Clock m_clock;
    std::map<int, Pending> m_pending;
    int m_lastId = 0;
};

} // namespace brix::server
