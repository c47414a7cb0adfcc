#pragma once

#include "online/client/Values.h"

#include <vector>

namespace brix {

/// What the server has told one connection: who the player is, their room, their buddies.
class Roster {
public:
    void apply(const wire::ServerMessage& message);

    const std::optional<OnlineUser>& mySelf() const { return m_mySelf; }
    const std::optional<OnlineRoom>& lastJoinedRoom() const { return m_room; }
    /// In the order in which they were added; nothing until the list has been loaded.
    const std::optional<std::vector<OnlineBuddy>>& buddies() const { return m_buddies; }
    /// Looks among the users of the room and the buddies who are online.
    std::optional<OnlineUser> userByName(const QString& name) const;

    bool isMe(const std::string& name) const { return m_mySelf && m_mySelf->name.toStdString() == name; }
    bool isMyRoom(const wire::Room& room) const { return m_room && m_room->id == room.id; }

private:
    void on(const wire::LoggedIn& message);
    void on(const wire::RoomJoined& message);
    void on(const wire::UserEntered& message);
    void on(const wire::UserExited& message);
    void on(const wire::UserVariablesUpdated& message);
    void on(const wire::BuddyList& message);
    void on(const wire::BuddyAdded& message) { keep(message.buddy); }
    void on(const wire::BuddyOnlineChanged& message) { keep(message.buddy); }
    void on(const wire::BuddyVariablesUpdated& message) { keep(message.buddy); }
    void on(const wire::BuddyRemoved& message);
    void on(const auto&) {}

    void keep(const wire::Buddy& buddy);

    std::optional<OnlineUser> m_mySelf;
    std::optional<OnlineRoom> m_room;
    std::optional<std::vector<OnlineBuddy>> m_buddies;
    std::map<std::string, OnlineUser> m_roomUsers;
    std::map<std::string, OnlineUser> m_buddyUsers;
};

} // namespace brix
