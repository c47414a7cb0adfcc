/*
 * Checks the achievement list and the leaderboards, both what they show and what they exchange
 * with the server. Achievement values are set straight in the profile, while boards come either
 * from records that several games posted to one shared server or from a canned answer given to the
 * test network. Since a fetched board is kept in memory, a test that wants a new request must
 * first make the kept one old.
 */
#include "driver/Game.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

constexpr auto boardPath = "/getboard.php";

TEST(AchievementList, ReachedStagesAreClaimedOneByOneAndPostedOnLeaving)
{
    Game game({.record = {{"coin", 0}}});
    ArchManager& archs = game.services().profile.archs;
    // Index 4 in the list is row a5 on screen, as rows count from 1.
    archs.setArchByValue(ACH_IDLIST[4], 9);
    // Progress is capped at the goal of the current stage, so a value of 9 reads 5/5 until that
    // stage is claimed.
    EXPECT_EQ(game.tap("btnArch").settle().text("a5.prog"), "5/5");
    EXPECT_EQ(game.tap("a5.opbtn").text("a5.desc"), "Finish training courses: 9");
    // The first tap claims the stage at 9; the second finds 9 of 12 and must pay nothing.
    EXPECT_EQ(game.tap("a5.opbtn").tap("a5.opbtn").text("a5.prog"), "9/12");
    EXPECT_EQ(game.record().coin(), 1500);

    archs.setArchByValue(ACH_IDLIST[4], 12);
    // Turning the page away and back makes the row show the value set behind its back.
    game.tap("sliderR").settle().tap("sliderL").settle();
    EXPECT_EQ(game.tap("a5.opbtn").tap("a5.opbtn").text("a5.desc"), "All Completed!");
    EXPECT_FALSE(game.has("a5.progbar"));

    int posted = 0;
    // Closing the list is what posts the record. The server's copy is then fetched directly;
    // without one, the count stays 0.
    game.tap("btnClose")
        .settle()
        .services()
        .online.backEnd.getPlayerData(
            game.record().playerID(), &game.services().confirm,
            [&](const std::optional<Json>& record) { posted = intAt(record.value_or(Json()), "coin"); });
    game.settle();
    EXPECT_EQ(posted, 4500);
}

TEST(AchievementList, OnlyARealSwipeTurnsThePageAndNotPastTheEnds)
{
    Game game;
    const auto pageAfter = [&](double travel) {
        return game.drag({568, 300}, {568 + travel, 300}).settle().text("PopUpArch.page");
    };
    game.tap("btnArch").settle();
    // A swipe to the right is long enough here, but there is no page before the first.
    EXPECT_EQ(pageAfter(60), "1 / 6");
    EXPECT_EQ(pageAfter(-30), "1 / 6");
    // The repeated 6 is the swipe that would go past the last page.
    for (const int page : {2, 3, 4, 5, 6, 6})
        EXPECT_EQ(pageAfter(-45), QString("%1 / 6").arg(page));
}

TEST(Leaderboards, PlayersAreRankedByWhatTheyPostedAndTheAnswerIsKept)
{
    const GameSetup me{.record = {{"wc", 500}, {"snooker", {{"b147", 2}}}}};
    Game game(me);
    Game rival(
        {.device = {.address = "rival"}, .record = {{"wc", 900}}, .name = "Oliver", .server = me.server});
    // The boards rank posted records, so both players must submit before the board is opened.
    for (Game* player : {&rival, &game}) {
        player->record().setDC();
        player->record().submitData();
    }

    EXPECT_EQ(game.settle().tap("btnTop").settle().text("row0.n"), "Oliver");
    EXPECT_EQ(game.text("row0.coin"), "900");
    EXPECT_EQ(game.text("myrank.br"), "#2");
    EXPECT_EQ(game.tap("tabSnooker").text("row0.n"), "Mei Lin");
    EXPECT_EQ(game.text("myrank.coin"), "2");

    EXPECT_EQ(game.tap("btnClose").settle().tap("btnTop").settle().text("row0.n"), "Oliver");
    // Closing and reopening used the kept answer, hence one request in total.
    EXPECT_EQ(game.platform().network().requestsFor(boardPath).size(), 1U);
}

TEST(Leaderboards, AHostileAnswerShowsWhatIsUsable)
{
    // Usable entries are mixed with a bare number, and values have wrong types or absurd sizes.
    Json entries = {{{"n", ""}, {"l", -5}, {"coin", 1e300}, {"c", "../../x"}}, 7, {{"n", "<b>Bold</b>"}}};
    for (int more = 0; more < 5000; ++more)
        entries.push_back({{"id", Json::array()}, {"n", std::string(100, 'W')}, {"l", 2'000'000'000}});
    Game game;
    game.platform().network().answer(
        boardPath, toJsonText({{"tps", entries}, {"tps_snooker", {{"n", "x"}}}, {"myrank", "first"}}));

    EXPECT_EQ(game.tap("btnTop").settle().text("row0.n"), "???");
    EXPECT_EQ(game.text("row1.n"), "<b>Bold</b>");
    // The bare number gets no row but still takes up a rank. The rows therefore read #1, #3, #4.
    EXPECT_EQ(game.text("row2.br"), "#4");
    EXPECT_EQ(game.text("myrank.br"), "#0");
    // Of more than 5000 entries, only rows near the visible part exist; row7 appears after
    // scrolling.
    EXPECT_FALSE(game.has("row7"));

    game.drag(game.centreOf("row4.n"), game.centreOf("tabSnooker")).settle();
    EXPECT_TRUE(game.has("row7"));
    EXPECT_TRUE(game.tap("tabSnooker").shows("Nobody is on this board yet."));
}

TEST(Leaderboards, WithoutAnAnswerAnOlderBoardIsOneTapAway)
{
    Game game;
    const auto reopenWith = [&](const QByteArray& answer) -> Game& {
        // Makes the kept board one millisecond too old to count as fresh, so that reopening asks
        // the server again.
        game.services().memory.board.fetchedAt -= FetchedAnswer::freshMs + 1;
        game.platform().network().answer(boardPath, answer);
        return game.tap("btnClose").settle().tap("btnTop").settle();
    };
    game.platform().network().answer(boardPath, "<html>");
    EXPECT_TRUE(game.tap("btnTop").settle().tap("tabPool8").shows("could not be fetched"));
    EXPECT_FALSE(game.has("myrank.br"));

    EXPECT_TRUE(reopenWith(R"({"tps": [{"n": "Oliver"}]})").has("row0"));
    EXPECT_TRUE(reopenWith("<html>").has("row0"));
    // After an empty answer the popup opens without rows, and the tap on "tabCoin" brings the kept
    // board back.
    EXPECT_FALSE(reopenWith("").has("row0"));
    EXPECT_EQ(game.tap("tabCoin").text("row0.n"), "Oliver");
}

} // namespace
} // namespace brix::test
