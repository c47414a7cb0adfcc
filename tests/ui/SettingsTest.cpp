/*
 * Plays the settings and referral popups inside a complete simulated game. The tests open a popup
 * through the game's services, not through the menus, then tap parts by name and call settle()
 * before reading a result. What happened is read from the popup's parts, from the player's record
 * and profile, and from the test platform, which keeps the sounds played, the requests sent and
 * the links opened.
 */
#include "driver/Game.h"
#include "ui/popup/PopUpReferer.h"
#include "ui/popup/PopUpSetting.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(Settings, SoundGoesOffSilentlyAndComesBackWithAClick)
{
    Game game;
    game.services().open<PopUpSetting>();
    RecordingAudio& speakers = game.settle().platform().speakers();
    // Clearing comes after settle(), so sounds made while the popup opened cannot be mistaken for
    // sounds of the taps.
    speakers.played.clear();
    // The five seconds give a late click or restarted music time to show up.
    game.tap("bSfx").tap("bMusic").runSeconds(5);
    EXPECT_EQ(speakers.played + speakers.playing(), QStringList());
    EXPECT_FALSE(game.services().profile.setting.musicOn());
    game.tap("bSfx");
    EXPECT_EQ(speakers.played, QStringList{"button"});
}

TEST(Settings, FeedbackIsSentOnlyWhenThereIsSome)
{
    Game game;
    game.services().open<PopUpSetting>();
    // The first "ok" is tapped with nothing typed. The single request expected below therefore
    // belongs to the second one.
    game.settle().tap("feedback").tap("ok").type("Cue&chalk").tap("ok").settle();
    const auto sent = game.platform().network().requestsFor("/feedback.php");
    ASSERT_EQ(sent.size(), 1);
    // Unescaped, the ampersand would end the parameter and the server would read only "Cue".
    EXPECT_TRUE(sent[0].url.endsWith("&c=Cue%26chalk"));
    EXPECT_EQ(game.text("PopUpConfirm.msg"), "Thanks for your feedback!");
}

TEST(Settings, RatingIsOfferedOnlyWhileTheConfigurationSaysOnline)
{
    for (const bool online : {true, false}) {
        const auto server = std::make_shared<TestServer>(3);
        // Without an answer at start-up the configuration has no status.
        server->backEndReachable = online;
        Game game({.server = server});
        game.services().open<PopUpSetting>();
        EXPECT_EQ(game.settle().has("bRatePrompt"), online);
        // Without the rating button beside it, the feedback button moves from -124 to 0.
        EXPECT_EQ(game.part("feedback").x(), online ? -124 : 0);
    }
}

TEST(Settings, AnEditionWithoutAStorePageCannotBeRated)
{
    Game game;
    game.services().open<PopUpSetting>();
    game.settle().tap("bRatePrompt").settle();
    EXPECT_TRUE(game.has("PopUpSetting"));
    EXPECT_TRUE(game.platform().desktop().openedUrls.isEmpty());
    EXPECT_FALSE(game.services().profile.setting.commented());
}

TEST(Settings, TheFirstRatingEarnsOneGiftOnReturn)
{
    Game game({.prepare = [](TestPlatform& platform) {
        platform.settings.editions = R"({"all": {"storePage": "store:brix"}})"_json;
    }});
    const auto gifts = [&] {
        return std::ranges::count(game.services().profile.archs.bounsList(), Bonus::Secret);
    };
    // The first round goes from 0 gifts to 1. The second starts with that gift and must not add
    // another, although the store page opens again.
    for (const int giftsBefore : {0, 1}) {
        game.services().open<PopUpSetting>();
        // Going inactive stands for the player leaving for the store page. The gift is due only
        // when the game becomes active again.
        game.settle().tap("bRatePrompt").settle().platform().lifecycle.setActive(false);
        EXPECT_EQ(gifts(), giftsBefore);
        game.platform().lifecycle.setActive(true);
        EXPECT_EQ(gifts(), 1);
    }
    EXPECT_EQ(game.platform().desktop().openedUrls.count("store:brix"), 2);
}

TEST(Referral, AFriendsIdPaysOnceAndNoOtherAnswerPays)
{
    const GameSetup setup;
    Game game(setup);
    // Both games share one server, so the record that "ann" posts can be found when the other
    // player enters that id.
    Game referrer({.device = {.address = "ann"}, .server = setup.server});
    referrer.record().setDC();
    referrer.record().submitData();
    const auto enter = [&](const QString& id) -> Game& {
        game.services().open<PopUpReferer>();
        return game.settle().tap("btnOk").type(id).key(Qt::Key_Return).settle();
    };
    EXPECT_EQ(enter("nobody").text("info"), "Verify failed. Invalid referer!");
    game.tap("btnOk").settle();
    // The second tap on the claim button must not pay again: the cash stays at 5.
    enter("ann").tap("btnClaim").tap("btnClaim").settle();
    EXPECT_FALSE(enter("ann").has("btnClaim"));

    EXPECT_EQ(game.record().cash(), 5);
    EXPECT_EQ(game.services().profile.archs.archValue(ACH_OPINION_LEADER), 1);
    // One request for each id entered: "nobody", "ann" and "ann" again.
    EXPECT_EQ(game.platform().network().requestsFor("/referer.php").size(), 3);
}

} // namespace
} // namespace brix::test
