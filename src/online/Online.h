#pragma once

#include "online/BuddyManager.h"
#include "online/GCHandler.h"
#include "online/SFSController.h"
#include "online/ServerHandler.h"
#include "sdk/LoginHelper.h"
#include "sdk/Mp3Helper.h"
#include "sdk/PhotoHelper.h"

namespace brix {

/// One of each online service, wired together, with the SDK helpers that they share with the screens.
struct Online {
    /// `messageID` is for the activity report; see `ServerHandler`.
    Online(Moth& moth, std::function<int()> messageID)
        : login(moth)
        , photos(moth)
        , recorder(moth)
        , identity(moth, login, photos)
        , backEnd(moth, std::move(messageID))
        , multiplayer(moth, identity, recorder)
        , buddies(multiplayer, identity)
    {}

    LoginHelper login;
    PhotoHelper photos;
    Mp3Helper recorder;
    GCHandler identity;
    ServerHandler backEnd;
    SFSController multiplayer;
    BuddyManager buddies;
};

} // namespace brix
