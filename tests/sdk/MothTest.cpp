/*
 * Runs a Moth on a TestPlatform, a device whose network, native side, clock and desktop are
 * scripted, and checks what reaches them. Started answers the configuration request, runs the
 * start-up and counts how often the game was told to proceed. Tests then feed in button clicks and
 * lifecycle signals and read back the recorded alerts, events and opened pages. The last tests
 * check the device id and the notifications of the native helper.
 */
#include "sdk/Moth.h"

#include "sdk/GUID.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace brix::test {
namespace {

/// The SDK just after the back end has answered its start with `config`.
struct Started {
    explicit Started(const QByteArray& config, const Device& device = {.manufacturer = "Android"})
        : platform(device)
    {
        // The answer and the server root have to be in place before Init. runFrames then lets the
        // answer arrive, so the constructor ends with the start-up behind it.
        platform.network().answer("/app_configV5.php", config);
        moth.server().setServerRoot(TestPlatform::backEndRoot);
        moth.Init([this] { ++proceeded; });
        platform.runFrames();
    }

    Json alerts() { return platform.native().callsOf("NativeAlert"); }
    void click(const QString& button) { emit platform.native().status("CLICK", button); }

    // The platform comes first because tracker and moth are built from it, and members are built
    // in the order of their declaration.
    TestPlatform platform;
    ScriptedExtension& tracker = platform.extension("cn.QuillMoth.ext.Tracker");
    Moth moth{platform};
    int proceeded = 0;
};

TEST(Moth, ReadsItsEditionFromTheDescriptor)
{
    for (const char* id : {"air.cn.x.game.debug", "cn.x.game.egame", "cn.x.game.underground", "cn.x.game"}) {
        TestPlatform platform({.appId = id});
        EXPECT_EQ(Moth(platform).AppID(), "cn.x.game") << id;
    }
    TestPlatform platform({.language = Language::Chinese});
    platform.system.descriptor = {.versionLabel = "2 beta", .names = {{"en", "Brix"}, {"zh-CN", "台球"}}};
    EXPECT_EQ(Moth(platform).AppName(), "台球");
    EXPECT_EQ(Moth(platform).AppVersionNumber(), "2 beta");
}

TEST(Moth, ServerTimeFollowsTheRunClockAndFallsBackOnTheDevice)
{
    Started online(R"({"status": "develop", "servertime": "5000"})");
    // With the device clock at 0, the 7000 can only rest on the server: 5000 ms plus the 2 s that
    // have run since.
    online.platform.clock.setDeviceTime(0);
    online.platform.runSeconds(2);
    EXPECT_EQ(online.moth.ServerTime(), 7000);
    EXPECT_TRUE(online.moth.config().isOnline());

    for (const char* unusable : {"", "<html>", "[1]", R"({"servertime": "soon"})"}) {
        Started sdk(unusable);
        EXPECT_EQ(sdk.proceeded, 1);
        EXPECT_EQ(sdk.moth.ServerTime(), sdk.platform.clock.deviceTime());
        EXPECT_FALSE(sdk.moth.config().isOnline());
    }
}

TEST(Moth, AnOptionalUpdateCanBePutOffAndARequiredOneCannot)
{
    // A JSON true leaves the update optional, while the text "true" in the second answer takes the
    // Cancel button away.
    Started optional(R"({"latest": {"version": "2", "required": true}})");
    EXPECT_EQ(optional.alerts(), R"([["New version available:2", "Optmized", "Update", "Cancel"]])"_json);
    // A status other than CLICK answers no alert, and the second of two clicks must not let the
    // game proceed twice.
    emit optional.platform.native().status("OTHER", "1");
    EXPECT_EQ(optional.proceeded, 0);
    optional.click("1");
    optional.click("1");
    EXPECT_EQ(optional.proceeded, 1);

    Started required(
        R"({"latest": {"version": "2", "desc": "New", "required": "true"}, "appurl": "https://s"})");
    EXPECT_EQ(required.alerts(), R"([["New version available:2", "New", "Update"]])"_json);
    required.click("0");
    EXPECT_EQ(required.platform.desktop().openedUrls, QStringList{"https://s"});
    EXPECT_EQ(required.proceeded, 0);
}

TEST(Moth, AConfigurationErrorIsShownInPlaceOfAnUpdateAndTheGameGoesOn)
{
    Started sdk(R"({"err": "app not found.", "latest": {}})");
    sdk.click("0");
    ASSERT_EQ(sdk.alerts().size(), 1);
    EXPECT_EQ(sdk.alerts()[0][0], "错误");
    EXPECT_EQ(sdk.proceeded, 1);
}

TEST(Moth, FollowsTheApplicationsLifecycle)
{
    Started sdk("");
    Platform& platform = sdk.platform;
    platform.lifecycle.setActive(false);
    EXPECT_EQ(platform.volume.value(), 0);
    platform.lifecycle.setActive(true);
    EXPECT_EQ(platform.volume.value(), 1);
    const Json events = sdk.tracker.callsOf("TrackEvent");
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[1][0], "deactive-ARD");

    emit platform.lifecycle.backPressed();
    sdk.click("1");
    EXPECT_FALSE(sdk.platform.desktop().hasQuit);
    emit platform.lifecycle.backPressed();
    sdk.click("0");
    EXPECT_TRUE(sdk.platform.desktop().hasQuit);

    platform.cache.write("file", "x");
    emit platform.lifecycle.exiting();
    EXPECT_FALSE(platform.cache.exists("file"));
}

TEST(NativeHelper, TheDeviceIdFallsBackOnInterfacesAndThenOnFreshIds)
{
    TestPlatform platform({.address = "02:00:00:00:00:00"});
    Moth moth(platform);
    const QString fresh = moth.native().macAddress();
    EXPECT_THAT(fresh.toStdString(), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NE(moth.native().macAddress(), fresh);
    // The GUID takes the first 32 of the 40 digits of the SHA-1.
    EXPECT_EQ(GUID::sha1ToGUID(SHA1::hex_sha1("abc")), "a9993e36-4706-816a-ba3e-25717850c26c");

    // The entry marked false and the blank address are passed over, and the space in the third is
    // dropped: "AA BB" becomes "AABB".
    platform.desktop().interfaces = {{false, "11"}, {true, " "}, {true, "AA BB"}};
    EXPECT_EQ(moth.native().macAddress(), "AABB");
}

TEST(NativeHelper, ANotificationsMonthCountsFromZero)
{
    TestPlatform platform({.manufacturer = "iOS"});
    // March is month 3 for QDateTime but goes out as 02, and the 30 seconds go out as 00.
    Moth(platform).native().nativeNote("Play!", QDateTime({2027, 3, 5}, {9, 7, 30}), 2);
    EXPECT_EQ(platform.native().callsOf("NativeNote"), R"([["Play!", "2027:02:05 09:07:00", 2]])"_json);
}

} // namespace
} // namespace brix::test
