#pragma once

#include "profile/Profile.h"
#include "sdk/Base64Util.h"
#include "sdk/Moth.h"
#include "support/TestPlatform.h"

namespace brix::test {

/// A player who has just logged in, with `stored` on the device (unless it is null) and no back end.
struct LoggedIn {
    static constexpr auto playerID = "ann-1";

    explicit LoggedIn(const Json& stored = {}, const Device& device = {})
        : platform(device)
    {
        if (!stored.is_null())
            platform.stores.open(device.appId + '_' + Base64Util::encode(playerID)).data()["_d"] = stored;
        QObject::connect(&profile.events, &DataEventManager::notice,
                         [this](const Text&, const Text& message) { notices << message.en; });
        moth.server().setServerRoot(TestPlatform::backEndRoot);
        datas.init(playerID, "Ann", {});
        platform.runFrames(2);
    }

    TestPlatform platform;
    Moth moth{platform};
    Profile profile{moth};
    GlobalDatas& datas = profile.datas;
    ArchManager& archs = profile.archs;
    /// The English messages, oldest first.
    QStringList notices;
};

/// The record of a player who was last here `hoursAgo`, with `keys` in it.
inline Json returning(Json keys = Json::object(), double hoursAgo = 1)
{
    keys.emplace("v", 2);
    keys.emplace("prevLogin", static_cast<double>(Device().time) - hoursAgo * 3'600'000);
    return keys;
}

} // namespace brix::test
