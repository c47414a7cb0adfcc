#pragma once

#include "server/game/Peer.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>

namespace brix::server {

/// The groups, the game rooms in them and the lobby, and who is where.
class Rooms {
public:
    explicit Rooms(Clock clock);

    void subscribe(const Peer& peer, const std::string& group);
    void unsubscribe(const Peer& peer, const std::string& group);
    void find(const Peer& peer, const wire::FindRooms& search) const;
    /// Each is true when the peer has changed room.
    bool create(const Peer& peer, const wire::CreateGameRoom& settings);
    bool join(const Peer& peer, const wire::JoinRoom& request);
    /// To the others in the sender's game room.
    void relay(const Peer& sender, const wire::ServerMessage& message) const;
    /// Keeps the free place of the inviter's room, if it is a friend's room of this name, for the invitee.
    void reserve(const Peer& inviter, const std::string& invitee, const std::string& roomName);
    void forget(const Peer& peer);

    /// Who has sat alone in a quick-match room for at least this long.
    std::vector<PeerId> aloneFor(Time time) const;

    /// Tells subscribers of new rooms, up to `deliveries` of them, in the order in which the rooms were
    /// made. True while some are still owed.
    bool announce(std::size_t deliveries);

    /// Deliveries of `RoomAdded` that one group may cause in a second; beyond them new rooms go unannounced.
    static constexpr int announcementsPerSecond = 2'000;

private:
    /// What a search can tell apart. The names are in the order in which a search goes through them.
    enum class State { Waiting, Deserted, Full };
    static constexpr std::size_t stateCount = 3;

    struct GameRoom {
        int id = 0;
        std::string name;
        std::string group;
        int maxUsers = 0;
        std::vector<const Peer*> members;
        bool matchBegun = false;
        /// Of a friend's room: the only player who may take its free place.
        std::string guest;
        State filedAs = State::Waiting;

        bool hasFreePlace() const { return !matchBegun && std::ssize(members) < maxUsers; }
        State state() const;
        wire::Room summary() const;
    };

    /// The rooms of a group, filed by state, so that a search for free places costs what those cost.
    struct Group {
        std::set<const Peer*, ByArrival> subscribers;
        std::array<std::map<int, const GameRoom*>, stateCount> rooms;
        Allowance announcements{announcementsPerSecond};

        bool hasRooms() const
        {
            return std::ranges::any_of(rooms, [](const auto& filed) { return !filed.empty(); });
        }
    };

    /// A new room that the subscribers of its group are still to hear of, from the one who arrived first.
    struct Announcement {
        std::string group;
        std::string notice;
        PeerId creator = 0;
        PeerId next = 0;
    };

    struct Presence {
        std::set<std::string> groups;
        GameRoom* room = nullptr;
        bool inLobby = false;
    };

    GameRoom* lookUp(const wire::JoinRoom& request);
    void enterLobby(const Peer& peer);
    void enter(const Peer& peer, GameRoom& room);
    void leave(const Peer& peer);
    void noteIfAlone(const GameRoom& room);
    /// Files the room under its state in its group, after anything that changes that.
    void refile(GameRoom& room);
    void dropIfUnused(const std::string& group);

    Clock m_clock;
    std::unordered_map<int, GameRoom> m_rooms;
    std::unordered_map<std::string, int> m_roomIds;
    std::unordered_map<std::string, Group> m_groups;
    std::unordered_map<PeerId, Presence> m_presences;
    std::map<PeerId, Time> m_aloneSince;
    std::deque<Announcement> m_announcements;
    int m_lobbyUsers = 0;
    int m_lastRoomId = 0;
};

} // namespace brix::server
