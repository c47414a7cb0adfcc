#pragma once

#include "online/GameServerSettings.h"
#include "online/Heartbeat.h"
#include "online/client/MultiplayerClient.h"

namespace brix {

class GCHandler;
class Moth;
class Mp3Helper;

/// The game's one connection to the game server: logging in, rooms, invitations and the messages of a
/// match. It never reconnects by itself; whoever hears of a failure decides what follows. Apart from
/// `connect` and ending a recording, nothing here does anything while not connected.
class SFSController final : public QObject {
    Q_OBJECT

public:
    SFSController(Moth& moth, const GCHandler& identity, Mp3Helper& recorder);

    /// Connects afresh, logs in and subscribes `group`: a game word and a mode digit. Ends in
    /// `userVariablesUpdate`, or else in `connection`, `loginError`, `roomGroupSubscribeError` or
    /// `connectionLost`.
    void connect(const GameServerSettings& server, const QString& group);
    /// Disconnects without a `connectionLost`.
    void logOut();

    bool isConnected() const { return m_client.isConnected(); }
    const std::optional<OnlineRoom>& currentRoom() const { return m_client.roster().lastJoinedRoom(); }
    const std::optional<OnlineUser>& me() const { return m_client.roster().mySelf(); }
    /// A user of the room, or a buddy who is online.
    std::optional<OnlineUser> userByName(const QString& playerId) const;

    /// Joins a waiting player or waits for one: `roomJoin`. A failure ends as `connectionLost`.
    void requestQuickMatch();
    /// `roomJoin` or `roomCreationError`.
    void createFriendMatch();
    /// `roomJoin` or `roomJoinError`.
    void joinFriendMatch(const QString& roomName);
    /// `roomJoin` or `roomJoinError`.
    void joinLobby();
    /// Also takes the player's room off the market, so it comes just before a match.
    void unSubscribeAll();

    /// `invitationReply`, if the invitee answers in time.
    void invitePlayer(const OnlineUser& invitee, int seconds, const QString& roomName,
                      const QString& gameWord);
    /// To refuse also clears the player's busy mark.
    void acceptInvite(const GameInvitation& invitation, bool accept);
    void setMeBusy(bool busy);
    bool isMeBusy() const { return m_busy; }
    void setMyNickname(const QString& nickname);

    /// An action text for the other player in the room.
    void sendData(const QString& text);
    /// Starts a voice recording, or ends it and sends it.
    void pushToTalk(bool start);

    Heartbeat& activeTimer() { return m_heartbeat; }
    /// One heartbeat, now.
    void onActiveTimer() { m_heartbeat.beat(); }

    /// The connection itself, for the buddy layer.
    MultiplayerClient& sfs() { return m_client; }

signals:
    /// The connection could not be made, or broke before the group was subscribed.
    void connection();
    void loginError();
    void roomGroupSubscribeError();
    /// The group is subscribed: the buddy layer's cue to start.
    void subscribed();
    /// Connected, logged in, subscribed and named: ready.
    void userVariablesUpdate();
    void connectionLost();

    void roomJoin(const brix::OnlineRoom& room);
    void roomJoinError(const QString& errorMessage);
    void roomCreationError(const QString& errorMessage);
    /// In a quick match's room only.
    void userEnterRoom();
    void userExitRoom();
    void objectMessage(const brix::ObjectMessage& message);
    void invitationReply(bool accepted);

private:
    enum class Step { Offline, LoggingIn, Subscribing, Naming, Ready };
    /// Why a room was asked for, or is occupied.
    enum class Purpose { None, Lobby, FriendMatch, FoundQuickMatch, OwnQuickMatch };

    void onConnection(bool success);
    void onConnectionLost();
    void onSubscribed();
    void reset();

    void on(const wire::Refused& refusal);
    void on(const wire::LoggedIn&);
    void on(const wire::GroupSubscribed&) { onSubscribed(); }
    void on(const wire::UserVariablesUpdated& message);
    void on(const wire::RoomsFound& message);
    void on(const wire::RoomJoined& message);
    void on(const wire::UserEntered& message);
    void on(const wire::UserExited& message);
    void on(const wire::ObjectReceived& message);
    void on(const wire::InvitationAnswered& message);
    void on(const auto&) {}

    void askForRoom(Purpose purpose, const wire::ClientMessage& request);
    void createRoom(Purpose purpose);
    /// The purpose of the request that has just been answered; `None` when a later one replaces it.
    Purpose takeRoomAnswer();
    void onRoomRefused(const wire::Refused& refusal);
    bool isInMatchRoom() const;

    void send(const wire::ClientMessage& message);
    void sendVoice(const QString& path);

    Moth& m_moth;
    const GCHandler& m_identity;
    Mp3Helper& m_recorder;
    MultiplayerClient m_client;
    Heartbeat m_heartbeat;

    std::string m_zone;
    std::string m_roomGroup = "group1";
    Step m_step = Step::Offline;
    bool m_searching = false;
    int m_openRoomRequests = 0;
    Purpose m_askedFor = Purpose::None;
    Purpose m_room = Purpose::None;
    bool m_awaitsReply = false;
    bool m_busy = false;
};

} // namespace brix
