/*
 * Takes one connection through a fixed order of steps: open, log in, subscribe the room group, set
 * the screen name, ready. Each step is started by the server's answer to the one before, and
 * `m_step` decides which signal a loss raises. Incoming messages are spread over the `on`
 * overloads by type. Room requests carry a purpose and are counted, so that only the answer to the
 * latest one takes effect. `reset` brings all of this back to the start, both before a new
 * connection and after a lost one.
 */
#include "online/SFSController.h"

#include "online/GCHandler.h"
#include "sdk/Moth.h"
#include "sdk/Mp3Helper.h"
#include "wire/Text.h"

#include <QFile>

namespace brix {
namespace {

constexpr int tunnelPort = 8888;
constexpr int maxRoomsFound = 5;

bool isSecure(const QString& backEndRoot)
{
    return QUrl(backEndRoot).scheme() == "https";
}

/// A game server beside the back end shares its HTTP port, whichever that is. One behind https is
/// reached by https, where the proxy listens.
QString tunnelRoot(const QString& gameHost, const QString& backEndRoot)
{
    // On a shared host the whole back-end root is taken, with its port and path.
    if (QUrl(backEndRoot).host() == gameHost)
        return backEndRoot;
    QUrl root;
    root.setScheme(isSecure(backEndRoot) ? "https" : "http");
    root.setHost(gameHost);
    // With an http back end on another host the result is http on the game host at port 8888. With
    // https no port is set, which means the scheme's default, 443.
    if (!isSecure(backEndRoot))
        root.setPort(tunnelPort);
    return root.toString(QUrl::FullyEncoded);
}

/// A login service may hand over a name of any length, and the server hangs up on one that is too long.
std::string clipped(const QString& name)
{
    return wire::clipText(name.toStdString());
}

} // namespace

SFSController::SFSController(Moth& moth, const GCHandler& identity, Mp3Helper& recorder)
    : m_moth(moth)
    , m_identity(identity)
    , m_recorder(recorder)
    , m_client(moth.platform())
    , m_heartbeat(moth.platform(), m_client)
{
    QObject::connect(&m_client, &MultiplayerClient::connection, this, &SFSController::onConnection);
    QObject::connect(&m_client, &MultiplayerClient::connectionLost, this, &SFSController::onConnectionLost);
    QObject::connect(&m_client, &MultiplayerClient::received, this,
                     [this](const wire::ServerMessage& message) {
                         // The overload is picked by the message's type. A type without an `on` of
                         // its own falls to the empty generic one in the header, so it compiles
                         // and is silently ignored.
                         std::visit([this](const auto& content) { on(content); }, message);
                     });
}

void SFSController::connect(const GameServerSettings& server, const QString& group)
{
    // Comes first because it clears what belonged to the previous connection: its step, its search
    // and its open room requests.
    reset();
    m_roomGroup = group.toStdString();
    m_zone = clipped(server.GAME_ZONE);
    m_heartbeat.setIntervalOnce(server.GAME_HEARTBEAT);
    const QString& backEndRoot = m_moth.server().SERVER_ROOT();
    m_client.open({server.GAME_HOST, server.GAME_PORT, isSecure(backEndRoot), server.GAME_PATH},
                  tunnelRoot(server.GAME_HOST, backEndRoot));
}

void SFSController::logOut()
{
    if (!isConnected())
        return;
    // Has to precede `reset`, which closes the connection. While the roster has no own user yet,
    // `send` drops this and only the closing remains.
    send(wire::Logout{});
    reset();
}

void SFSController::reset()
{
    m_client.close();
    m_heartbeat.stop();
    m_step = Step::Offline;
    m_searching = m_awaitsReply = m_busy = false;
    // A leftover count would make `takeRoomAnswer` treat the first answers on the next connection
    // as outdated.
    m_openRoomRequests = 0;
    m_askedFor = m_room = Purpose::None;
}

void SFSController::onConnection(bool success)
{
    if (!success) {
        emit connection();
        return;
    }
    m_step = Step::LoggingIn;
    // Goes straight to the client: `send` lets nothing through before there is an own user, and
    // that takes a login.
    m_client.send(wire::Login{.zone = m_zone, .userName = m_identity.playerID().toStdString()});
}

void SFSController::onConnectionLost()
{
    // Read before `reset` sets it to `Offline`. A loss while subscribing raises `connection`, one
    // when ready raises `connectionLost`, and one when already offline raises nothing.
    const Step reached = m_step;
    reset();
    // The connecting screen has no way out, so even the earliest loss has to be told.
    if (reached >= Step::Naming)
        emit connectionLost();
    else if (reached != Step::Offline)
        emit connection();
}

// Relies on the roster knowing the own user by the time this message arrives; otherwise `send`
// would drop the subscription and the login would go no further.
void SFSController::on(const wire::LoggedIn&)
{
    m_step = Step::Subscribing;
    send(wire::SubscribeGroup{m_roomGroup});
}

void SFSController::onSubscribed()
{
    // Reached both from the server's confirmation and from a refusal that says the group is
    // already subscribed. The check lets the sequence advance only once per connection.
    if (m_step != Step::Subscribing)
        return;
    m_step = Step::Naming;
    emit subscribed();
    send(wire::SetUserVariables{{{wireKey::screenName, clipped(m_identity.playerName())}}});
}

void SFSController::on(const wire::UserVariablesUpdated& message)
{
    // The name just sent comes back as an update. Those of other users are skipped, and so are
    // later ones of the player, since the step is `Ready` by then.
    if (m_step != Step::Naming || !m_client.roster().isMe(message.user.name))
        return;
    m_step = Step::Ready;
    emit userVariablesUpdate();
}

void SFSController::on(const wire::Refused& refusal)
{
    switch (refusal.request) {
    case wire::Request::Login:
        // A loss that follows the refused login then raises nothing on top of `loginError`.
        m_step = Step::Offline;
        emit loginError();
        break;
    case wire::Request::Subscribe:
        if (refusal.code == wire::ErrorCode::AlreadySubscribed)
            onSubscribed();
        else
            emit roomGroupSubscribeError();
        break;
    case wire::Request::CreateRoom:
    case wire::Request::JoinRoom: onRoomRefused(refusal); break;
    case wire::Request::Buddy: break;
    }
}

std::optional<OnlineUser> SFSController::userByName(const QString& playerId) const
{
    return m_client.roster().userByName(playerId);
}

void SFSController::requestQuickMatch()
{
    // The order matters: without an own user the flag stays untouched, so a call made too early
    // does not block the next one. A second call during a search is ignored.
    if (!me() || std::exchange(m_searching, true))
        return;
    send(wire::FindRooms{m_roomGroup,
                         {{wire::isGameProperty, true},
                          {wire::groupProperty, m_roomGroup},
                          {wire::userCountProperty, 1},
                          {wire::hasFreePlaceProperty, true}},
                         maxRoomsFound});
}

void SFSController::on(const wire::RoomsFound& message)
{
    // Drops an answer to a search that `reset` has ended in the meantime.
    if (!std::exchange(m_searching, false))
        return;
    if (message.rooms.empty())
        return createRoom(Purpose::OwnQuickMatch);
    // A random pick makes it less likely that players searching at the same moment run for the
    // same last place.
    const int pick = m_moth.platform().random.below(static_cast<int>(message.rooms.size()));
    askForRoom(Purpose::FoundQuickMatch, wire::JoinRoom{message.rooms[pick].id});
}

void SFSController::createFriendMatch()
{
    createRoom(Purpose::FriendMatch);
}

void SFSController::joinFriendMatch(const QString& roomName)
{
    askForRoom(Purpose::FriendMatch, wire::JoinRoom{roomName.toStdString()});
}

void SFSController::joinLobby()
{
    // Cleared before the server answers, so that entries, exits and objects still arriving from
    // the match room are no longer passed on.
    m_room = Purpose::None;
    askForRoom(Purpose::Lobby, wire::JoinRoom{wire::lobbyName});
}

void SFSController::unSubscribeAll()
{
    send(wire::UnsubscribeGroup{m_roomGroup});
}

void SFSController::createRoom(Purpose purpose)
{
    const QString name = roomNameFor(m_identity.playerID(), m_moth.platform().clock.runTime());
    askForRoom(purpose, wire::CreateGameRoom{name.toStdString(), m_roomGroup});
}

void SFSController::askForRoom(Purpose purpose, const wire::ClientMessage& request)
{
    // A request that `send` drops gets no answer. Counting it would keep the count above zero, and
    // every later answer on this connection would pass for an outdated one.
    if (!me())
        return;
    m_askedFor = purpose;
    ++m_openRoomRequests;
    send(request);
}

SFSController::Purpose SFSController::takeRoomAnswer()
{
    // Assumes one answer, a join or a refusal, per request and in order. Lobby and then friend
    // match asked: the count is 2, the first answer lowers it to 1 and gives `None`, the second
    // lowers it to 0 and gives `FriendMatch`. An answer nobody asked for leaves the count at 0.
    if (m_openRoomRequests == 0 || --m_openRoomRequests > 0)
        return Purpose::None;
    return m_askedFor;
}

void SFSController::on(const wire::RoomJoined& message)
{
    // An outdated answer gives `None` here, so the messages of that room are ignored until the
    // latest request is answered.
    m_room = takeRoomAnswer();
    if (m_room != Purpose::None)
        emit roomJoin(fromWire(message.room));
}

void SFSController::onRoomRefused(const wire::Refused& refusal)
{
    const QString errorMessage = QString::fromStdString(refusal.message);
    switch (takeRoomAnswer()) {
    case Purpose::None: break;
    case Purpose::FoundQuickMatch: // Somebody else was quicker.
        // Opens a room instead of searching again, so refused joins cannot follow one another
        // without end.
        createRoom(Purpose::OwnQuickMatch);
        break;
    case Purpose::OwnQuickMatch: // A lost connection brings the robot; silence would bring nobody.
        // The connection may well be up; the `reset` in there closes it.
        onConnectionLost();
        break;
    case Purpose::Lobby:
    case Purpose::FriendMatch:
        if (refusal.request == wire::Request::CreateRoom)
            emit roomCreationError(errorMessage);
        else
            emit roomJoinError(errorMessage);
        break;
    }
}

bool SFSController::isInMatchRoom() const
{
    return m_room != Purpose::None && m_room != Purpose::Lobby;
}

void SFSController::on(const wire::UserEntered& message)
{
    if (isInMatchRoom() && m_room != Purpose::FriendMatch && m_client.roster().isMyRoom(message.room))
        emit userEnterRoom();
}

void SFSController::on(const wire::UserExited& message)
{
    if (isInMatchRoom() && m_client.roster().isMyRoom(message.room))
        emit userExitRoom();
}

void SFSController::on(const wire::ObjectReceived& message)
{
    if (isInMatchRoom() && !m_client.roster().isMe(message.sender))
        emit objectMessage(fromWire(message));
}

void SFSController::invitePlayer(const OnlineUser& invitee, int seconds, const QString& roomName,
                                 const QString& gameWord)
{
    // One flag serves all invitations: the first answer uses it up.
    m_awaitsReply = isConnected();
    send(wire::Invite{
        invitee.name.toStdString(),
        seconds,
        {{wireKey::roomName, roomName.toStdString()}, {wireKey::gameType, gameWord.toStdString()}}});
}

void SFSController::on(const wire::InvitationAnswered& message)
{
    // Any reply other than an acceptance counts as a refusal.
    if (std::exchange(m_awaitsReply, false))
        emit invitationReply(message.reply == wire::replyAccept);
}

void SFSController::acceptInvite(const GameInvitation& invitation, bool accept)
{
    send(wire::AnswerInvitation{invitation.id, accept ? wire::replyAccept : wire::replyRefuse});
    if (!accept)
        setMeBusy(false);
}

// Without a connection the mark ends up false, even when true is asked for.
void SFSController::setMeBusy(bool busy)
{
    // Not left to the server's echo: a second invitation may be right behind the first.
    m_busy = busy && isConnected();
    send(wire::SetBuddyVariables{{{wireKey::busy, busy}}});
}

void SFSController::setMyNickname(const QString& nickname)
{
    send(wire::SetBuddyVariables{{{wire::nicknameVariable, clipped(nickname)}}});
}

void SFSController::sendData(const QString& text)
{
    std::string action = text.toStdString();
    // Dropped whole when too long, unlike a voice message, which is cut to the same limit.
    if (!action.empty() && action.size() <= wire::maxObjectBytes)
        send(wire::SendObject{{{wireKey::action, std::move(action)}}});
}

void SFSController::pushToTalk(bool start)
{
    // Stopping needs no connection, so a recording begun before a loss can still be ended.
    if (!start)
        m_recorder.StopRecord();
    else if (isConnected())
        m_recorder.StartRecord(this, [this](const QString& path) { sendVoice(path); });
}

void SFSController::sendVoice(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    // MP3 plays up to wherever it is cut, and a longer message would cost the connection.
    const QByteArray voice = file.read(wire::maxObjectBytes);
    if (!voice.isEmpty())
        send(wire::SendObject{{{wireKey::voice, wire::Bytes(voice.begin(), voice.end())}}});
}

void SFSController::send(const wire::ClientMessage& message)
{
    // The server hangs up on whoever speaks before being logged in.
    if (me())
        m_client.send(message);
}

} // namespace brix
