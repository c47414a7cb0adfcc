/*
 * Checks when adverts appear, which network shows them and when a video pays. Adverts starts a
 * game on a scripted platform, where the extensions give fixed answers and record the calls they
 * get. A test asks for an advert through showsInterstitial() or showVideo(), plays the network's
 * part with report() and moves time with wait(); closes and rewards count the callbacks that came
 * back.
 */
#include "sdk/AdHelper.h"
#include "sdk/Moth.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

/// A started game with three advert networks that always have something to show.
struct Adverts {
    explicit Adverts(const Device& device = {.manufacturer = "Android"}, const QByteArray& config = "")
        : platform(device)
    {
        // Ids and pages are looked up by edition. On Android the android section applies even to
        // an app id that has a section of its own; iOS uses the app's section. The text has to be
        // in place before Init leads to ads.init().
        platform.settings.editions = R"({
            "all": {"vungleAppId": "v"},
            "android": {"chartboostAppId": "a", "chartboostSignature": "s", "storePage": "store:android"},
            "cn.fernwick.feltrova": {"chartboostAppId": "i", "storePage": "store:ios"},
            "cn.fernwick.brixmac": {"storePage": "store:mac", "moreAppsPage": "store:more"}})"_json;
        platform.network().answer("/app_configV5.php", config);
        moth.server().setServerRoot(TestPlatform::backEndRoot);
        moth.Init([this] { ads.init(); });
        platform.runFrames();
    }

    ScriptedExtension& network(const QString& name)
    {
        ScriptedExtension& extension = platform.extension("cn.QuillAD.ext." + name);
        extension.answers = {
            {"InterstitialAvailable", true}, {"ShowAd", true}, {"VideoRewardAvailable", true}};
        return extension;
    }

    // When nothing can be shown, showAd calls back before it returns, so an unchanged count means
    // that an advert is now open. Each refusal therefore adds one to closes.
    bool showsInterstitial()
    {
        const int before = closes;
        ads.showAd(&moth, [this] { ++closes; });
        return closes == before;
    }

    void showVideo()
    {
        ads.showVideo(
            &moth, [this] { ++closes; }, [this] { ++rewards; });
    }
    // Reports come through Vungle's signal whichever network is showing the advert.
    void report(const QString& event) { emit vungle.status("quillmoth_ad_event", event); }
    void wait(double seconds) { platform.clock.tick(seconds * 1000); }

    // The order matters: members are built from top to bottom, so the extensions are registered on
    // platform before moth and ads are made.
    TestPlatform platform;
    ScriptedExtension& admob = network("Admob");
    ScriptedExtension& vungle = network("Vungle");
    ScriptedExtension& chartboost = network("Chartboost");
    Moth moth{platform};
    AdHelper ads{moth};
    int closes = 0;
    int rewards = 0;
};

TEST(Adverts, EachEditionStartsItsOwnNetworksWithItsOwnIds)
{
    Adverts android({.manufacturer = "Android", .appId = "cn.fernwick.feltrova"});
    EXPECT_EQ(android.chartboost.callsOf("InitExtension")[0][0], R"({"appid":"a","signature":"s"})");
    EXPECT_TRUE(android.admob.calls.empty());

    Adverts ios({.manufacturer = "iOS", .appId = "cn.fernwick.feltrova"});
    EXPECT_EQ(ios.chartboost.callsOf("InitExtension")[0][0], R"({"appid":"i","signature":""})");
    EXPECT_EQ(ios.admob.calls.size(), 1);

    // An app id without a section gets just the ids shared by all, so Vungle starts and Chartboost
    // does not.
    Adverts otherIos({.manufacturer = "iOS"});
    EXPECT_EQ(otherIos.vungle.callsOf("InitExtension")[0][0], R"({"appid":"v"})");
    EXPECT_TRUE(otherIos.chartboost.calls.empty());

    Adverts desktop({.manufacturer = "Linux"});
    EXPECT_FALSE(desktop.showsInterstitial());
    EXPECT_FALSE(desktop.ads.videoAvailable());
    desktop.showVideo();
    // Without a network, the interstitial and the video each call back as closed at once.
    EXPECT_EQ(desktop.closes, 2);
    EXPECT_TRUE(desktop.vungle.calls.empty());
}

TEST(Adverts, InterstitialsKeepTheirDistanceTakeTurnsAndMuteTheGame)
{
    // Names in adpriority match in any letter case, and flurry, which has no extension here, is
    // passed over. The first interstitial needs 120 seconds from the start, later ones 60.
    Adverts game({.manufacturer = "Android"},
                 R"({"status": "online", "adpriority": ["flurry", "ChartBoost", "vungle"]})");
    game.wait(119);
    EXPECT_FALSE(game.showsInterstitial());
    game.wait(1);
    EXPECT_TRUE(game.showsInterstitial());
    EXPECT_EQ(game.chartboost.callsOf("ShowAd").size(), 1);
    EXPECT_FALSE(game.ads.videoAvailable());
    game.report("started:1");
    EXPECT_EQ(game.platform.volume.value(), 0);
    game.report("closed");
    EXPECT_EQ(game.platform.volume.value(), 1);
    // One close is the refusal at 119 seconds, the other the advert that ended.
    EXPECT_EQ(game.closes, 2);

    game.wait(59);
    EXPECT_FALSE(game.showsInterstitial());
    game.wait(1);
    EXPECT_TRUE(game.showsInterstitial());
    EXPECT_EQ(game.vungle.callsOf("ShowAd").size(), 1);
}

TEST(Adverts, ANetworkThatFailsToShowEndsTheAttemptAndOneWithNothingIsSkipped)
{
    Adverts game;
    game.vungle.answers["ShowAd"] = false;
    // Vungle claims to have an advert and then fails, which ends the attempt without a try at
    // another network. The empty configuration brings no two-minute wait, so the next attempt can
    // succeed at once.
    EXPECT_FALSE(game.showsInterstitial());
    game.vungle.answers["InterstitialAvailable"] = false;
    EXPECT_TRUE(game.showsInterstitial());
}

TEST(Adverts, AVideoPaysASecondAfterItHasRewardedAndClosed)
{
    Adverts game;
    game.showVideo();
    game.report("rewarded");
    game.wait(5);
    game.report("video_closed");
    EXPECT_EQ(game.closes, 1);
    // The second is counted from the close, not from the reward five seconds earlier: nothing at
    // 0.9, paid by 1.1.
    game.wait(0.9);
    EXPECT_EQ(game.rewards, 0);
    game.wait(0.2);
    EXPECT_EQ(game.rewards, 1);

    game.showVideo();
    game.report("video_closed");
    game.wait(5);
    EXPECT_EQ(game.closes, 2);
    EXPECT_EQ(game.rewards, 1);
}

TEST(Adverts, ThirtyOneRewardsFillADayEvenAcrossARestart)
{
    const Device phone = {.manufacturer = "Android"};
    Adverts game(phone);
    const qint64 dayEnd = game.platform.clock.deviceTime() + 86'400'000;
    // The close comes before the reward here, and the pair still counts. The clock stands still in
    // this loop, so the reports fill the day's quota, not the delayed payments.
    for (int video = 0; video < 31; ++video) {
        ASSERT_TRUE(game.ads.videoAvailable());
        game.showVideo();
        game.report("video_closed");
        game.report("rewarded");
    }
    Adverts restarted(phone);
    // Exactly 86,400,000 ms after the start the quota still holds; one millisecond later it is
    // lifted.
    restarted.platform.clock.setDeviceTime(dayEnd);
    EXPECT_FALSE(restarted.ads.videoAvailable());
    restarted.platform.clock.setDeviceTime(dayEnd + 1);
    EXPECT_TRUE(restarted.ads.videoAvailable());
}

TEST(Adverts, AndroidsLifecycleReachesTheNetworks)
{
    Adverts game;
    game.platform.lifecycle.setActive(false);
    game.platform.lifecycle.setActive(true);
    emit game.platform.lifecycle.exiting();
    // After the exit a further deactivation is not passed on, so onDeactivate stays at one call.
    game.platform.lifecycle.setActive(false);
    for (const char* call : {"onDeactivate", "onActivate", "onExit"})
        EXPECT_EQ(game.vungle.callsOf(call).size(), 1) << call;
}

TEST(Adverts, RatingAndMoreAppsOpenThePagesOfTheEdition)
{
    // An edition without a page of its own falls back to Android's store page. Only the Mac
    // edition lists a second page, for more apps; the cn.fernwick.feltrova app asks Chartboost to
    // show them instead.
    const std::vector<std::pair<Device, QStringList>> cases = {
        {{"iOS", "cn.fernwick.feltrova"}, {"store:ios"}},
        {{"iOS", "cn.other"}, {"store:android"}},
        {{"Android", "cn.fernwick.feltrova"}, {"store:android"}},
        {{"Macintosh", Moth::macEditionId}, {"store:mac", "store:more"}},
        {{"Windows", Moth::windowsEditionId}, {"store:android"}}};
    for (const auto& [device, pages] : cases) {
        Adverts game(device);
        game.ads.rateApp();
        game.ads.showMoreApps();
        EXPECT_EQ(game.platform.desktop().openedUrls, pages);
        EXPECT_EQ(game.chartboost.callsOf("ShowMoreApps").size(), device.appId == "cn.fernwick.feltrova");
    }
}

} // namespace
} // namespace brix::test
