/*
 * Tracks who lists whom among the logged-in players and passes their news on. m_members holds each
 * player's own list and variables, while m_watchers maps a listed name, logged in or not, to the
 * peers who list it. A peer must be admitted before the other calls look it up with at(), is
 * online only from the first load, and must be forgotten before its Peer goes, as both maps keep
 * pointers.
 */
#include "server/game/Buddies.h"

#include <utility>

namespace brix::server {

void Buddies::admit(const Peer& peer, std::vector<wire::Buddy> list, wire::Variables variables)
{
    for (const wire::Buddy& buddy : list)
        m_watchers[buddy.name].insert(&peer);
    m_members[peer.user.name] = {&peer, std::move(list), std::move(variables)};
}

void Buddies::load(const Peer& peer)
{
    Member& member = m_members.at(peer.user.name);
    wire::BuddyList answer{.ownVariables = member.variables};
    for (const wire::Buddy& buddy : member.list)
        answer.buddies.push_back(asOfNow(buddy));
    peer.send(answer);
    // The flag must be up before tellWatchers, which stays silent for a peer who is offline.
    if (!std::exchange(member.online, true))
        tellWatchers(peer, wire::BuddyOnlineChanged{member.asBuddy()});
}

void Buddies::add(const Peer& peer, wire::Buddy buddy)
{
    m_watchers[buddy.name].insert(&peer);
    peer.send(wire::BuddyAdded{asOfNow(buddy)});
    m_members.at(peer.user.name).list.push_back(std::move(buddy));
}

void Buddies::remove(const Peer& peer, const std::string& name)
{
    std::erase_if(m_members.at(peer.user.name).list,
                  [&](const wire::Buddy& buddy) { return buddy.name == name; });
    stopWatching(peer, name);
    peer.send(wire::BuddyRemoved{name});
}

const wire::Variables& Buddies::variablesOf(const Peer& peer) const
{
    return m_members.at(peer.user.name).variables;
}

void Buddies::setVariables(const Peer& peer, wire::Variables variables)
{
    Member& member = m_members.at(peer.user.name);
    // Compares the old value with the new one: the peer gets an answer either way, the watchers
    // only a real change.
    const bool changed = std::exchange(member.variables, variables) != variables;
    const wire::ServerMessage update = wire::BuddyVariablesUpdated{member.asBuddy()};
    peer.send(update);
    if (changed)
        tellWatchers(peer, update);
}

void Buddies::tellWatchers(const Peer& peer, const wire::ServerMessage& message) const
{
    const auto watchers = m_watchers.find(peer.user.name);
    if (watchers == m_watchers.end() || !m_members.at(peer.user.name).online)
        return;
    const std::string bytes = wire::encode(message);
    for (const Peer* watcher : watchers->second) {
        if (m_members.at(watcher->user.name).online)
            watcher->link.send(bytes);
    }
}

void Buddies::forget(const Peer& peer)
{
    const Member& member = m_members.at(peer.user.name);
    // Not made with asBuddy, which would still say online: the flag has to stay up for
    // tellWatchers to send.
    tellWatchers(peer,
                 wire::BuddyOnlineChanged{{.name = peer.user.name, .variables = stored(member.variables)}});
    for (const wire::Buddy& buddy : member.list)
        stopWatching(peer, buddy.name);
    m_members.erase(peer.user.name);
}

wire::Variables Buddies::stored(wire::Variables variables)
{
    std::erase_if(variables, [](const auto& variable) { return !variable.first.starts_with('$'); });
    return variables;
}

wire::Buddy Buddies::asOfNow(const wire::Buddy& storedBuddy) const
{
    // A player who is logged in but has not loaded their list yet still counts as offline.
    const auto member = m_members.find(storedBuddy.name);
    return member != m_members.end() && member->second.online ? member->second.asBuddy() : storedBuddy;
}

void Buddies::stopWatching(const Peer& peer, const std::string& name)
{
    m_watchers[name].erase(&peer);
    // Also clears away the empty set that operator[] makes for a name nobody listed.
    if (m_watchers[name].empty())
        m_watchers.erase(name);
}

} // namespace brix::server
