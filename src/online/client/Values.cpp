/*
 * Translates the wire's users, rooms, buddies, objects and invitations into the game's own value
 * types, and strings from std::string to QString. Optional details come out of key-value entries
 * through valueAt(), so a sender who leaves one out causes no error. Room names are made and read
 * by the wire code.
 */
#include "online/client/Values.h"

#include "wire/Text.h"

namespace brix {
namespace {

template <class Value>
Value valueAt(const auto& entries, const char* key)
{
    const auto entry = entries.find(key);
    // A wrong type gives a null pointer just as a missing key does: if "busy" holds a string, the
    // bool asked for reads as false.
    const Value* value = entry == entries.end() ? nullptr : std::get_if<Value>(&entry->second);
    return value ? *value : Value{};
}

QString stringAt(const auto& entries, const char* key)
{
    return QString::fromStdString(valueAt<std::string>(entries, key));
}

} // namespace

OnlineUser fromWire(const wire::User& user)
{
    // A missing screen name becomes an empty string, on which displayName() falls back to the
    // player id.
    return {QString::fromStdString(user.name), stringAt(user.variables, wireKey::screenName)};
}

OnlineRoom fromWire(const wire::Room& room)
{
    return {room.id, QString::fromStdString(room.name), room.userCount};
}

OnlineBuddy fromWire(const wire::Buddy& buddy)
{
    return {QString::fromStdString(buddy.name), stringAt(buddy.variables, wire::nicknameVariable),
            buddy.online, valueAt<bool>(buddy.variables, wireKey::busy)};
}

ObjectMessage fromWire(const wire::ObjectReceived& message)
{
    const auto voice = valueAt<wire::Bytes>(message.object, wireKey::voice);
    // QByteArray copies the bytes here, so the result outlives the local voice.
    return {QString::fromStdString(message.sender), stringAt(message.object, wireKey::action),
            QByteArray(reinterpret_cast<const char*>(voice.data()), std::ssize(voice))};
}

GameInvitation fromWire(const wire::Invitation& invitation)
{
    return {invitation.id, fromWire(invitation.inviter), invitation.seconds,
            stringAt(invitation.parameters, wireKey::roomName),
            stringAt(invitation.parameters, wireKey::gameType)};
}

QString roomNameFor(const QString& playerId, qint64 number)
{
    return QString::fromStdString(wire::roomName(playerId.toStdString(), number));
}

bool isRoomOf(const QString& roomName, const QString& playerId)
{
    const std::string name = roomName.toStdString();
    // The creator is compared whole, so an id that is merely the beginning of the creator's does
    // not match.
    return wire::roomCreator(name) == playerId.toStdString();
}

} // namespace brix
