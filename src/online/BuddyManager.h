#pragma once

#include "online/client/Values.h"

#include <QObject>

#include <vector>

namespace brix {

class GCHandler;
class SFSController;

/// The player's buddies and their invitations. It starts by itself with every connection.
class BuddyManager final : public QObject {
    Q_OBJECT

public:
    BuddyManager(SFSController& controller, const GCHandler& identity);

    /// Nothing while not connected, and until the list has come.
    const std::optional<std::vector<OnlineBuddy>>& buddies() const;
    bool isMyFriend(const QString& playerId) const;
    int buddiesAmount() const;

    /// `E_BUDDY_UPDATED` follows, whether the server agrees or not.
    void addBuddy(const QString& playerId);
    void removeBuddy(const QString& playerId);

signals:
    /// The list, or how one of the buddies is, may have changed.
    void E_BUDDY_UPDATED();
    /// A buddy has come online: their nickname, or else their id.
    void E_BUDDY_ONLINE(const QString& name);
    /// The player has been marked busy, and has to answer through `SFSController::acceptInvite`.
    void E_BUDDY_INVITATION(const brix::GameInvitation& invitation);

private:
    void init();
    void change(const QString& playerId, const wire::ClientMessage& request);
    bool concernsABuddy(const wire::Buddy& buddy) const;

    void on(const wire::BuddyList&);
    void on(const wire::Refused& refusal);
    void on(const wire::BuddyAdded&) { emit E_BUDDY_UPDATED(); }
    void on(const wire::BuddyRemoved&) { emit E_BUDDY_UPDATED(); }
    void on(const wire::BuddyVariablesUpdated& message);
    void on(const wire::BuddyOnlineChanged& message);
    void on(const wire::Invited& message);
    void on(const auto&) {}

    SFSController& m_controller;
    const GCHandler& m_identity;
    bool m_awaitsList = false;
};

} // namespace brix
