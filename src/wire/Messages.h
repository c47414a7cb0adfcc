#pragma once

// Everything that a game and the game server say to each other. docs/protocol.md tells the story.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace brix::wire {

using Bytes = std::vector<std::uint8_t>;
/// A user variable, a buddy variable or a parameter of an invitation.
using Variable = std::variant<bool, std::string>;
using Variables = std::map<std::string, Variable>;
/// What one player sends the other: UTF-8 texts or bytes, under names that the server does not read.
using Object = std::map<std::string, std::variant<std::string, Bytes>>;

inline constexpr char defaultZone[] = "BRIX";
inline constexpr char lobbyName[] = "lobby";
/// Buddy variables whose names begin with "$" are stored, so an offline buddy still has a nickname.
inline constexpr char nicknameVariable[] = "$__BV_NICKNAME__";

/// The room properties that a search can ask for.
inline constexpr char isGameProperty[] = "${ISG}";
inline constexpr char groupProperty[] = "${G}";
inline constexpr char userCountProperty[] = "${UC}";
inline constexpr char hasFreePlaceProperty[] = "${HFP}";

constexpr int replyAccept = 0;
constexpr int replyRefuse = 1;

struct User {
    std::string name; ///< The player id.
    Variables variables;
};

struct Room {
    int id = 0;
    std::string name;
    std::string group;
    bool isGame = false;
    int userCount = 0;
    int maxUsers = 0; ///< 0 for the lobby, which has no limit.
};

struct Buddy {
    std::string name; ///< The player id.
    bool online = false;
    Variables variables;
    /// While online the buddy is also the user `{name, userVariables}`, whatever room either is in.
    Variables userVariables;
};

struct Invitation {
    int id = 0;
    User inviter;
    int seconds = 0;
    Variables parameters;
};

/// One condition of a room search: the property equals the value.
struct MatchTerm {
    std::string property;
    std::variant<bool, int, std::string> value;
};

// From the game to the server. Each names the answer that it gets unless it is `Refused`.

/// The first message of a connection; nothing else may be sent before `LoggedIn`.
struct Login {
    std::string zone;
    std::string userName;
    std::string password; ///< Empty: the connection's installation key is the proof.
};
/// The server closes the connection.
struct Logout {};
/// `GroupSubscribed`.
struct SubscribeGroup {
    std::string group;
};
/// No answer.
struct UnsubscribeGroup {
    std::string group;
};
/// `RoomsFound`, with the rooms of the group that meet all terms.
struct FindRooms {
    std::string group;
    std::vector<MatchTerm> terms;
    int limit = 0;
};
/// `RoomAdded`, then `RoomJoined`: the creator moves into the room, which is public, has no spectators
/// and tells its members who enters and leaves. The name is the creator's id, "(" and anything.
struct CreateGameRoom {
    std::string name;
    std::string group;
    int maxUsers = 2;
};
/// `RoomJoined`. A user is in one room at a time, so joining leaves the last one.
struct JoinRoom {
    std::variant<int, std::string> room; ///< Id or name.
};
/// `UserVariablesUpdated`.
struct SetUserVariables {
    Variables variables;
};
/// No answer; the others in the sender's game room get `ObjectReceived`.
struct SendObject {
    Object object;
};
/// No answer; the others in the sender's game room get `PublicReceived`.
struct SendPublic {
    std::string text;
};
/// `BuddyList`. From then on the sender is online for those who list them, and hears of their buddies.
struct LoadBuddyList {};
/// `BuddyAdded`.
struct AddBuddy {
    std::string name;
};
/// `BuddyRemoved`.
struct RemoveBuddy {
    std::string name;
};
/// `BuddyVariablesUpdated`, about the sender.
struct SetBuddyVariables {
    Variables variables;
};
/// The parameter of an invitation that names the inviter's room. A friend's room keeps its free place for
/// the last player invited to it.
inline constexpr char roomNameParameter[] = "roomname";
/// `InvitationAnswered` if the invitee answers in time, else nothing. Replaces the sender's last one.
struct Invite {
    std::string invitee;
    int seconds = 0;
    Variables parameters;
};
/// No answer.
struct AnswerInvitation {
    int id = 0;
    int reply = replyRefuse;
};

using ClientMessage = std::variant<Login, Logout, SubscribeGroup, UnsubscribeGroup, FindRooms, CreateGameRoom,
                                   JoinRoom, SetUserVariables, SendObject, SendPublic, LoadBuddyList,
                                   AddBuddy, RemoveBuddy, SetBuddyVariables, Invite, AnswerInvitation>;

// From the server to the game.

/// The kinds of request that can be refused. `Buddy` is loading the list, adding and removing.
enum class Request { Login, Subscribe, CreateRoom, JoinRoom, Buddy };

enum class ErrorCode {
    ServerFault = 1,
    UnknownZone = 2,
    BadName = 3,
    WrongKey = 4,
    RoomExists = 12,
    RoomFull = 20,
    NoSuchRoom = 21,
    AlreadySubscribed = 24,
    TooManyGroups = 25,
    BuddyListFull = 30,
    AlreadyBuddy = 31,
    NoSuchPlayer = 32,
};

struct Refused {
    Request request = Request::Login;
    ErrorCode code = ErrorCode::ServerFault;
    std::string message; ///< In English, fit to show.
};
struct LoggedIn {
    User user;
};
struct GroupSubscribed {
    std::string group;
};
struct RoomsFound {
    std::vector<Room> rooms;
};
/// To the creator and to every subscriber of the room's group.
struct RoomAdded {
    Room room;
};
struct RoomJoined {
    Room room;
    std::vector<User> users; ///< With the joiner. The lobby lists nobody else.
};
/// To the others in a game room; `room` has the new user count.
struct UserEntered {
    Room room;
    User user;
};
struct UserExited {
    Room room;
    std::string userName;
};
/// All variables of a user: to that user, and to those who have them as an online buddy.
struct UserVariablesUpdated {
    User user;
};
struct ObjectReceived {
    std::string sender;
    Object object;
};
struct PublicReceived {
    std::string sender;
    std::string text;
};
struct BuddyList {
    std::vector<Buddy> buddies; ///< In the order in which they were added.
    Variables ownVariables;
};
struct BuddyAdded {
    Buddy buddy;
};
struct BuddyRemoved {
    std::string name;
};
struct BuddyOnlineChanged {
    Buddy buddy;
};
/// All variables of a buddy, or of the receiver when `buddy.name` is their own.
struct BuddyVariablesUpdated {
    Buddy buddy;
};
struct Invited {
    Invitation invitation;
};
struct InvitationAnswered {
    std::string invitee;
    int reply = replyRefuse;
};

using ServerMessage =
    std::variant<Refused, LoggedIn, GroupSubscribed, RoomsFound, RoomAdded, RoomJoined, UserEntered,
                 UserExited, UserVariablesUpdated, ObjectReceived, PublicReceived, BuddyList, BuddyAdded,
                 BuddyRemoved, BuddyOnlineChanged, BuddyVariablesUpdated, Invited, InvitationAnswered>;

} // namespace brix::wire
