/*
 * Checks that migrate turns records of two older layouts into the present one, version 2. One test
 * compares single places in the result with expected values, and the other follows all the
 * renumbered achievements. Each passes an old record and a device name straight to migrate, with
 * no player logged in.
 */
#include "profile/Migration.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(Migration, MovesEachOldValueToItsPlace)
{
    // A `diamond` key, even with 0 in it, marks the pool game's record: its tables and score go
    // under `pool` and its A1 becomes A5. Without that key A1 stays A1 and the table goes under
    // `snooker`. `gold` becomes the coins unless `coin` is present, so 300 and 50 give 50. A cue
    // without saved values takes its shop row, and the unknown 999 gets 1 and 1.
    const struct {
        const char* old;
        /// Values by their JSON pointers; null where there must be none.
        const char* expected;
    } cases[] = {
        {"{}", R"({"/v":2, "/dev":"here", "/ads":true, "/level":1, "/coin":0, "/cues":[], "/pool/9/score":0,
                   "/snooker/tables":[], "/archs/A31":0, "/archs/A31_s":1, "/archs/A28":null, "/prevLogin":null})"},
        {R"({"diamond":0, "gold":300, "exp":40, "tables":[3], "totalpot":7, "A1":12, "A1_s":2, "A5":9, "A13":4})",
         R"({"/cash":0, "/coin":300, "/exp":40, "/pool/8/score":40, "/pool/8/tp":7, "/pool/tables":[3],
             "/snooker/tables":[], "/archs/A5":12, "/archs/A5_s":2, "/archs/A7":9, "/archs/A1":0, "/archs/A1_s":1,
             "/archs/A13":4})"},
        {R"({"cash":8, "gold":300, "coin":50, "currentTable":2, "numBreak147":1, "A1":12, "A1_s":3})",
         R"({"/cash":8, "/coin":50, "/snooker/ct":2, "/pool/ct":0, "/snooker/b147":1, "/archs/A1":12,
             "/archs/A1_s":3})"},
        {R"({"vip2":"yes", "vip":"no", "ads":true})", R"({"/vip":[3], "/ads":false})"},
        {R"({"cues":[57, "40", 999], "cue40":{"a":9, "p":8}, "currentCue":40})",
         R"({"/cue57":{"a":7, "p":6}, "/cue40":{"a":9, "p":8}, "/cue999":{"a":1, "p":1}, "/cc":40})"},
        {R"({"device":"there", "wincoin":5, "prevLogin":1700000000000, "superme":1, "trial":"done"})",
         R"({"/dev":"there", "/wc":5, "/prevLogin":1700000000000, "/superme":null, "/trial":null})"},
    };
    for (const auto& test : cases) {
        // The device name is used where the old record has none; a stored "there" is kept.
        const Json record = migrate(Json::parse(test.old), "here");
        const Json expected = Json::parse(test.expected);
        for (const auto& [pointer, value] : expected.items())
            EXPECT_EQ(record.value(Json::json_pointer(pointer), Json()), value)
                << pointer << " of " << test.old;
    }
}

TEST(Migration, GivesEachOfThePoolGamesTwelveAchievementsItsNewNumber)
{
    // The pool game's A1 to A12, in order.
    const int today[] = {5, 3, 4, 6, 7, 20, 21, 24, 14, 15, 17, 18};
    Json old = {{"diamond", 0}};
    // Gives each achievement a value of its own, so a mix-up shows: A3 holds 103 at stage 1 and
    // must arrive as A4. Some new numbers are old ones too. A1 moves to A5 while A5 moves to A7,
    // so renaming in place could overwrite a value not yet moved.
    for (int id = 1; id <= 12; ++id) {
        old["A" + std::to_string(id)] = 100 + id;
        old["A" + std::to_string(id) + "_s"] = 1 + id % 3;
    }
    const Json archs = migrate(old, "here")["archs"];
    for (int id = 1; id <= 12; ++id) {
        const std::string now = "A" + std::to_string(today[id - 1]);
        EXPECT_EQ(archs.value(now, Json()), 100 + id) << "A" << id << " is now " << now;
        EXPECT_EQ(archs.value(now + "_s", Json()), 1 + id % 3) << "A" << id << " is now " << now;
    }
}

} // namespace
} // namespace brix::test
