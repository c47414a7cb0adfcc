/*
 * Checks what a player's Setting remembers between logins and how it limits stored replays.
 * LoggedIn gives each test a player on a scripted platform, and logins that share one Device share
 * its storage. Replays come in two groups, numbered slots filled by addRecord and named downloads
 * filled by saveRemoteRecord. Both keep their files under records/, so a download must not take
 * the name of a slot's file.
 */
#include "profile/LoggedIn.h"

#include <gmock/gmock.h>

namespace brix::test {
namespace {

using testing::ElementsAre;

const QString someMatch = Base64Util::encode(R"({"type":"snooker"})");

QStringList downloads(Setting& setting)
{
    QStringList names;
    for (const RemoteRecord& remote : setting.allRemoteRecords())
        names << remote.filename;
    return names;
}

TEST(Setting, TogglesAreKeptForEachPlayer)
{
    const Device device;
    // This temporary login ends with the statement, so the next one has to find the toggle on the
    // device.
    LoggedIn(Json(), device).profile.setting.set(Setting::Toggle::Vchat, false);

    LoggedIn again({}, device);
    Setting& setting = again.profile.setting;
    EXPECT_FALSE(setting.vchat());
    EXPECT_FALSE(setting.commented());
    EXPECT_TRUE(setting.recorder());
    // Another player on the same device starts from the default, which is true.
    setting.init("bob");
    EXPECT_TRUE(setting.vchat());
}

TEST(Setting, TheFirstLoginSchedulesTheNextLunchAndEveningReminders)
{
    // The reminder's own minute still counts as today: 12:30:40 yields today's 12:30, while 12:31
    // yields tomorrow's. Months are written from zero, so January is 00.
    const struct {
        QTime now;
        const char *lunch, *evening;
    } cases[] = {
        {{12, 30, 40}, "2026:00:10 12:30:00", "2026:00:10 20:00:00"},
        {{12, 31}, "2026:00:11 12:30:00", "2026:00:10 20:00:00"},
        {{21, 0}, "2026:00:11 12:30:00", "2026:00:11 20:00:00"},
    };
    for (const auto& test : cases) {
        const Device phone{.manufacturer = "iOS",
                           .time = QDateTime({2026, 1, 10}, test.now).toMSecsSinceEpoch()};
        const Json notes = LoggedIn({}, phone).platform.native().callsOf("NativeNote");
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes[0][1], test.lunch);
        EXPECT_EQ(notes[1][1], test.evening);
        // The first login has already scheduled this phone, so a later one adds no reminders.
        EXPECT_TRUE(LoggedIn({}, phone).platform.native().callsOf("NativeNote").empty());
    }
}

TEST(Setting, AReplayTakesAFreeSlotOrTheOldestUnlockedOne)
{
    LoggedIn player;
    Setting& setting = player.profile.setting;
    for (int slot = 1; slot <= Setting::slotCount; ++slot) {
        ASSERT_EQ(setting.availableRecordID(), slot);
        setting.addRecord(slot);
        setting.lockRecord(slot);
    }
    EXPECT_EQ(setting.availableRecordID(), -1);

    // lockRecord toggles, so these calls unlock both slots. Slot 2 is offered because it was
    // recorded before 5, whatever the order of unlocking.
    setting.lockRecord(5);
    setting.lockRecord(2);
    EXPECT_EQ(setting.availableRecordID(), 2);
    player.platform.runFrames();
    setting.addRecord(2);
    EXPECT_EQ(setting.availableRecordID(), 5);
    EXPECT_EQ(setting.records().front().id, 2);

    // Locking an emptied slot has no effect, and a free slot is preferred to slot 5, which is
    // still unlocked.
    setting.removeLocalRecord(6);
    setting.lockRecord(6);
    EXPECT_EQ(setting.availableRecordID(), 6);
}

TEST(Setting, TheOldestDownloadMakesRoomForTheThirtyFirst)
{
    LoggedIn player;
    Setting& setting = player.profile.setting;
    const auto name = [](int minute) { return QString("top%1.rc").arg(202601011200 + minute); };
    for (int minute = 0; minute < 30; ++minute)
        setting.saveRemoteRecord("http://brix.test/a/" + name(minute), someMatch);
    // Saving a known name again adds no entry and unreadable content is not stored, so the count
    // stays at 30 and the oldest is not pushed out yet.
    setting.saveRemoteRecord(name(29), someMatch);
    setting.saveRemoteRecord("broken.rc", "not Base64!");
    EXPECT_TRUE(setting.hasDownload(name(0)));
    EXPECT_EQ(setting.allRemoteRecords().size(), 30u);

    setting.saveRemoteRecord(name(30), someMatch);
    EXPECT_FALSE(setting.hasDownload(name(0)));
    EXPECT_FALSE(player.platform.documents.exists("records/" + name(0)));
    // The listing starts with the newest download, and createAt comes from the digits in the file
    // name.
    EXPECT_EQ(setting.allRemoteRecords().front().createAt, "202601011230");
    EXPECT_EQ(setting.allRemoteRecords().front().record["type"], "snooker");
}

TEST(Setting, LostAndUnreadableDownloadsAreForgotten)
{
    LoggedIn player;
    Setting& setting = player.profile.setting;
    for (const char* name : {"lost.rc", "torn.rc", "fine.rc"})
        setting.saveRemoteRecord(name, someMatch);
    player.platform.documents.remove("records/lost.rc");
    player.platform.documents.write("records/torn.rc", "\xbf");
    EXPECT_THAT(downloads(setting), ElementsAre("fine.rc"));
    EXPECT_FALSE(setting.hasDownload("torn.rc"));
}

TEST(Setting, ADownloadNeedsAPlainNameThatIsNoSlots)
{
    LoggedIn player;
    player.platform.documents.write(Setting::slotFile(1), "mine");
    // Slot names in another letter case or with a trailing dot are refused too, since Windows
    // opens the same file for them.
    for (const char* name : {"r1.rc", "R6.RC", "r1.rc.", "", "..", ".hidden", "..\\up.rc", "c:x.rc", "a\n"})
        player.profile.setting.saveRemoteRecord(QString("http://brix.test/") + name, someMatch);
    EXPECT_TRUE(downloads(player.profile.setting).isEmpty());
    EXPECT_EQ(player.platform.documents.read("records/r1.rc"), "mine");
}

} // namespace
} // namespace brix::test
