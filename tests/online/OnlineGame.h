/*
 * Builds the online part of the game on a scripted platform and turns its signals into a list of
 * short words. A test calls the services directly, lets frames or a server run, and compares heard
 * with the words it expects. Identity, buddies and multiplayer share one log, so the order between
 * them can be checked too.
 */
#pragma once

#include "online/Online.h"
#include "sdk/Moth.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace brix::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// A game without screens: its online services on a scripted device, and a log of what they raise.
struct OnlineGame : QObject {
    explicit OnlineGame(const Device& device = {})
        : platform(device)
    {
        // Set before any service is used, so that requests go to the test back end.
        moth.server().setServerRoot(TestPlatform::backEndRoot);

        logAs(online.identity, &GCHandler::E_LOGIN, "E_LOGIN");
        logAs(online.identity, &GCHandler::E_LOGIN_NOICON, "E_LOGIN_NOICON");
        logAs(online.identity, &GCHandler::E_LOGIN_FAILED, "E_LOGIN_FAILED");
        logAs(sfs, &SFSController::connection, "connection");
        logAs(sfs, &SFSController::loginError, "loginError");
        logAs(sfs, &SFSController::roomGroupSubscribeError, "roomGroupSubscribeError");
        logAs(sfs, &SFSController::userVariablesUpdate, "ready");
        logAs(sfs, &SFSController::connectionLost, "connectionLost");
        logAs(sfs, &SFSController::roomJoin, "roomJoin");
        logAs(sfs, &SFSController::roomJoinError, "roomJoinError");
        logAs(sfs, &SFSController::roomCreationError, "roomCreationError");
        logAs(sfs, &SFSController::userEnterRoom, "userEnterRoom");
        logAs(sfs, &SFSController::userExitRoom, "userExitRoom");
        logAs(online.buddies, &BuddyManager::E_BUDDY_UPDATED, "updated");
        connect(&sfs, &SFSController::objectMessage, this, [this](const ObjectMessage& message) {
            // A message without an action is logged by its voice. Other messages appear as their
            // bare action, so a test can look for the very text a player sent.
            events << (message.action.isEmpty() ? "voice " + message.voice : message.action);
        });
        connect(&sfs, &SFSController::invitationReply, this,
                [this](bool accepted) { events << (accepted ? "accepted" : "refused"); });
        connect(&online.buddies, &BuddyManager::E_BUDDY_ONLINE, this,
                [this](const QString& name) { events << name + " is online"; });
        connect(&online.buddies, &BuddyManager::E_BUDDY_INVITATION, this,
                [this](const GameInvitation& fresh) {
                    events << "invited";
                    // Kept whole, because accepting needs the invitation itself and joining needs
                    // its room name.
                    invitation = fresh;
                });
    }

    /// A guest on the server's network, whose id is "id-of-" and the name.
    OnlineGame(TestServer& server, const QString& name)
        : OnlineGame({.address = "id-of-" + name})
    {
        // The delegated constructor has already connected the log, so events from here on are
        // recorded. The platform joins the server before the registration, and the registration
        // comes before ActivateOnce, which needs the id it sets.
        server.join(platform);
        online.identity.registeUser(name, {});
        online.backEnd.ActivateOnce(id());
    }

    const QString& id() const { return online.identity.playerID(); }
    void connectTo(const QString& group) { sfs.connect(online.backEnd.gameServer(), group); }
    /// What has been raised since the last call.
    QStringList heard() { return std::exchange(events, {}); }

    void logAs(auto& sender, auto signal, const char* name)
    {
        // The lambda takes no arguments, which Qt allows for a signal with any parameters. It
        // keeps only the pointer to the name, so the name must outlive the connection, as a
        // literal does.
        connect(&sender, signal, this, [this, name] { events << name; });
    }

    // The order of the members matters: moth is built on platform and online on moth, and they are
    // destroyed the other way round.
    TestPlatform platform;
    ScriptedExtension& recorder = platform.extension("cn.QuillMoth.ext.MP3");
    ScriptedExtension& googlePlay = platform.extension("cn.QuillMoth.ext.GooglePlay");
    ScriptedExtension& amazon = platform.extension("cn.QuillMoth.ext.AmazonLogin");
    Moth moth{platform};
    int messageId = -1;
    // The id is fetched through a function, so a test can change messageId after construction.
    Online online{moth, [this] { return messageId; }};
    SFSController& sfs = online.multiplayer;
    QStringList events;
    GameInvitation invitation;
};

} // namespace brix::test
