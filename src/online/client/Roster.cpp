/*
 * Builds a picture of the player, their room and their buddies out of server messages. apply()
 * hands each message to the on() overload for its type, and those overwrite whole values with what
 * fromWire() makes of them. Users of the room and online buddies lie in two separate maps, so one
 * person may be in both.
 */
#include "online/client/Roster.h"

namespace brix {

void Roster::apply(const wire::ServerMessage& message)
{
    // A type without an overload of its own falls to the empty template in the header and changes
    // nothing.
    std::visit([this](const auto& content) { on(content); }, message);
}

std::optional<OnlineUser> Roster::userByName(const QString& name) const
{
    for (const auto* users : {&m_buddyUsers, &m_roomUsers}) {
        if (const auto user = users->find(name.toStdString()); user != users->end())
            return user->second;
    }
    return std::nullopt;
}

void Roster::on(const wire::LoggedIn& message)
{
    m_mySelf = fromWire(message.user);
}

void Roster::on(const wire::RoomJoined& message)
{
    m_room = fromWire(message.room);
    m_roomUsers.clear();
    for (const wire::User& user : message.users)
        m_roomUsers[user.name] = fromWire(user);
}

void Roster::on(const wire::UserEntered& message)
{
    if (!isMyRoom(message.room))
        return;
    // The message carries the room as it now is, so the user count is renewed along with the list.
    m_room = fromWire(message.room);
    m_roomUsers[message.user.name] = fromWire(message.user);
}

void Roster::on(const wire::UserExited& message)
{
    if (!isMyRoom(message.room))
        return;
    m_room = fromWire(message.room);
    m_roomUsers.erase(message.userName);
}

void Roster::on(const wire::UserVariablesUpdated& message)
{
    if (isMe(message.user.name))
        m_mySelf = fromWire(message.user);
    // Only entries already present are replaced; an update never adds a user.
    for (auto* users : {&m_buddyUsers, &m_roomUsers}) {
        if (const auto user = users->find(message.user.name); user != users->end())
            user->second = fromWire(message.user);
    }
}

void Roster::on(const wire::BuddyList& message)
{
    // The list must exist before keep() runs, because keep() drops buddies while there is none. An
    // empty message still leaves a loaded, empty list.
    m_buddies.emplace();
    m_buddyUsers.clear();
    for (const wire::Buddy& buddy : message.buddies)
        keep(buddy);
}

void Roster::on(const wire::BuddyRemoved& message)
{
    m_buddyUsers.erase(message.name);
    if (m_buddies)
        std::erase_if(*m_buddies,
                      [&](const auto& buddy) { return buddy.name.toStdString() == message.name; });
}

void Roster::keep(const wire::Buddy& buddy)
{
    if (!m_buddies || isMe(buddy.name))
        return;
    const OnlineBuddy fresh = fromWire(buddy);
    // A known buddy is overwritten in place and so keeps their position; a repeated name makes no
    // second entry.
    if (const auto known = std::ranges::find(*m_buddies, fresh.name, &OnlineBuddy::name);
        known != m_buddies->end())
        *known = fresh;
    else
        m_buddies->push_back(fresh);

    if (buddy.online)
        m_buddyUsers[buddy.name] = fromWire(wire::User{buddy.name, buddy.userVariables});
    else
        m_buddyUsers.erase(buddy.name);
}

} // namespace brix
