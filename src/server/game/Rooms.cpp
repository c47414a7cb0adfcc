/*
 * Seats players in the lobby or in rooms for two, answers searches and spreads word of new rooms.
 * m_presences records where each peer is and what it subscribes to; m_groups holds the subscribers
 * of a group and its rooms, filed by state. Every move goes through leave first, so a peer is in
 * one place at most. Whatever changes a room's members or begins its match must be followed by
 * refile, or searches would find it under its old state. A room ends with its last member.
 */
#include "server/game/Rooms.h"

#include "server/game/Ids.h"
#include "wire/Limits.h"
#include "wire/Text.h"

#include <algorithm>
#include <utility>

namespace brix::server {
namespace {

using wire::ErrorCode;
using wire::Request;

constexpr int lobbyId = 0;
constexpr int playersOfAMatch = 2;
constexpr std::size_t maxSubscriptions = 16;

/// A group is a game word and a mode digit, and mode 5 is the one for friends.
bool isForQuickMatches(std::string_view group)
{
    return !group.ends_with('5');
}

/// A room has only a few states, so a search tries its terms once for each, not once for each room.
bool meets(const wire::FindRooms& search, int userCount, bool hasFreePlace)
{
    using Value = decltype(wire::MatchTerm::value);
    const std::map<std::string_view, Value> properties = {{wire::isGameProperty, true},
                                                          {wire::groupProperty, search.group},
                                                          {wire::userCountProperty, userCount},
                                                          {wire::hasFreePlaceProperty, hasFreePlace}};
    return std::ranges::all_of(search.terms, [&](const wire::MatchTerm& term) {
        // A term on an unknown property, or with a value of another type, is never met. A search
        // without terms is met by every room.
        const auto property = properties.find(term.property);
        return property != properties.end() && property->second == term.value;
    });
}

} // namespace

Rooms::State Rooms::GameRoom::state() const
{
    if (hasFreePlace())
        return State::Waiting;
    // One member but no free place: such a room takes nobody in any more, and searches can tell it
    // from one with two players.
    return members.size() == 1 ? State::Deserted : State::Full;
}

wire::Room Rooms::GameRoom::summary() const
{
    return {id, name, group, /*isGame=*/true, static_cast<int>(members.size()), maxUsers};
}

Rooms::Rooms(Clock clock)
    : m_clock(std::move(clock))
{}

void Rooms::subscribe(const Peer& peer, const std::string& group)
{
    std::set<std::string>& groups = m_presences[peer.id].groups;
    if (groups.contains(group))
        return peer.refuse(Request::Subscribe, ErrorCode::AlreadySubscribed, "Already subscribed.");
    if (groups.size() == maxSubscriptions)
        return peer.refuse(Request::Subscribe, ErrorCode::TooManyGroups, "Too many groups.");
    // The peer's own set and the group's subscribers must change together, since forget relies on
    // the first to clean up the second.
    groups.insert(group);
    m_groups[group].subscribers.insert(&peer);
    peer.send(wire::GroupSubscribed{group});
}

void Rooms::unsubscribe(const Peer& peer, const std::string& group)
{
    Presence& presence = m_presences[peer.id];
    if (presence.groups.erase(group) == 0)
        return;
    // Games unsubscribe as their match begins. A player whose opponent has left since is looking at a
    // result and would never greet a newcomer.
    if (presence.room && presence.room->group == group) {
        // Set before refile, which works out the new state from it and takes the room away from
        // those that wait for players.
        presence.room->matchBegun = true;
        refile(*presence.room);
    }
    m_groups[group].subscribers.erase(&peer);
    dropIfUnused(group);
}

void Rooms::find(const Peer& peer, const wire::FindRooms& search) const
{
    wire::RoomsFound found;
    const auto group = m_groups.find(search.group);
    if (group == m_groups.end())
        return peer.send(found);

    // One answer for each state, in the order of the State values that index the rooms: waiting
    // with one player, deserted with one, full with two.
    const std::array<bool, stateCount> stateMeets = {meets(search, 1, true), meets(search, 1, false),
                                                     meets(search, playersOfAMatch, false)};
    // The limit covers all states together, so rooms in a later state are listed only if the
    // earlier ones leave space.
    const std::size_t limit = std::min<std::size_t>(search.limit, wire::maxListLength);
    for (std::size_t state = 0; state < stateCount; ++state) {
        for (auto room = group->second.rooms[state].begin();
             stateMeets[state] && room != group->second.rooms[state].end() && found.rooms.size() < limit;
             ++room)
            found.rooms.push_back(room->second->summary());
    }
    peer.send(found);
}

bool Rooms::create(const Peer& peer, const wire::CreateGameRoom& settings)
{
    // The name says who breaks, so nobody may make one that reads as another player's.
    if (wire::roomCreator(settings.name) != peer.user.name || settings.maxUsers != playersOfAMatch) {
        peer.refuse(Request::CreateRoom, ErrorCode::BadName,
                    "A room is for two and is named after its creator.");
        return false;
    }
    if (m_roomIds.contains(settings.name)) {
        peer.refuse(Request::CreateRoom, ErrorCode::RoomExists, "That room already exists.");
        return false;
    }

    const int id = nextFreeId(m_lastRoomId, m_rooms);
    GameRoom& room = m_rooms[id] = {id, settings.name, settings.group, settings.maxUsers};
    m_roomIds[room.name] = id;
    Group& group = m_groups[room.group];
    // Filed by hand this once, because refile moves a room only when its state differs from
    // filedAs.
    group.rooms[static_cast<std::size_t>(room.filedAs)][id] = &room;

    // Nobody can make the server tell a crowd of every room: a flood of new rooms goes unannounced.
    const std::string notice = wire::encode(wire::RoomAdded{room.summary()});
    // A notice costs as much as the group has subscribers. If the group cannot pay, the room is
    // made all the same and searches still find it.
    if (group.announcements.spend(static_cast<double>(group.subscribers.size()), m_clock()))
        m_announcements.push_back({room.group, notice, peer.id});
    // The creator hears of the room at once and before joining it; the queued announcement passes
    // them over.
    peer.link.send(notice);
    enter(peer, room);
    return true;
}

// Sends at most `deliveries` notices and returns whether more are due. With subscribers 4, 7 and
// 9, creator 7 and one delivery at a time, the first call serves 4 and stops at 7; the second
// skips 7, serves 9 and returns false.
bool Rooms::announce(std::size_t deliveries)
{
    while (!m_announcements.empty()) {
        Announcement& announcement = m_announcements.front();
        const auto group = m_groups.find(announcement.group);
        if (group != m_groups.end()) {
            // Those who have left meanwhile are passed over, and those who have come since hear of it too.
            const auto& subscribers = group->second.subscribers;
            for (auto subscriber = subscribers.lower_bound(announcement.next);
                 subscriber != subscribers.end(); ++subscriber) {
                if (deliveries == 0) {
                    // Remembers an id and not a pointer, so the search for the place still works
                    // if that subscriber has gone by the next call.
                    announcement.next = (*subscriber)->id;
                    return true;
                }
                if ((*subscriber)->id != announcement.creator) {
                    (*subscriber)->link.send(announcement.notice);
                    --deliveries;
                }
            }
        }
        m_announcements.pop_front();
    }
    return false;
}

bool Rooms::join(const Peer& peer, const wire::JoinRoom& request)
{
    using Key = decltype(request.room);
    if (request.room == Key(lobbyId) || request.room == Key(wire::lobbyName)) {
        enterLobby(peer);
        return true;
    }
    GameRoom* room = lookUp(request);
    if (!room) {
        peer.refuse(Request::JoinRoom, ErrorCode::NoSuchRoom, "That room no longer exists.");
        return false;
    }
    const bool seatIsKept = !isForQuickMatches(room->group) && room->guest != peer.user.name;
    // Somebody already in the room must be turned away here: enter leaves the old room first,
    // which would destroy this one if they were its only member. In a room for friends only the
    // guest named by reserve gets past.
    if (!room->hasFreePlace() || room == m_presences[peer.id].room || seatIsKept) {
        peer.refuse(Request::JoinRoom, ErrorCode::RoomFull, "That room has no free place.");
        return false;
    }
    enter(peer, *room);
    return true;
}

void Rooms::relay(const Peer& sender, const wire::ServerMessage& message) const
{
    const auto presence = m_presences.find(sender.id);
    if (presence == m_presences.end() || !presence->second.room)
        return;
    for (const Peer* member : presence->second.room->members) {
        if (member != &sender)
            member->send(message);
    }
}

void Rooms::reserve(const Peer& inviter, const std::string& invitee, const std::string& roomName)
{
    // Only the room in which the inviter sits can be kept for somebody, and a later invitation
    // replaces the guest.
    GameRoom* room = m_presences[inviter.id].room;
    if (room && !isForQuickMatches(room->group) && room->name == roomName)
        room->guest = invitee;
}

void Rooms::forget(const Peer& peer)
{
    // Must come first: with the room already left, unsubscribing below does not mark its match as
    // begun.
    leave(peer);
    // Goes through a copy, because unsubscribe erases from the original set.
    for (const std::string& group : std::set(m_presences[peer.id].groups))
        unsubscribe(peer, group);
    m_presences.erase(peer.id);
}

std::vector<PeerId> Rooms::aloneFor(Time time) const
{
    const Time now = m_clock();
    std::vector<PeerId> peers;
    for (const auto& [peer, since] : m_aloneSince) {
        if (now - since >= time)
            peers.push_back(peer);
    }
    return peers;
}

Rooms::GameRoom* Rooms::lookUp(const wire::JoinRoom& request)
{
    if (const int* id = std::get_if<int>(&request.room))
        return m_rooms.contains(*id) ? &m_rooms.at(*id) : nullptr;
    const auto named = m_roomIds.find(std::get<std::string>(request.room));
    return named == m_roomIds.end() ? nullptr : &m_rooms.at(named->second);
}

void Rooms::enterLobby(const Peer& peer)
{
    // Also takes back the count of a peer who is in the lobby already, so entering twice does not
    // count them twice.
    leave(peer);
    m_presences[peer.id].inLobby = true;
    ++m_lobbyUsers;
    // The count covers everybody in the lobby, but the list of users names only the peer.
    peer.send(
        wire::RoomJoined{{.id = lobbyId, .name = wire::lobbyName, .userCount = m_lobbyUsers}, {peer.user}});
}

void Rooms::enter(const Peer& peer, GameRoom& room)
{
    leave(peer);
    room.members.push_back(&peer);
    // Needed before relay below, which finds the room through the sender's presence.
    m_presences[peer.id].room = &room;
    noteIfAlone(room);
    refile(room);

    wire::RoomJoined joined{room.summary()};
    for (const Peer* member : room.members)
        joined.users.push_back(member->user);
    peer.send(joined);
    relay(peer, wire::UserEntered{joined.room, peer.user});
}

void Rooms::leave(const Peer& peer)
{
    Presence& presence = m_presences[peer.id];
    if (std::exchange(presence.inLobby, false))
        --m_lobbyUsers;
    if (!presence.room)
        return;

    GameRoom& room = *presence.room;
    // Taken out before the summary is made, so that the others get the new number of players.
    std::erase(room.members, &peer);
    relay(peer, wire::UserExited{room.summary(), peer.user.name});
    // Cleared only after relay, which would otherwise find no room to send to.
    presence.room = nullptr;
    m_aloneSince.erase(peer.id);
    // For a quick match, the wait of the player left behind starts now.
    noteIfAlone(room);
    if (!room.members.empty()) {
        refile(room);
    } else {
        m_groups[room.group].rooms[static_cast<std::size_t>(room.filedAs)].erase(room.id);
        dropIfUnused(room.group);
        m_roomIds.erase(room.name);
        // Last, because the lines above still read the room's group, name and id.
        m_rooms.erase(m_rooms.find(room.id));
    }
}

void Rooms::noteIfAlone(const GameRoom& room)
{
    // A single player in a quick-match room gets a fresh starting time. As soon as a second one
    // enters, both lose theirs and aloneFor no longer reports them.
    for (const Peer* member : room.members) {
        if (room.members.size() == 1 && isForQuickMatches(room.group))
            m_aloneSince[member->id] = m_clock();
        else
            m_aloneSince.erase(member->id);
    }
}

void Rooms::refile(GameRoom& room)
{
    const State state = room.state();
    if (state == room.filedAs)
        return;
    auto& filed = m_groups[room.group].rooms;
    // filedAs says where the room is now, so it may change only after the room has been taken out
    // there.
    filed[static_cast<std::size_t>(room.filedAs)].erase(room.id);
    filed[static_cast<std::size_t>(state)][room.id] = &room;
    room.filedAs = state;
}

void Rooms::dropIfUnused(const std::string& group)
{
    // A group with rooms must stay even without subscribers, since searches reach the rooms
    // through it.
    if (m_groups[group].subscribers.empty() && !m_groups[group].hasRooms())
        m_groups.erase(group);
}

} // namespace brix::server
