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

} // namespace
} // namespace brix::test
