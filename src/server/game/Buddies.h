#pragma once

#include "server/game/Peer.h"

#include <set>
#include <unordered_map>

namespace brix::server {

/// The buddy lists of the players who are logged in, and the news that goes round among them.
class Buddies {
public:
    /// Takes what the store holds of a player who has just logged in.
    void admit(const Peer& peer, std::vector<wire::Buddy> list, wire::Variables variables);
    /// Sends the peer their list; the first time, that also brings them online.
    void load(const Peer& peer);
    void add(const Peer& peer, wire::Buddy buddy);
    void remove(const Peer& peer, const std::string& name);
    const wire::Variables& variablesOf(const Peer& peer) const;
    void setVariables(const Peer& peer, wire::Variables variables);
    /// To everyone online who lists the peer, if the peer is online too.
    void tellWatchers(const Peer& peer, const wire::ServerMessage& message) const;
    void forget(const Peer& peer);

    /// Those of the variables that outlast a connection.
    static wire::Variables stored(wire::Variables variables);

private:
    struct Member {
        const Peer* peer = nullptr;
        std::vector<wire::Buddy> list; ///< As they looked in the store.
        wire::Variables variables;
        bool online = false;

        wire::Buddy asBuddy() const { return {peer->user.name, online, variables, peer->user.variables}; }
    };

    wire::Buddy asOfNow(const wire::Buddy& storedBuddy) const;
    void stopWatching(const Peer& peer, const std::string& name);

    std::unordered_map<std::string, Member> m_members;
    std::unordered_map<std::string, std::set<const Peer*, ByArrival>> m_watchers;
};

} // namespace brix::server
