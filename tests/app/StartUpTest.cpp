#include "driver/Game.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(StartUp, TheChannelFollowsEditionAndSystem)
{
    const struct {
        const char* manufacturer;
        const char* appId;
        const char* channel;
    } cases[] = {
        {"Windows", Moth::windowsEditionId, "STEAM"}, {"Linux", Moth::windowsEditionId, "DEVELOP"},
        {"Android", Moth::macEditionId, "APPStore"},  {"iOS", "cn.fernwick.brix", "APPStore"},
        {"Android", "cn.fernwick.brix", "GOOGLE"},    {"Linux", "cn.fernwick.brixlinux", "DEVELOP"},
    };
    for (const auto& [manufacturer, appId, channel] : cases) {
        Game game({.device = {.manufacturer = manufacturer, .appId = appId}});
        EXPECT_EQ(game.services().moth.channel, channel) << manufacturer << ' ' << appId;
    }
}

TEST(StartUp, GoesOnOverAPlainColourWhenTheBackgroundIsMissing)
{
    Game game({.prepare = [](TestPlatform& platform) { platform.shipped = Folder(platform.cache.root()); }});
    EXPECT_NO_THROW(game.runUntil([&] { return game.has("MainMenu"); }));
}

TEST(StartUp, WaitsBehindTheHintUntilAnOptionalUpdateIsPutOff)
{
    Game game({.prepare = [](TestPlatform& platform) {
        platform.network().answer("/app_configV5.php", R"({"latest": {"desc": "New cues"}})");
    }});
    EXPECT_TRUE(game.shows("New cues") && game.has("Loading") && game.has("Tips"));
    EXPECT_FALSE(game.has("Splash") || game.has("MainMenu"));

    game.tap("btnCancel").runUntil([&] { return game.has("MainMenu"); }).settle();
    EXPECT_FALSE(game.has("Loading") || game.has("Tips"));
}

} // namespace
} // namespace brix::test
