/*
 * Keeps each invitation under its id until it is answered, withdrawn or one of its two players is
 * forgotten. Expiry is checked only when an answer comes. The entries point to both peers, so
 * forget must run before either Peer is destroyed.
 */
#include "server/game/Invitations.h"

#include "server/game/Ids.h"

namespace brix::server {
namespace {

constexpr int maxSeconds = 60;
/// The invitee's countdown starts only once the invitation has arrived and its dialog has opened.
constexpr std::chrono::seconds journey{2};

} // namespace

Invitations::Invitations(Clock clock)
    : m_clock(std::move(clock))
{}

void Invitations::invite(const Peer& inviter, const Peer& invitee, const wire::Invite& request)
{
    const int id = nextFreeId(m_lastId, m_pending);
    // A request for 300 seconds shows the invitee 60, and answers count for 62.
    const int seconds = std::min(request.seconds, maxSeconds);
    m_pending[id] = {&inviter, &invitee, m_clock() + std::chrono::seconds(seconds) + journey};
    invitee.send(wire::Invited{{id, inviter.user, seconds, request.parameters}});
}

void Invitations::answer(const Peer& peer, const wire::AnswerInvitation& answer)
{
    const auto entry = m_pending.find(answer.id);
    if (entry == m_pending.end())
        return;
    const Pending invitation = entry->second;
    if (invitation.invitee != &peer)
        throw Violation{};
    // Removed even if the answer is late, in which case the inviter hears nothing. `invitation` is
    // a copy because this destroys the entry.
    m_pending.erase(entry);
    if (m_clock() <= invitation.expiresAt)
        invitation.inviter->send(wire::InvitationAnswered{peer.user.name, answer.reply});
}

void Invitations::withdraw(const Peer& inviter)
{
    std::erase_if(m_pending, [&](const auto& entry) { return entry.second.inviter == &inviter; });
}

void Invitations::forget(const Peer& peer)
{
    withdraw(peer);
    std::erase_if(m_pending, [&](const auto& entry) { return entry.second.invitee == &peer; });
}

} // namespace brix::server
