#pragma once

// What the game knows of the game server's users, rooms and messages, and how the wire spells it.

#include "wire/Messages.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace brix {

struct OnlineUser {
    QString name; ///< The player id.
    QString screenName;

    const QString& displayName() const { return screenName.isEmpty() ? name : screenName; }
};

struct OnlineRoom {
    int id = 0;
    /// A game room's name begins with its creator's player id.
    QString name;
    int userCount = 0;
};

struct OnlineBuddy {
    QString name; ///< The player id.
    QString nickname;
    bool online = false;
    bool busy = false;

    const QString& displayName() const { return nickname.isEmpty() ? name : nickname; }
};

struct GameInvitation {
    int id = 0;
    OnlineUser inviter;
    int secondsForAnswer = 0;
    QString roomName;
    /// The game word as the inviter wrote it, which need not name a game.
    QString gameType;
};

/// What the other player in the room sent: an action text or a voice recording.
struct ObjectMessage {
    QString sender; ///< The player id.
    QString action;
    QByteArray voice;
};

namespace wireKey {

inline constexpr char screenName[] = "screenname";
inline constexpr char busy[] = "busy";
inline constexpr const auto& roomName = wire::roomNameParameter;
inline constexpr char gameType[] = "gametype";
inline constexpr char action[] = "ACTION";
inline constexpr char voice[] = "VOICE";

} // namespace wireKey

// An entry that is missing or of the wrong type reads as empty or false.

OnlineUser fromWire(const wire::User& user);
OnlineRoom fromWire(const wire::Room& room);
OnlineBuddy fromWire(const wire::Buddy& buddy);
ObjectMessage fromWire(const wire::ObjectReceived& message);
GameInvitation fromWire(const wire::Invitation& invitation);

/// The name of a new room of this player's, numbered to tell it from their others.
QString roomNameFor(const QString& playerId, qint64 number);
/// Whether this player made the room. The server takes no name that reads as another player's.
bool isRoomOf(const QString& roomName, const QString& playerId);

} // namespace brix
