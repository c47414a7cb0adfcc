/*
 * Follows the game from launch to the main menu under different devices, missing files and slow or
 * special answers from the server. What a test changes goes into `prepare`, which has to take
 * effect before the start-up asks for it.
 */
#include "driver/Game.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(StartUp, TheChannelFollowsEditionAndSystem)
{
    // Neither value decides alone: Android gives APPStore with the Mac edition's id but GOOGLE
    // with cn.fernwick.brix, and the Windows edition's id gives STEAM only on Windows.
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
    // The cache folder takes the place of the shipped files, which is how the background goes
    // missing.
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

TEST(StartUp, WaitsUnderTheGamesNameInTheRoomsFullLight)
{
    // Declared before the game, so that it outlives the callback that refers to it.
    std::vector<std::pair<HttpRequest, HttpCallback>> unanswered;
    Game game({.prepare = [&](TestPlatform& platform) {
        platform.network().answerLater = [&](const HttpRequest& request, const HttpCallback& done) {
            // False leaves a request to the usual answers; true means that it is kept here, which
            // holds the start-up at its waiting screen.
            if (!request.url.contains("/app_configV5.php"))
                return false;
            unanswered.emplace_back(request, done);
            return true;
        };
    }});
    game.runSeconds(1);
    ASSERT_TRUE(game.has("Loading") && game.has("logo"));
    // The same point is measured with the interface and without it. Equal lightness shows that no
    // layer dims the room.
    const QPoint corner(40, 300);
    game.showWindow({1136, 640});
    const QColor waiting = game.screenshot().pixelColor(corner);
    game.services().view.uiLayer().setVisible(false);
    EXPECT_NEAR(waiting.lightnessF(), game.screenshot().pixelColor(corner).lightnessF(), 0.01)
        << "the bare room";
    game.services().view.uiLayer().setVisible(true);

    ASSERT_EQ(unanswered.size(), 1u);
    const auto& [request, done] = unanswered.front();
    // Hands over the answer that was held back, and with it the start-up goes on.
    done(game.platform().network().otherwise(request).value_or(HttpResponse{}));
    game.runUntil([&] { return game.has("MainMenu"); }).settle();
    // The waiting screen's logo must not remain beside the menu's.
    int logos = 0;
    for (const Clip* clip : game.shownClips())
        logos += clip->objectName() == "logo" ? 1 : 0;
    EXPECT_EQ(logos, 1);
}

} // namespace
} // namespace brix::test
