/*
 * Opens the top matches list and the hall of fame in a simulated game and checks what their cards,
 * dots and sliders show. A test scripts an answer for a request path, stores records beforehand or
 * lets the in-memory server reply, then taps its way in from the menu. Scripts have to be in place
 * before the tap that opens a list, because opening it may send the request. Cards are numbered by
 * their place on the page, so card1 names a different entry after paging.
 */
#include "driver/Game.h"
#include "play/match/MatchRecord.h"
#include "server/backend/Uploads.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

constexpr auto famePath = "/getfamesplayer.php";
constexpr auto topMatchesPath = "/getmatchrecord.php";
constexpr auto fetchFailed = "The list could not be fetched.";

Json matchAgainst(const QString& opponent)
{
    return MatchRecord{.type = SimType::Pool9,
                       .meWin = true,
                       .pa = {{"id", "A"}, {"name", "Mei Lin"}},
                       .pb = {{"id", "B"}, {"name", opponent}}}
        .toJson();
}

QByteArray zipped(const Json& record)
{
    return QByteArray::fromStdString(server::zipMatchRecord(record));
}

// Drags 100 units to the left, which asks the list for its next page, and waits until the movement
// has ended.
Game& swipeLeft(Game& game)
{
    return game.drag({700, 620}, {600, 620}).settle();
}

TEST(TopMatches, APostedMatchComesBackThroughTheServerAndPlays)
{
    // No answer is scripted here, so the record travels through the real back end in both
    // directions.
    Game game;
    EXPECT_TRUE(game.tap("btnMatches").settle().shows("No top matches yet"));
    EXPECT_FALSE(game.has("ind.lit"));

    game.services().online.backEnd.saveMatchRecord(toJsonText(matchAgainst("Oliver")));
    game.tap("btnClose").settle().tap("btnMatches").settle();
    EXPECT_EQ(game.text("card1.nb"), "Oliver");
    EXPECT_FALSE(game.shows("No top matches yet"));

    game.tap("btnClose").settle().tap("btnMatches").settle();
    EXPECT_TRUE(game.has("card1"));
    // Three openings make two requests: the first brought back nothing, so the second asked again,
    // and the third was served from what the second had fetched.
    EXPECT_EQ(game.platform().network().requestsFor(topMatchesPath).size(), 2U);

    game.tap("card1.playBtn").settle();
    EXPECT_FALSE(game.has("MatchesView") || game.has("MainMenu"));
    EXPECT_TRUE(game.has("TableView"));
    EXPECT_TRUE(game.shows("Oliver"));
}

TEST(TopMatches, ANewMatchInAFullStoreDisplacesTheOldest)
{
    Game game;
    Setting& setting = game.services().profile.setting;
    Json addresses;
    // The store is filled with ages 1 to maxRemoteRecords, while age 0 is left for the server to
    // deliver. The number in the path falls by one with each step of age, so the highest number
    // marks the newest record.
    for (int age = 0; age <= Setting::maxRemoteRecords; ++age) {
        const QString path = QString("/%1.rc").arg(260301120059 - age);
        const Json record = matchAgainst(QString("Age %1").arg(age));
        if (age > 0)
            setting.saveRemoteRecord(path, toJsonText(record).toBase64());
        // The oldest record is held but not listed, so it cannot come back by being fetched again
        // once it has been displaced.
        if (age < Setting::maxRemoteRecords)
            addresses.push_back(QString(TestPlatform::backEndRoot + path));
        game.platform().network().answer(path, zipped(record));
    }
    game.platform().network().answer(topMatchesPath, toJsonText({{"records", addresses}}));

    EXPECT_EQ(game.tap("btnMatches").settle().text("card1.nb"), "Age 0");
    EXPECT_EQ(game.text("card2.nb"), "Age 1");
}

TEST(TopMatches, DamagedAndEnormousArchivesAreSkipped)
{
    Json enormous = matchAgainst("Enormous");
    // Four mebibytes of spaces pack into a small archive, so the size shows itself only on
    // unpacking.
    enormous["padding"] = std::string(4 << 20, ' ');
    const std::pair<QString, QByteArray> archives[] = {
        {"/a260301120000.rc", "no archive"},
        {"/b260302120000.rc", zipped(matchAgainst("Cut short")).chopped(30)},
        {"/c260303120000.rc", zipped(enormous)},
        {"/d260304120000.rc", zipped(matchAgainst("Sound"))},
    };
    Game game;
    // Entries that are no web address come first and must not stop the rest of the list from being
    // read.
    Json addresses = {42, nullptr, "file:///etc/passwd"};
    for (const auto& [path, bytes] : archives) {
        game.platform().network().answer(path, bytes);
        addresses.push_back(QString(TestPlatform::backEndRoot + path));
    }
    game.platform().network().answer(topMatchesPath, toJsonText({{"records", addresses}}));

    EXPECT_EQ(game.tap("btnMatches").settle().text("card1.nb"), "Sound");
    // The sound archive comes last, so a single card shows that the ones before it were passed
    // over and did not end the loading.
    EXPECT_FALSE(game.has("card2"));
}

TEST(TopMatches, AFailedRequestShowsWhatIsAlreadyHeld)
{
    Game game;
    game.services().profile.setting.saveRemoteRecord("a260301120000.rc",
                                                     toJsonText(matchAgainst("Oliver")).toBase64());
    // The record was stored before the connection went, so the list has something to show beside
    // the notice.
    game.server().backEndReachable = false;
    game.tap("btnMatches").runUntil([&] { return game.shows(fetchFailed); });
    EXPECT_EQ(game.text("card1.nb"), "Oliver");
    EXPECT_FALSE(game.has("Loading"));
}

TEST(HallOfFame, PagesThroughTheUsableEntriesAndAsksOnlyOnce)
{
    // Two entries that are not objects precede nine usable ones. A page holds eight cards, so the
    // second page has Player 9 alone.
    Json players = {nullptr, "nobody"};
    for (int rank = 1; rank <= 9; ++rank)
        players.push_back({{"name", QString("Player %1").arg(rank)}, {"level", Json::object()}});
    Game game;
    game.platform().network().answer(famePath, toJsonText({{"players", players}}));

    EXPECT_EQ(game.tap("hof").settle().text("card8.pname"), "Player 8");
    EXPECT_FALSE(game.has("sliderL"));
    // The second swipe finds no further page and must leave the list where it is.
    EXPECT_EQ(swipeLeft(swipeLeft(game)).text("card1.pname"), "Player 9");
    EXPECT_FALSE(game.has("card2") || game.has("sliderR"));
    EXPECT_TRUE(game.has("i2.lit") && !game.has("i1.lit"));

    // Reopening starts at the first page again but uses the answer already held.
    EXPECT_EQ(game.tap("btnClose").settle().tap("hof").settle().text("card1.pname"), "Player 1");
    EXPECT_EQ(game.platform().network().requestsFor(famePath).size(), 1U);
}

TEST(HallOfFame, MarksTheVipsAndItsFiveDotsCountThePagesRound)
{
    // The four values take turns along the ranks. The second and fourth mark a VIP, which puts the
    // icon on the even cards.
    const Json vips[] = {Json::array(), {3}, "", "1"};
    Json players = Json::array();
    for (int rank = 1; rank <= 41; ++rank)
        players.push_back({{"name", QString("Player %1").arg(rank)}, {"vip", vips[(rank - 1) % 4]}});
    Game game;
    game.platform().network().answer(famePath, toJsonText({{"players", players}}));
    game.tap("hof").settle();
    for (int card = 1; card <= 4; ++card)
        EXPECT_EQ(game.has(QString("card%1.iconVip").arg(card)), card % 2 == 0) << card;

    for (int page = 1; page <= 6; ++page) {
        // With eight to a page, 41 players fill six pages, one more than there are dots. Page 6
        // gives (6 - 1) % 5 + 1 = 1, so the first dot lights again.
        for (int dot = 1; dot <= 5; ++dot)
            EXPECT_EQ(game.has(QString("i%1.lit").arg(dot)), dot == (page - 1) % 5 + 1) << page << ' ' << dot;
        if (page < 6)
            game.tap("sliderR").settle();
    }
    EXPECT_EQ(game.text("card1.pname"), "Player 41");
}

TEST(HallOfFame, KeepsNoMoreThanTwoHundredPlayersFromAnyAnswer)
{
    Json players = Json::array();
    for (int rank = 1; rank <= 250; ++rank)
        players.push_back({{"name", QString("Player %1").arg(rank)}});
    Game game;
    game.platform().network().answer(famePath, toJsonText({{"players", players}}));
    game.tap("hof").settle();
    // Two hundred players make 25 pages, so 24 taps lead to the last one, where card 8 is number
    // 200.
    for (int page = 1; page < 25; ++page)
        game.tap("sliderR").settle();
    EXPECT_EQ(game.text("card8.pname"), "Player 200");
    EXPECT_FALSE(game.has("sliderR"));
}

TEST(HallOfFame, AnAnswerWithoutAListEndsTheWaitWithANotice)
{
    Game game;
    // The answer is valid JSON whose list is a number, so parsing succeeds and the check of its
    // type has to catch it.
    game.platform().network().answer(famePath, R"({"players": 7})");
    game.tap("hof").runUntil([&] { return game.shows(fetchFailed); });
    EXPECT_TRUE(game.settle().tap("btnClose").settle().has("MainMenu"));
}

} // namespace
} // namespace brix::test
