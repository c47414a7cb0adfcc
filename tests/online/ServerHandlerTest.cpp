/*
 * Drives the client of the back end and looks both at the requests it sends and at what it makes
 * of the answers. A call puts a request into the scripted network, and its answer reaches the
 * callback while the platform runs its frames or its clock is ticked. Most tests script the
 * answers themselves; the last one passes the requests on to the test server instead. Files and
 * timers belong to the simulated platform, but writing a flag to the disk takes real time.
 */
#include "online/OnlineGame.h"
#include "sdk/Pictures.h"

#include <QDeadlineTimer>
#include <QThread>

namespace brix::test {
namespace {

/// Whether the file is there within a second: flags are written to the disk away from the frame.
bool comesToDisk(const Folder& folder, const QString& name)
{
    // Sleeps in real time, since ticking the simulated clock would not hurry another thread. The
    // file is looked for once more after the deadline, so one that came at the last moment still
    // counts.
    for (const QDeadlineTimer deadline(1000); !folder.exists(name) && !deadline.hasExpired();)
        QThread::msleep(1);
    return folder.exists(name);
}

struct BackEndClient : testing::Test {
    // The frame at the end lets the requests of the activation be answered, so they do not mix
    // with those of the test.
    void activate()
    {
        network.answer("/", "");
        backEnd.ActivateOnce("player-001");
        game.platform.runFrames();
    }

    // Gives what follows the first question mark, still percent-encoded, so that the tests can
    // check the escaping too.
    QStringList queriesFor(const QString& path)
    {
        QStringList queries;
        for (const HttpRequest& request : network.requestsFor(path))
            queries << request.url.section('?', 1);
        return queries;
    }

    // The manufacturer matters to recordSales(), which sends nothing under "Linux", and the appId
    // turns up as the start of `gid`.
    OnlineGame game{{.manufacturer = "Android", .appId = "app"}};
    ScriptedHttp& network = game.platform.network();
    ServerHandler& backEnd = game.online.backEnd;
};

TEST(GameSettings, AnAnswerReplacesOnlyWhatItSoundlyGives)
{
    // Each field is judged by itself. A port may be a number or a text; a list as host, a port
    // above 65,535, an empty zone, a heartbeat of 0 and a path without its leading slash each
    // leave the default in place, as does an answer that is no JSON.
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"host": "h", "port": "7", "zone": "Z", "heartbeat": 500, "path": "/game"})", "h 7 Z 500 /game"},
        {R"({"port": 7})", "brix.test 7 BRIX 3000 /"},
        {R"({"host": [], "port": 70000, "zone": "", "heartbeat": 0, "path": "game"})",
         "brix.test 9933 BRIX 3000 /"},
        {"<html>", "brix.test 9933 BRIX 3000 /"},
    };
    for (const auto& [answer, expected] : cases) {
        OnlineGame game;
        game.platform.network().answer("/game_setting.php", answer);
        game.online.backEnd.ActivateOnce("player-001");
        // The second activation must send nothing more, even under another id: one request for the
        // settings is counted below.
        game.online.backEnd.ActivateOnce("player-002");
        game.platform.runFrames();
        // The names are bound by position, so they have to follow the order in which the struct
        // declares its fields.
        const auto& [host, port, zone, heartbeat, path] = game.online.backEnd.gameServer();
        EXPECT_EQ(QString("%1 %2 %3 %4 %5").arg(host).arg(port).arg(zone).arg(heartbeat).arg(path), expected);
        EXPECT_EQ(game.platform.network().requestsFor("/game_setting.php").size(), 1);
    }
}

TEST_F(BackEndClient, ReportsOnceAMinuteWhileActiveAndQueuesEachMessageOnce)
{
    // Of the three entries one can be queued: 7 is no object, and the last repeats id 4 without
    // any text. The texts travel as Base64 and come out as the two languages checked below.
    network.answer("/activereport.php", R"({"list": [{"id": 4, "en": "SGk=", "cn": "5aW9"}, 7, {"id": 4}]})");
    Clock& clock = game.platform.clock;
    network.answer("/", "");
    backEnd.ActivateOnce("player-001");
    // A full minute is not enough; the report goes out with the millisecond after it, hence the
    // time 60001 in the first query.
    clock.tick(60'000);
    EXPECT_THAT(queriesFor("/activereport.php"), IsEmpty());
    clock.tick(1);

    // Zero is a real message id: the second report carries "mid=0", whereas the first, sent before
    // any was set, has no `mid` at all.
    game.messageId = 0;
    game.platform.lifecycle.setActive(false);
    // More than a minute passes in the background without a report. The overdue one follows on the
    // first tick after the return, at 60,001 + 70,000 + 1 = 130,002 ms, and the tick after that
    // adds no other.
    clock.tick(70'000);
    game.platform.lifecycle.setActive(true);
    clock.tick(1);
    clock.tick(1);
    const QString start = "gid=app%28APPStore%29" + game.moth.AppVersionLable() + "&pid=player-001&t=";
    EXPECT_THAT(queriesFor("/activereport.php"), ElementsAre(start + "60001", start + "130002&mid=0"));
    // Both reports were answered with the same list, yet the message is queued once.
    ASSERT_EQ(backEnd.msgList.size(), 1);
    EXPECT_EQ(backEnd.msgList[0].text, Text("Hi", "好"));
}

TEST_F(BackEndClient, AnUnreachableBackEndShowsTheIconAndSilencesReportsUntilTheNetworkChanges)
{
    std::vector<bool> icon;
    QObject::connect(&backEnd, &ServerHandler::networkLost, [&](bool lost) { icon.push_back(lost); });
    backEnd.ActivateOnce("player-001");
    game.platform.clock.tick(61'000);
    backEnd.recordSales("aim");
    // Two requests went unanswered, but the loss is told a single time.
    EXPECT_THAT(icon, ElementsAre(true));
    EXPECT_EQ(network.requests.size(), 2);

    network.answer("/", "");
    // The change of network is what sets the client going again; an answer being available is not
    // enough, as it has stopped asking.
    emit game.platform.lifecycle.networkChanged();
    game.platform.runFrames();
    backEnd.recordSales("cue:Oak");
    EXPECT_THAT(icon, ElementsAre(true, false, true)); // The game server is still away.
    EXPECT_EQ(queriesFor("/activereport.php").size(), 1);
    EXPECT_THAT(queriesFor("/recordsales.php"),
                ElementsAre("gid=app%28APPStore%29&pid=player-001&iid=cue%3AOak&v=2&device=TEST-DEVICE-1"));

    // The sale goes unreported on this system, so the count stays at the one request from before.
    game.platform.system.manufacturer = "Linux";
    backEnd.recordSales("aim");
    EXPECT_EQ(queriesFor("/recordsales.php").size(), 1);
}

TEST_F(BackEndClient, WithoutAnAnswerANicknameStandsAndNothingElseDoes)
{
    activate();
    // The answer is well-formed and its data can be decoded, but it holds a list where a player's
    // record is wanted, so it must be treated like no answer.
    network.answer("/snookerdata.php", R"({"data": "WzFd"})");
    std::vector<bool> verdicts;
    // The cast lets one function take both kinds of result, a plain bool and an optional record.
    const auto keep = [&](const auto& verdict) { verdicts.push_back(static_cast<bool>(verdict)); };
    backEnd.validateNick("a&b=c #+好", &game, keep);
    backEnd.verifyReferer("friend", &game, keep);
    backEnd.getRandomPlayer(&game, keep);
    backEnd.getPlayerData("a list, not a record", &game, keep);
    game.platform.runFrames();
    // The nickname passes although nobody confirmed it, so that a silent back end does not hold up
    // the player; a referer or a record needs a real answer.
    EXPECT_THAT(verdicts, ElementsAre(true, false, false, false));
    // Unescaped, the & and = would split the nickname into further parameters, # would end the
    // query, and + could be read as a space.
    EXPECT_THAT(queriesFor("/validate_input.php"), ElementsAre("input=a%26b%3Dc%20%23%2B%E5%A5%BD"));
}

TEST_F(BackEndClient, AFlagIsFetchedOnceAndAStrangeCodeNamesNoOtherFile)
{
    QImage flag(4, 3, QImage::Format_RGB32);
    flag.fill(Qt::red);
    network.answer("/flags/GB.png", encodePng(flag));
    network.answer("/flags/US.png", "no picture");
    int shown = 0;
    // The code is put in upper case for the request but names the file on the disk as it was
    // given. The last two are no country codes and lead to the US flag instead.
    for (const char* code : {"gb", "gb", "../x", ""}) {
        backEnd.getCountryFlag(code, &game, [&](const QImage& picture) { shown += picture == flag; });
        game.platform.runFrames(3); // Read, fetched, decoded.
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(network.requestsFor("/flags/GB.png").size(), 1);
    // What came for this flag is no picture, so nothing was stored and the second strange code had
    // to ask again.
    EXPECT_EQ(network.requestsFor("/flags/US.png").size(), 2);
    EXPECT_TRUE(comesToDisk(game.platform.documents, "flags/gb.png"));
    EXPECT_FALSE(game.platform.documents.exists("flags/US.png"));
}

TEST_F(BackEndClient, FlagsAskedForAtOnceAreDecodedOneAFrame)
{
    QImage flag(4, 3, QImage::Format_RGB32);
    flag.fill(Qt::blue);
    const QStringList codes{"FR", "DE", "IT", "ES"};
    for (const QString& code : codes)
        network.answer("/flags/" + code + ".png", encodePng(flag));
    // One is on the disk already, for one that is no longer wanted.
    game.platform.documents.write("flags/DE.png", encodePng(flag));
    // This owner is destroyed after its request but before any frame has run, so its callback must
    // not be called, although its flag is the first at hand.
    auto gone = std::make_unique<QObject>();
    int shown = 0;
    for (const QString& code : codes) {
        const QObject* context = code == "DE" ? gone.get() : static_cast<QObject*>(&game);
        backEnd.getCountryFlag(code, context, [&](const QImage&) { ++shown; });
    }
    gone.reset();
    // Holds the most flags shown within one frame. Three in all but one at a time means that the
    // work of decoding is spread out and does not make a frame late.
    int mostInAFrame = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const int before = shown;
        game.platform.runFrames();
        mostInAFrame = std::max(mostInAFrame, shown - before);
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(mostInAFrame, 1);
    EXPECT_TRUE(comesToDisk(game.platform.documents, "flags/IT.png"));
}

TEST_F(BackEndClient, TheRealBackEndUnderstandsEveryRequest)
{
    TestServer server;
    server.join(game.platform);
    std::map<QString, int> statuses;
    // The handler that asks the server is copied into `ask` before the new one takes its place, so
    // the wrapper calls the former and not itself. The status is kept by path: a path asked twice
    // counts once, with its last status.
    network.otherwise = [&, ask = network.otherwise](const HttpRequest& request) {
        const auto response = ask(request);
        statuses[QUrl(request.url).path()] = response->status;
        return response;
    };
    backEnd.ActivateOnce("player-001");
    // Takes the clock past the first minute, so that the activity report is among the requests.
    game.platform.clock.tick(61'000);

    Json matches;
    std::optional<Json> stranger;
    // Starts as true so that the check fails if no answer comes, and not just if the blank is
    // accepted.
    bool blankAccepted = true;
    backEnd.sendFeedback("More tables & cues");
    backEnd.recordSales("aim");
    // Saved before the records are asked for, as the single record expected below is this one.
    backEnd.saveMatchRecord(R"({"type": "pool8", "aclist": [], "pa": {}, "pb": {}})");
    backEnd.getMatchRecord(&game, [&](const QByteArray& text) { matches = parseJson(text); });
    backEnd.getRandomPlayer(&game, [&](const std::optional<Json>& record) { stranger = record; });
    backEnd.validateNick(" ", &game, [&](bool accepted) { blankAccepted = accepted; });
    backEnd.verifyReferer("nobody", &game, [](bool) {});
    backEnd.getBoard(&game, {});
    backEnd.getFamesPlayer(&game, {});
    server.runFrames();

    EXPECT_THAT(statuses, testing::AllOf(testing::SizeIs(12), testing::Each(testing::Pair(testing::_, 200))));
    EXPECT_EQ(memberOf(matches, "records").size(), 1);
    EXPECT_TRUE(stranger && stranger->contains("id"));
    EXPECT_FALSE(blankAccepted);
}

} // namespace
} // namespace brix::test
