/*
 * Sends requests straight into BackEnd::handle, without a socket, and checks the status and body
 * that come back. The fixture gives each test a temporary folder, a fresh store and a clock that
 * stands still until the test moves it. Its helpers build signed uploads and match records and
 * unwrap the base64, JSON and zip layers of the answers. Most tests first save some players and
 * then look at what boards, loans, referrals or downloads make of them. The last one kills a
 * process to see what has reached the disk.
 */
#include "server/backend/BackEnd.h"

#include "server/Requests.h"

#include <gmock/gmock.h>
#include <zip.h>

#include <csignal>
#include <fstream>

namespace brix::server::test {
namespace {

using namespace std::string_literals;

// Builds just enough of a PNG for a size check: signature, IHDR header, width and height. Both
// sizes are big-endian with three zero bytes in front, so one char covers sides up to 255, such as
// '\x80' for 128. The s suffix is needed because a plain literal would end at its first zero byte.
std::string pngOfSize(char width, char height)
{
    return "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0"s + width + "\0\0\0"s + height + "pixels";
}

// The number makes records differ, so that a test can tell which one it got back.
json matchRecord(int number)
{
    return {{"type", "pool8"}, {"aclist", {number}}, {"pa", {{"name", "台球"}}}, {"pb", json::object()}};
}

// The token is computed for the same player and device that the form names. It is escaped because
// a base64 plus sign would otherwise be read as a space.
HttpRequest postMatch(const std::string& playerId, const json& record)
{
    return post("/matchrecord.php?playerID=" + playerId, formOf(record) + "&pid=" + playerId + "&d=dev&e=" +
                                                             escaped(wire::integrityToken(playerId, "dev")));
}

std::string firstEntryOf(const std::string& archive)
{
    // libzip neither copies nor frees the buffer here, so the archive has to outlive the handle.
    // zip_discard closes it without trying to write anything back.
    zip_t* zip = zip_open_from_source(zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr), 0,
                                      nullptr);
    zip_file_t* entry = zip_fopen_index(zip, 0, 0);
    // Room for 1024 bytes, cut down to what was read; a longer entry would be truncated.
    std::string text(1024, '\0');
    text.resize(zip_fread(entry, text.data(), text.size()));
    zip_fclose(entry);
    zip_discard(zip);
    return text;
}

class BackEndTest : public testing::Test {
protected:
    int statusOf(const HttpRequest& request) { return backEnd.handle(request).status; }
    std::string textOf(const std::string& target) { return backEnd.handle(get(target)).body; }
    json jsonOf(const std::string& target) { return json::parse(textOf(target)); }
    json recordOf(const std::string& target)
    {
        return json::parse(*fromBase64(jsonOf(target)["data"].get<std::string>()));
    }
    std::string savedBy(const std::string& playerId)
    {
        return *fromBase64(backEnd.handle(download(playerId)).body);
    }

    // The id and stamp replace any in the record. As the stamp is the same for all, a test can
    // save a player again without being refused as older.
    void save(const std::string& playerId, json record = json::object())
    {
        record.update({{"id", playerId}, {"stamp", "1"}});
        ASSERT_EQ(statusOf(upload(playerId, record.dump())), 200);
    }

    // BackEnd is built from the folder, the store and the clock, so it has to stay the last
    // member. The clock reads now through this, and a test moves the time of the server by
    // changing now.
    TemporaryFolder folder;
    Time now{1798291800'000}; // 2026-12-26 13:30:00
    Clock clock = [this] { return now; };
    Store store;
    BackEnd backEnd{store, clock, {.dataFolder = folder.path, .gamePort = 4000}};
};

TEST_F(BackEndTest, TellsAnyEditionTheTimeAndTheWayToTheGameServer)
{
    const auto config =
        post("/app_configV5.php?r=1", formOf({{"appid", "any"}, {"version", "9"}, {"gateway", "X"}}));
    EXPECT_EQ(json::parse(backEnd.handle(config).body),
              json({{"status", "online"}, {"servertime", now.count()}}));
    EXPECT_EQ(statusOf({.method = "HEAD", .target = "/"}), 200);

    // Without a public URL the host is the one the request came to, less its port and the brackets
    // of an IPv6 address. A public URL takes precedence, and with neither the answer is localhost.
    const auto hostFor = [](BackEnd& server, const char* host) {
        return json::parse(server.handle({.target = "/game_setting.php", .host = host}).body)["host"];
    };
    BackEnd published(store, clock, {.publicUrl = "https://brix.example/api"});
    EXPECT_EQ(hostFor(backEnd, "10.0.0.7:8888"), "10.0.0.7");
    EXPECT_EQ(hostFor(backEnd, "[::1]:8888"), "::1");
    EXPECT_EQ(hostFor(published, "10.0.0.7"), "brix.example");
    EXPECT_EQ(jsonOf("/game_setting.php?gid=a&gw=b&t=1"),
              json({{"host", "localhost"}, {"port", 4000}, {"zone", "BRIX"}, {"heartbeat", 3000}}));
}

TEST_F(BackEndTest, SendsTheGameToThePlainPortOrThroughTheProxysTls)
{
    struct Case {
        const char* publicUrl;
        const char* host; ///< Of the request.
        json answer;
    };
    // An http URL lends only its host: port 4000 stays the game port even when the URL names 8888.
    // An https URL also gives the port, 443 if it names none, and a path made by adding /game to
    // its own, so /api becomes /api/game.
    const json plain = {{"zone", "BRIX"}, {"heartbeat", 3000}, {"port", 4000}};
    const json secure = {{"zone", "BRIX"}, {"heartbeat", 3000}, {"port", 443}, {"path", "/game"}};
    const auto with = [](json answer, const json& changes) {
        answer.update(changes);
        return answer;
    };
    const Case cases[] = {
        {"", "10.0.0.7:8888", with(plain, {{"host", "10.0.0.7"}})},
        {"", "[::1]:8888", with(plain, {{"host", "::1"}})},
        {"http://brix.lan:8888", "10.0.0.7", with(plain, {{"host", "brix.lan"}})},
        {"http://brix.lan/api", "10.0.0.7", with(plain, {{"host", "brix.lan"}})},
        {"https://brix.example", "127.0.0.1:8888", with(secure, {{"host", "brix.example"}})},
        {"https://brix.example:8443", "x", with(secure, {{"host", "brix.example"}, {"port", 8443}})},
        {"https://brix.example/api", "x", with(secure, {{"host", "brix.example"}, {"path", "/api/game"}})},
        {"https://brix.example:8443/a/b", "x",
         with(secure, {{"host", "brix.example"}, {"port", 8443}, {"path", "/a/b/game"}})},
        {"https://[2001:db8::1]", "x", with(secure, {{"host", "2001:db8::1"}})},
        {"https://[2001:db8::1]:8443/api", "x",
         with(secure, {{"host", "2001:db8::1"}, {"port", 8443}, {"path", "/api/game"}})},
    };
    for (const Case& each : cases) {
        BackEnd server(store, clock, {.publicUrl = each.publicUrl, .gamePort = 4000});
        const HttpResponse response =
            server.handle({.target = "/game_setting.php?gid=a&gw=b&t=1", .host = each.host});
        EXPECT_EQ(json::parse(response.body), each.answer) << each.publicUrl << " " << each.host;
    }
}

TEST_F(BackEndTest, AnOlderSaveNeverReplacesANewerOne)
{
    EXPECT_EQ(savedBy("ann"), "");
    const std::string newer = R"({"stamp": "1000", "name": "安", "wc": 5})";
    EXPECT_EQ(statusOf(upload("ann", newer)), 200);
    // 999 is less than 1000 as a number but greater as text, so this fails if stamps are ever
    // compared as strings.
    EXPECT_EQ(statusOf(upload("ann", R"({"stamp": "999", "wc": 1})")), 409);
    EXPECT_EQ(savedBy("ann"), newer);
    EXPECT_EQ(recordOf("/snookerdata.php?playerID=ann"), json::parse(newer));
    EXPECT_EQ(jsonOf("/getboard.php?playerID=ann")["tps"][0]["coin"], 5);

    // Two saves can fall into one millisecond.
    EXPECT_EQ(statusOf(upload("ann", R"({"stamp": "1000"})")), 200);
    EXPECT_EQ(savedBy("ann"), R"({"stamp": "1000"})");
}

TEST_F(BackEndTest, TakesATokenWithAnUnescapedPlus)
{
    const HttpRequest request = upload("abc", R"({"stamp": "1"})", "12345678");
    // Makes sure that this device id still yields a token with a plus sign; without one the test
    // would prove nothing.
    ASSERT_THAT(request.target, testing::HasSubstr("+"));
    EXPECT_EQ(statusOf(request), 200);
}

TEST_F(BackEndTest, OnlyThePlayersFirstKeyWritesForThem)
{
    // The first save ties the name to the key it came with. Bob has to exist too, as the referral
    // below names him.
    save("ann");
    save("bob");
    for (const HttpRequest& write :
         {upload("ann", R"({"stamp": "2"})"), post("/iconupload.php?pid=ann", pngOfSize(1, 1)),
          postMatch("ann", matchRecord(1)), get("/referer.php?me=ann&r=bob"),
          get("/feedback.php?gid=g&pid=ann&c=x"), get("/recordsales.php?gid=g&pid=ann&iid=aim&device=d")}) {
        // A different key, no key and a malformed one are tried on the same request.
        for (const std::string& key : {otherKey, ""s, "Bearer abc"s})
            EXPECT_EQ(statusOf(withKey(key, write)), 403) << write.target;
        // The request is still good after three refusals, which shows that they used nothing up:
        // the referral, for one, can succeed only once.
        EXPECT_EQ(backEnd.handle(write).body, "ok") << write.target;
    }
    // The same key in capitals is the same installation.
    EXPECT_EQ(statusOf(withKey("Bearer " + std::string(64, 'A'), upload("ann", R"({"stamp": "3"})"))), 200);
}

TEST_F(BackEndTest, BadRequestsAreRefusedAndChangeNothing)
{
    HttpRequest wrongToken = upload("ann", R"({"stamp": "1"})");
    // The token is well formed but belongs to another device than the form names.
    wrongToken.target = "/datasaver.php?e=" + wire::integrityToken("ann", "another device");
    // 4000 characters are far below the size limit, so this one is refused for its nesting and the
    // 70,000 below for their length.
    const std::string deep = std::string(2000, '[') + std::string(2000, ']');
    const std::vector<std::pair<HttpRequest, int>> cases = {
        {wrongToken, 403},
        {upload("ann", "{"), 400},
        {upload("ann", "[]"), 400},
        {upload("ann", R"({"stamp": "soon"})"), 400},
        {upload("ann", R"({"stamp": "1", "a": )" + deep + "}"), 400},
        {upload("ann", R"({"stamp": "1", "a": ")" + std::string(70'000, 'x') + "\"}"), 413},
        {upload("", R"({"stamp": "1"})"), 400},
        {upload("brix-house-1", R"({"stamp": "1"})"), 400},
        {post("/datasaver.php?e=x", "jsonData=***"), 400},
        {post("/dataloader.php", formOf({{"userid", 7}})), 400},
        {post("/app_configV5.php"), 400},
        {post("/iconupload.php?pid=ann", "GIF89a"), 400},
        {post("/iconupload.php?pid=ann", pngOfSize('\x81', 1)), 400},
        {postMatch("ann", {{"type", "darts"}}), 400},
        {get("/feedback.php?pid=ann"), 400},
        {get("/getboard.php?playerID=%4"), 400},
        {get("/activereport.php?mid=x"), 400},
        {get("/datasaver.php"), 405},
        {get("/snookerdata.php?playerID=" + escaped("' OR 1=1 --")), 404},
        {get("/geticon.php?pid=ann"), 404},
        {get("/flags/../../../etc/passwd"), 404},
        {get("/records/1-000000000000.rc"), 404},
        {get("/brix.sqlite3"), 404},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(statusOf(request), status) << request.target << ' ' << request.body.substr(0, 80);
    // Not even the name is claimed by a refused write. Otherwise a bad request could lock a player
    // out of their own name.
    EXPECT_FALSE(store.isClaimed("ann"));
    EXPECT_EQ(savedBy("ann"), "");
    EXPECT_THAT(store.matchNames(), testing::IsEmpty());
}

TEST_F(BackEndTest, BoardsListTheBestAndRankTheRest)
{
    // Score and level both rise with the number: p1 has 10 and level 1, p105 has 1050 and level
    // 105.
    for (int i = 1; i <= 105; ++i)
        save("p" + std::to_string(i), {{"wc", 10 * i}, {"level", i}});
    // A score of 25 lies between p2 with 20 and p3 with 30. The 103 players from p3 to p105 are
    // ahead, which makes the rank of ann 104, beyond the 100 entries that the board lists.
    save("ann", json::parse(R"({"name": "Ann", "country": "GB", "level": 200, "vip": [2], "wc": 25,
        "snooker": {"b147": 3, "bb": 147}, "pool": {"8": {"bb": 4}, "9": {"bb": 0}}})"));
    // Fields of the wrong type and extreme numbers are accepted when saved, so the boards have to
    // cope with them: the name is a number, vip an object and snooker an array.
    save("odd",
         json::parse(R"({"name": 7, "wc": -1e300, "vip": {}, "snooker": [], "pool": {"9": {"bb": 1e300}}})"));

    const json boards = jsonOf("/getboard.php?v=2&playerID=ann");
    EXPECT_EQ(boards["tps"].size(), 100U);
    EXPECT_EQ(boards["tps"][0]["id"], "p105");
    // The coin field carries the score of its own board: here the 3 of b147, not the 147 of bb.
    EXPECT_EQ(boards["tps_snooker"][0],
              json({{"id", "ann"}, {"n", "Ann"}, {"l", 200}, {"coin", 3}, {"c", "GB"}}));
    EXPECT_EQ(boards["tps_pool8"][0]["coin"], 4);
    EXPECT_EQ(boards["tps_pool9"][0]["id"], "odd");
    EXPECT_EQ(
        json({boards["myrank"], boards["myrank_snooker"], boards["myrank_pool8"], boards["myrank_pool9"]}),
        json({104, 1, 1, 101}));
    EXPECT_EQ(jsonOf("/getboard.php?playerID=p3")["myrank_snooker"], 4);
    // A player without a save has rank 0.
    EXPECT_EQ(jsonOf("/getboard.php?playerID=nobody")["myrank"], 0);

    const json famous = jsonOf("/getfamesplayer.php")["players"];
    EXPECT_EQ(famous.size(), 40U);
    EXPECT_EQ(famous[0], json({{"id", "ann"}, {"name", "Ann"}, {"level", 200}, {"vip", {2}}}));
    // Sorted by level, ann with 200 comes first and p105 second, so the fortieth and last is p67.
    EXPECT_EQ(famous[39]["level"], 67);
}

TEST_F(BackEndTest, RobotsBorrowFromHousePlayersUntilThereIsSomebodyElse)
{
    // Draws at random, and 100 times so that all of the twelve house players can be expected to
    // turn up.
    const auto lenders = [&] {
        std::set<std::string> ids;
        for (int i = 0; i < 100; ++i)
            ids.insert(recordOf("/randomplayer.php?except=ann")["id"].get<std::string>());
        return ids;
    };
    save("ann");
    const std::set<std::string> house = lenders();
    EXPECT_EQ(house.size(), 12U);
    const json card = recordOf("/snookerdata.php?playerID=" + *house.begin());
    EXPECT_EQ(card["v"], 2);
    EXPECT_EQ(card["archs"].size(), 60U);
    // House players lend their records but do not appear on a board.
    EXPECT_EQ(jsonOf("/getboard.php?playerID=ann")["tps"].size(), 1U);

    // With other players saved, the house players drop out, and ann stays excluded as the request
    // asks.
    save("bob");
    save("cy");
    EXPECT_THAT(lenders(), testing::ElementsAre("bob", "cy"));
}

TEST_F(BackEndTest, PublishesTheLatestThirtyMatchesZipped)
{
    // The clock moves a second after each match, so match 1 is stamped 13:30:00 and match 31
    // 13:30:30. The stamp is part of the file name, and the newest comes first in the list.
    for (int number = 1; number <= 31; ++number, now += std::chrono::seconds(1))
        ASSERT_EQ(statusOf(postMatch("ann", matchRecord(number))), 200);
    const json records = jsonOf("/getmatchrecord.php?v=2&t=1")["records"];
    EXPECT_EQ(records.size(), 30U);
    EXPECT_EQ(records[0], "http://localhost/records/31-261226133030.rc");
    EXPECT_EQ(json::parse(*fromBase64(firstEntryOf(textOf("/records/31-261226133030.rc")))), matchRecord(31));
    // The thirty-first match pushes out the first, whose file is then gone as well.
    EXPECT_EQ(statusOf(get("/records/1-261226133000.rc")), 404);
}

TEST_F(BackEndTest, AReferralCountsOnceAndOnlyForAnotherPlayer)
{
    for (const char* player : {"ann", "bob", "cy"})
        save(player);
    std::vector<std::string> answers;
    // In turn: oneself, an unknown player, a house player, the first valid referrer, the same one
    // again, and another one after ann has already been referred.
    for (const char* referrer : {"ann", "nobody", "brix-house-1", "bob", "bob", "cy"})
        answers.push_back(textOf("/referer.php?me=ann&r="s + referrer));
    EXPECT_THAT(answers, testing::ElementsAre("error", "error", "error", "ok", "error", "error"));
}

TEST_F(BackEndTest, JudgesNicknamesByCharacters)
{
    // The limit is 20 characters, not bytes: the Chinese name passes with 60 bytes, while 21
    // digits fail.
    for (const char* good :
         {"A", "a&b=c #+", "12345678901234567890", "台球台球台球台球台球台球台球台球台球台球"})
        EXPECT_EQ(textOf("/validate_input.php?input=" + escaped(good)), "ok") << good;
    // Refused are empty and blank names, also with a wide space, control characters such as
    // U+0085, and bytes that are not UTF-8.
    for (const char* bad : {"", "  ", "\u3000", "123456789012345678901", "a\nb", "a\u0085", "\xff"})
        EXPECT_EQ(textOf("/validate_input.php?input=" + escaped(bad)), "error") << bad;
}

TEST_F(BackEndTest, ServesPhotosFlagsAndTheOperatorsFiles)
{
    // A side of 128 is accepted here, and 129 is refused among the bad requests.
    backEnd.handle(post("/iconupload.php?pid=ann&gid=app", pngOfSize('\x80', 85)));
    EXPECT_EQ(textOf("/geticon.php?pid=ann&gid=app"), pngOfSize('\x80', 85));
    EXPECT_TRUE(textOf("/flags/GB.png").starts_with("\x89PNG"));
    EXPECT_EQ(textOf("/playlist2.php"), R"({"list":[]})");
    EXPECT_EQ(textOf("/activereport.php?mid=0"), R"({"list":[]})");

    // These files appear after the server has already answered without them, so they have to be
    // looked up on request. Carriage returns and blank lines are not part of the list.
    std::ofstream(folder.path / "playlist.txt") << "http://a/1.mp3\r\n\nhttp://a/2.mp3\n";
    std::ofstream(folder.path / "messages.json")
        << R"([{"id": 3, "cn": "", "en": ""}, {"id": 1, "cn": "", "en": ""}, {"id": 2, "cn": "好", "en": "Hi"}])";
    EXPECT_EQ(textOf("/playlist2.php"), R"({"list":["http://a/1.mp3","http://a/2.mp3"]})");
    // Only messages after id 1 are wanted, in the order of their ids, with both texts in base64:
    // "Hi" becomes SGk=.
    EXPECT_EQ(jsonOf("/activereport.php?pid=ann&mid=1")["list"],
              json::parse(R"([{"id": 2, "cn": "5aW9", "en": "SGk="}, {"id": 3, "cn": "", "en": ""}])"));
}

TEST_F(BackEndTest, WhatWasAnsweredSurvivesAKill)
{
    const std::string file = folder.path / "store";
    // Runs in the child process of the death test. SIGKILL leaves no chance for destructors or a
    // flush, so whatever is found afterwards was on disk before its answer was given.
    const auto writeAndDie = [&] {
        Store doomed(file);
        BackEnd server(doomed, clock);
        server.handle(upload("ann", R"({"stamp": "1"})"));
        server.handle(get("/feedback.php?gid=g&pid=ann&c=" + escaped("1+1 & 好")));
        server.handle(get("/recordsales.php?gid=g&pid=ann&iid=cue%3AOak&v=2&device=d"));
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(Store(file).record("ann"), R"({"stamp": "1"})");
    Database database(file);
    // Both tables hold one row, so joining them without a condition gives one row with both texts.
    Rows reports = database.query("SELECT text, item FROM feedback, sales");
    ASSERT_TRUE(reports.next());
    EXPECT_EQ(reports.text(0) + '/' + reports.text(1), "1+1 & 好/cue:Oak");
}

} // namespace
} // namespace brix::server::test
