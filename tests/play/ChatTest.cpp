/*
 * Drives two members through a 9-ball match on one test server and checks what reaches the other
 * side of ready-made clips and recorded voice. Taps and presses go in on one side, and the effect
 * is read from the other side's parts and the list of sounds its speakers played.
 */
#include "driver/Club.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(Chat, AMatchHasFiveClipsOneAtATimeAndDismissingTheMenuCostsNone)
{
    Club club;
    club.startMatch(SimType::Pool9);
    Game& bob = club.bob.game;
    bob.tap("vchat").settle().tap(QPointF(300, 300)).settle();
    EXPECT_FALSE(bob.has("PopUpVChat"));

    for (int left = 5; left > 0; --left) {
        EXPECT_EQ(bob.text("vchat.count"), QString::number(left));
        // The second tap on the clip must not send again: the counter drops by one a round, and
        // Ann's speakers end with five laughs, not ten.
        bob.tap("vchat").runSeconds(0.4).tap("laugh").tap("laugh").runSeconds(0.4);
        EXPECT_FALSE(bob.tap("vchat").has("PopUpVChat"));
        bob.runSeconds(1);
    }
    EXPECT_FALSE(bob.tap("vchat").has("PopUpVChat"));
    EXPECT_LT(bob.part("vchat").opacity(), 1);
    EXPECT_EQ(club.ann.game.platform().speakers().played.filter(QRegularExpression("^laugh[12]$")).size(), 5);
}

TEST(Chat, AVoiceMessageRunsHalfASecondPastTheReleaseAndIsHeardOnlyWithChatOn)
{
    const QString recorderId = "cn.QuillMoth.ext.MP3";
    const auto server = std::make_shared<TestServer>();
    GameSetup setup = memberSetup("Ann", PvpMode::Regular, server);
    setup.prepare = [&](TestPlatform& platform) { platform.extension(recorderId); };
    Member ann(setup);
    Member bob(memberSetup("Bob", PvpMode::Regular, server));
    ann.enter(SimType::Pool9, PvpMode::Regular);
    ann.game.runSeconds(3);
    bob.enter(SimType::Pool9, PvpMode::Regular);
    ann.game.runUntil([&] { return ann.cueist.isMyTurn(); }).runSeconds(1);

    QFile recording(setup.device.disk->filePath("voice.mp3"));
    // Unbuffered, because the file stays open while its name is handed on, and the bytes must be
    // in it by then.
    ASSERT_TRUE(recording.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    recording.write("words");
    ScriptedExtension& recorder = ann.game.platform().extension(recorderId);
    for (const bool listens : {true, false}) {
        bob.game.services().profile.setting.set(Setting::Toggle::Vchat, listens);
        EXPECT_TRUE(ann.game.press("ptt").runSeconds(1).has("PanelMicphone"));
        EXPECT_FALSE(ann.game.release().runSeconds(0.4).has("PanelMicphone"));
        EXPECT_EQ(recorder.calls.back().first, "StartRecord");
        ann.game.runSeconds(0.2);
        EXPECT_EQ(recorder.calls.back().first, "StopRecord");

        emit recorder.status("RECORD_FINISHED", recording.fileName());
        EXPECT_EQ(bob.game.runSeconds(0.2).has("chating"), listens);
        EXPECT_FALSE(bob.game.runSeconds(1).has("chating"));
        // Still 1 after the second round: the message that came while chat was off added nothing
        // to the sounds played.
        EXPECT_EQ(bob.game.platform().speakers().played.count("voice"), 1);
    }
}

} // namespace
} // namespace brix::test
