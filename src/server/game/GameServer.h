#pragma once

#include "server/game/Buddies.h"
#include "server/game/Invitations.h"
#include "server/game/Rooms.h"

namespace brix::server {

class Store;

/// Runs `work` wherever the store lives, in the order of the calls, and then `done` on the game server's
/// thread, even if the work threw or had to be skipped.
using StoreAccess = std::function<void(std::function<void(Store&)> work, std::function<void()> done)>;

/// Does both before it returns.
StoreAccess directAccess(Store& store);

/// Runs a task on the game server's thread once what is waiting there already, such as messages that have
/// arrived, has had its turn.
using Later = std::function<void(std::function<void()> task)>;

/// The game server without its sockets: logins, rooms, buddies and invitations. For one thread.
class GameServer {
public:
    static constexpr std::chrono::seconds defaultRobotAfter{12};

    /// A player who has sat alone in a quick-match room for `robotAfter` is disconnected, which is what
    /// makes their game bring a robot.
    /// A new room is announced to a crowd a slice at a time through `later`, so that the games in play are
    /// not held up meanwhile; without it, at once.
    GameServer(StoreAccess store, Clock clock, Time robotAfter = defaultRobotAfter, Later later = nullptr);

    /// `authorization` is the header of that name.
    PeerId connect(std::string_view authorization, Link link);
    /// Takes one encoded message. Like `disconnect`, does nothing for a peer who has gone.
    void receive(PeerId id, std::string_view bytes);
    /// The transport has lost the peer.
    void disconnect(PeerId id);
    /// Drops those whose time is up. To be called several times a second.
    void tick();

private:
    void handle(Peer& peer, wire::Login& message);
    void handle(Peer& peer, wire::Logout&);
    void handle(Peer& peer, wire::SubscribeGroup& message);
    void handle(Peer& peer, wire::UnsubscribeGroup& message);
    void handle(Peer& peer, wire::FindRooms& message);
    void handle(Peer& peer, wire::CreateGameRoom& message);
    void handle(Peer& peer, wire::JoinRoom& message);
    void handle(Peer& peer, wire::SetUserVariables& message);
    void handle(Peer& peer, wire::SendObject& message);
    void handle(Peer& peer, wire::SendPublic& message);
    void handle(Peer& peer, wire::LoadBuddyList&);
    void handle(Peer& peer, wire::AddBuddy& message);
    void handle(Peer& peer, wire::RemoveBuddy& message);
    void handle(Peer& peer, wire::SetBuddyVariables& message);
    void handle(Peer& peer, wire::Invite& message);
    void handle(Peer& peer, wire::AnswerInvitation& message);

    /// Hands `then` what `work` has returned, or nothing if the store failed, unless the peer has gone.
    template <class Work, class Then>
    void askStore(Peer& peer, Work work, Then then);
    /// Ends the connection from this side.
    void drop(PeerId id);
    void announce();

    StoreAccess m_store;
    Clock m_clock;
    Time m_robotAfter;
    Later m_later;
    bool m_announcing = false;
    std::unordered_map<PeerId, Peer> m_peers;
    std::unordered_map<std::string, const Peer*> m_players;
    std::map<PeerId, Time> m_loginDeadlines;
    /// Of players who have gone with some of their allowances spent, until these have filled up again.
    std::unordered_map<std::string, Allowances> m_spentAllowances;
    Time m_allowancesSweptAt{};
    PeerId m_lastPeerId = 0;
    Rooms m_rooms{m_clock};
    Buddies m_buddies;
    Invitations m_invitations{m_clock};
};

} // namespace brix::server
