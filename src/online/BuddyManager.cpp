/*
 * Turns the server's buddy messages into signals and sends the player's changes to the list. Each
 * `subscribed` signal runs `init`, which asks for the list, and replies reach the `on` overloads
 * through a single visitor. The list itself is read from the client's roster, so no copy is held
 * here; `m_awaitsList` tells a refused list from a refused change.
 */
#include "online/BuddyManager.h"

#include "online/GCHandler.h"
#include "online/SFSController.h"
#include "wire/Limits.h"

namespace brix {

BuddyManager::BuddyManager(SFSController& controller, const GCHandler& identity)
    : m_controller(controller)
    , m_identity(identity)
{
    connect(&controller, &SFSController::subscribed, this, &BuddyManager::init);
    connect(&controller.sfs(), &MultiplayerClient::received, this,
            [this](const wire::ServerMessage& message) {
                // A message type without an `on` overload of its own falls to the empty catch-all
                // in the class and is ignored.
                std::visit([this](const auto& content) { on(content); }, message);
            });
}

const std::optional<std::vector<OnlineBuddy>>& BuddyManager::buddies() const
{
    return m_controller.sfs().roster().buddies();
}

bool BuddyManager::isMyFriend(const QString& playerId) const
{
    return buddies() && std::ranges::count(*buddies(), playerId, &OnlineBuddy::name) > 0;
}

int BuddyManager::buddiesAmount() const
{
    return buddies() ? static_cast<int>(buddies()->size()) : 0;
}

void BuddyManager::addBuddy(const QString& playerId)
{
    change(playerId, wire::AddBuddy{playerId.toStdString()});
}

void BuddyManager::removeBuddy(const QString& playerId)
{
    change(playerId, wire::RemoveBuddy{playerId.toStdString()});
}

// The limit counts UTF-8 bytes, not characters. An id over it is answered with the signal alone,
// so a caller waiting for the outcome still gets one.
void BuddyManager::change(const QString& playerId, const wire::ClientMessage& request)
{
    if (!m_controller.me())
        return;
    // The id may come from an opponent's record, and an overlong one would cost the connection.
    if (playerId.toStdString().size() > wire::maxPlayerIdBytes)
        emit E_BUDDY_UPDATED();
    else
        m_controller.sfs().send(request);
}

void BuddyManager::init()
{
    m_awaitsList = true;
    m_controller.sfs().send(wire::LoadBuddyList{});
}

void BuddyManager::on(const wire::BuddyList&)
{
    m_awaitsList = false;
    m_controller.setMyNickname(m_identity.playerName());
}

void BuddyManager::on(const wire::Refused& refusal)
{
    // The flag is touched only by buddy refusals. The first one while the list is awaited clears
    // it without a signal; any later one reports a change that was turned down.
    if (refusal.request == wire::Request::Buddy && !std::exchange(m_awaitsList, false))
        emit E_BUDDY_UPDATED();
}

bool BuddyManager::concernsABuddy(const wire::Buddy& buddy) const
{
    // Before the list has come, or when the message is about the player themself, there is nothing
    // to report.
    return buddies() && !m_controller.sfs().roster().isMe(buddy.name);
}

void BuddyManager::on(const wire::BuddyVariablesUpdated& message)
{
    if (concernsABuddy(message.buddy))
        emit E_BUDDY_UPDATED();
}

void BuddyManager::on(const wire::BuddyOnlineChanged& message)
{
    if (!concernsABuddy(message.buddy))
        return;
    emit E_BUDDY_UPDATED();
    if (message.buddy.online)
        emit E_BUDDY_ONLINE(fromWire(message.buddy).displayName());
}

void BuddyManager::on(const wire::Invited& message)
{
    const GameInvitation invitation = fromWire(message.invitation);
    if (m_controller.isMeBusy())
        return m_controller.acceptInvite(invitation, false);
    // Marking comes before the signal, so that another invitation arriving before the answer is
    // declined by the test above.
    m_controller.setMeBusy(true);
    emit E_BUDDY_INVITATION(invitation);
}

} // namespace brix
