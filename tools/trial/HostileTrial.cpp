#include "Mutator.h"
#include "Peers.h"
#include "Pick.h"
#include "Trials.h"
#include "bench/server/Population.h"
#include "bench/server/ServerProcess.h"
#include "driver/Club.h"
#include "engine/sim/Tables.h"
#include "platform/Archive.h"
#include "play/match/MatchRecord.h"
#include "play/match/PeerActions.h"
#include "play/replay/Player.h"
#include "server/Requests.h"
#include "server/backend/BackEnd.h"
#include "server/backend/Uploads.h"
#include "server/game/GameServer.h"
#include "support/Offscreen.h"
#include "ui/popup/PopUpPlayerDetail.h"
#include "wire/Codec.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>

#include <iostream>

namespace brix::bench {
namespace {

using namespace test;

constexpr int longestShotSeconds = 120;

void require(bool holds, const char* fault)
{
    if (!holds)
        throw std::runtime_error(fault);
}

/// What honest games send and keep, taken from one real match.
struct Samples {
    Samples()
    {
        Club club;
        club.startMatch(SimType::Pool8);
        club.playUntil([&] { return club.ann.game.has("PvpMatchEnd"); });
        TestPlatform& device = club.ann.game.platform();
        player = club.ann.game.services().profile.me().dat();
        match = MatchRecord::fromJson(parseCbor(device.documents.read(Setting::slotFile(1)).value())).value();
        // One action of a kind in a row is enough, and nobody needs to wait for it.
        const auto repeats =
            std::ranges::unique(match.aclist, {}, [](auto& entry) { return entry.action.t; });
        match.aclist.erase(repeats.begin(), repeats.end());
        for (MatchRecord::Entry& entry : match.aclist)
            entry.at = match.startAt;
        match.aclist.resize(std::min<std::size_t>(match.aclist.size(), 16));
        archive = server::zipMatchRecord(match.toJson());
        for (const HttpRequest& request : device.network().requests)
            requests.push_back(forServer(request));

        keepPhotoOnDisk(club.ann.game);
        address = club.ann.game.record().playerID();
        const QDir disk(device.diskPath());
        for (QDirIterator file(disk.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString name = disk.relativeFilePath(file.next());
            stores.emplace_back(name, Folder(disk.path()).read(name).value());
        }
    }

    Json player;
    MatchRecord match;
    std::string archive;
    std::vector<server::HttpRequest> requests;
    /// The device, and its stores, photo and replay by their place on its disk.
    QString address;
    std::vector<std::pair<QString, QByteArray>> stores;
};

/// A brix-server process, reached as games reach it, and players on it who each have their own key.
class LiveServer {
public:
    static constexpr long playerCount = 4;

    explicit LiveServer(const MatchRecord& match)
        : m_match(toJsonText(match.toJson()).toStdString())
        , m_process((storePlayers(m_data.path().toStdString(), playerCount), m_data.path().toStdString()))
    {
        for (long player = 0; player < playerCount; ++player)
            m_buddies.push_back(buddyListOf(player));
    }

    std::uint16_t httpPort() const { return m_process.httpPort(); }
    std::uint16_t gamePort() const { return m_process.gamePort(); }

    /// Everything that the back end shows of the players, read as anybody can.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> seen;
        for (long player = 0; player < playerCount; ++player) {
            seen.push_back(honest(player, server::test::download(playerId(player))).body);
            seen.push_back(honest(player, server::test::get("/geticon.php?pid=" + playerId(player))).body);
        }
        seen.push_back(honest(0, server::test::get("/getmatchrecord.php")).body);
        return seen;
    }

    /// The kinds of write that a game makes, as `player` would make them next.
    server::HttpRequest write(long player, int kind)
    {
        using namespace server::test;
        const std::string id = playerId(player);
        server::HttpRequest request;
        switch (kind % 3) {
        case 0: request = upload(id, playerRecord(player, ++m_stamp)); break;
        case 1: {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(QColor::fromRgb(static_cast<QRgb>(++m_stamp * 2654435761U)));
            QByteArray png;
            QBuffer buffer(&png);
            picture.save(&buffer, "PNG");
            request = post("/iconupload.php?pid=" + id, png.toStdString());
            break;
        }
        default:
            request = post("/matchrecord.php?playerID=" + id + "&t=1",
                           "jsonData=" + escaped(server::toBase64(m_match)) + "&pid=" + id +
                               "&d=dev&e=" + escaped(wire::integrityToken(id, "dev")));
        }
        request.authorization = authorization(player);
        return request;
    }

    HttpAnswer honest(long player, server::HttpRequest request) const
    {
        request.authorization = authorization(player);
        return sendRequest(httpPort(), request);
    }

    /// What the player's own game finds in its buddy list.
    std::string buddyListOf(long player) const
    {
        const auto line = GameLine::webSocket(gamePort(), authorization(player));
        line->send(wire::Login{wire::defaultZone, playerId(player)});
        require(line->await<wire::LoggedIn>().has_value(), "a player cannot log in with the own key");
        line->send(wire::LoadBuddyList{});
        const auto list = line->await<wire::BuddyList>();
        require(list.has_value(), "a player gets no buddy list");
        return wire::encode(wire::ServerMessage(*list));
    }

    /// What each player's buddy list should be.
    std::vector<std::string> m_buddies;

private:
    std::string m_match;
    QTemporaryDir m_data;
    ServerProcess m_process;
    long m_stamp = 1;
};

/// Each public function makes one damaged input, feeds it to a border, and throws if that does harm.
class Attacker {
public:
    explicit Attacker(std::uint64_t seed)
        : m_random(seed)
    {}

    void peerAction()
    {
        const auto table = makeSimulator(m_samples.match.type);
        table->run();
        const auto& honest = m_samples.match.aclist;
        const auto last = honest.begin() + m_random.below(static_cast<int>(honest.size()));
        for (auto entry = honest.begin(); entry != last; ++entry)
            perform(entry->action, *table);
        const std::string text = m_mutate.bytes(toActionText(last->action).toStdString());
        if (const auto action = parseActionText(QString::fromStdString(text)))
            perform(*action, *table);
    }

    /// The same against a whole game, which has to play on, with a robot if need be.
    void peerInMatch()
    {
        Club club(PvpMode::Regular, m_random.below(1000));
        club.startMatch(static_cast<SimType>(m_random.below(3)));
        for (const MatchRecord::Entry& entry : m_samples.match.aclist) {
            std::string text = toActionText(entry.action).toStdString();
            if (m_random.below(5) == 0)
                text = m_mutate.bytes(text);
            club.ann.game.services().online.multiplayer.sendData(QString::fromStdString(text));
            club.bob.game.runFrames(4).runUntil(
                [&] { return !club.bob.match() || !club.bob.table().state().isInturn(); },
                longestShotSeconds);
        }
    }

    void playerRecord()
    {
        PlayerData player = PlayerData::fromObject(m_mutate.json(m_samples.player), m_game.services().moth);
        require(Cue(player.cue()).impulseAt(1) > 0, "a cue cannot strike");
        player.onMatchWin({.me = player, .op = player});
        if (m_random.below(100) == 0) {
            PopUpPlayerDetail::show(m_game.services(), player);
            m_game.runFrames().platform().network().requests.clear();
        }
    }

    void matchRecord()
    {
        const std::string file = m_mutate.cbor(toCbor(m_samples.match.toJson()).toStdString());
        if (const auto record = MatchRecord::fromJson(parseCbor(QByteArray::fromStdString(file)))) {
            const auto table = makeSimulator(record->type);
            table->run();
            for (const MatchRecord::Entry& entry : record->aclist)
                perform(entry.action, *table);
        }
    }

    /// The same, listed in the main menu and watched.
    void replay()
    {
        Game game;
        Json record = m_samples.match.toJson();
        Json& part = m_random.below(2) ? record : record[m_random.below(2) ? "aclist" : "pa"];
        part = m_mutate.json(part);
        game.platform().documents.write(Setting::slotFile(1), toCbor(record));
        game.services().profile.setting.addRecord(1);
        if (!game.tap("a4").settle().has("m1.playBtn"))
            return;
        game.tap("m1.playBtn").runSeconds(3);
        game.runUntil([&] { return !game.find<Player>() || game.has("PopReplayOver"); },
                      10 * longestShotSeconds);
    }

    void archive()
    {
        constexpr qint64 limit = 1 << 16;
        const auto entry =
            firstEntryOfZip(QByteArray::fromStdString(m_mutate.bytes(m_samples.archive)), limit);
        require(entry.value_or("").size() <= limit, "an archive has outgrown its limit");
    }

    void backEndAnswers()
    {
        Game game({.prepare = [this](TestPlatform& device) {
            ScriptedHttp& network = device.network();
            network.otherwise = [this, honest = network.otherwise](const HttpRequest& request) {
                HttpResponse answer = honest(request).value();
                answer.body = QByteArray::fromStdString(m_mutate.text(answer.body.toStdString()));
                return answer;
            };
        }});
        game.services().online.backEnd.saveMatchRecord(toJsonText(m_samples.match.toJson()));
        lookAround(game);
    }

    void store()
    {
        const Device device{.address = m_samples.address};
        for (const auto& [name, honest] : m_samples.stores) {
            const QByteArray damaged = QByteArray::fromStdString(m_mutate.text(honest.toStdString()));
            Folder(device.disk->path()).write(name, m_random.below(3) == 0 ? damaged : honest);
        }
        Game game({.device = device, .untouchedDisk = true});
        lookAround(game);
    }

    void serverRequest()
    {
        server::HttpRequest request = pick(m_random, m_samples.requests);
        switch (m_random.below(4)) {
        case 0: request.target = m_mutate.bytes(request.target); break;
        case 1: request.body = m_mutate.bytes(request.body); break;
        case 2: request = server::test::download(m_mutate.json("ann").dump()); break;
        default: // The form can carry only well-formed UTF-8.
            const QString record = QString::fromStdString(m_mutate.text(m_samples.player.dump()));
            request = server::test::upload("ann", record.toStdString());
        }
        require(m_backEnd.handle(request).status < 500, "a request has made the back end fail");
    }

    /// Through the server's real sockets, somebody writes as another player, or damages an honest request
    /// of their own. Nothing that is refused may change anything, and honest players still get answers.
    void liveServer()
    {
        LiveServer& live = m_live ? *m_live : m_live.emplace(m_samples.match);
        const long attacker = m_random.below(LiveServer::playerCount);
        const long victim =
            (attacker + 1 + m_random.below(LiveServer::playerCount - 1)) % LiveServer::playerCount;
        const std::vector<std::string> before = live.shown();
        const auto unchanged = [&] {
            require(live.shown() == before, "a refused request has changed something");
        };
        switch (m_random.below(6)) {
        case 0: { // A write as the victim, with the attacker's key, with none or with a made-up one.
            server::HttpRequest request = live.write(victim, m_random.below(3));
            const std::string keys[] = {authorization(attacker), "", "Bearer " + std::string(64, 'f'),
                                        m_mutate.bytes(authorization(victim))};
            request.authorization = pick(m_random, std::vector(std::begin(keys), std::end(keys)));
            // HTTP drops the blanks around a header's value, so such a key is still the victim's own.
            std::string_view sent = request.authorization;
            while (!sent.empty() && (sent.front() == ' ' || sent.front() == '\t'))
                sent.remove_prefix(1);
            while (!sent.empty() && (sent.back() == ' ' || sent.back() == '\t'))
                sent.remove_suffix(1);
            if (sent == authorization(victim))
                return;
            const HttpAnswer answer = sendRequest(live.httpPort(), request);
            require(answer.status != 200, "a stranger has written as another player");
            unchanged();
            break;
        }
        case 1: { // An honest request of the attacker's own, damaged anywhere.
            const std::string bytes = m_mutate.bytes(requestText(live.write(attacker, m_random.below(3))));
            const HttpAnswer answer = sendRequest(live.httpPort(), bytes);
            require(answer.status != 500, "a request has made the back end fail");
            if (answer.status != 200)
                unchanged();
            break;
        }
        case 2:
        case 3: { // The game server, logged in to as the victim, by WebSocket or through the tunnel.
            const auto line = m_random.below(2)
                                  ? GameLine::webSocket(live.gamePort(), authorization(attacker))
                                  : GameLine::tunnel(live.httpPort(), authorization(attacker));
            line->send(wire::Login{wire::defaultZone, playerId(victim)});
            const auto answer = line->next();
            require(!answer || !std::holds_alternative<wire::LoggedIn>(*answer),
                    "a stranger has logged in as another player");
            line->send(wire::AddBuddy{playerId(attacker)});
            line->send(wire::SetBuddyVariables{{{"$mark", true}}});
            require(live.buddyListOf(victim) == live.m_buddies[victim],
                    "a stranger has changed a buddy list");
            unchanged();
            break;
        }
        case 4: { // Damaged WebSocket messages after an honest login.
            const auto line = GameLine::webSocket(live.gamePort(), authorization(attacker));
            line->send(wire::Login{wire::defaultZone, playerId(attacker)});
            line->await<wire::LoggedIn>();
            line->sendBytes(m_mutate.cbor(wire::encode(wire::SetBuddyVariables{{{"$v", true}}})));
            line->sendBytes(m_mutate.bytes(wire::encode(wire::AddBuddy{playerId(victim)})));
            require(live.buddyListOf(victim) == live.m_buddies[victim],
                    "a stranger has changed a buddy list");
            live.m_buddies[attacker] = live.buddyListOf(attacker);
            unchanged();
            break;
        }
        default: { // The attacker's own honest write is taken, and shows.
            const int kind = m_random.below(2);
            require(sendRequest(live.httpPort(), live.write(attacker, kind)).status == 200,
                    "the server has refused an honest write");
            require(live.shown() != before, "an acknowledged write does not show");
        }
        }
    }

    /// A visit to the game server in which one message is damaged, and then one of the answers.
    void message()
    {
        using namespace wire;
        const std::string name = "player" + std::to_string(m_random.below(4));
        std::vector<std::string> visit;
        for (const ClientMessage& honest : std::initializer_list<ClientMessage>{
                 Login{defaultZone, name}, SubscribeGroup{"g"}, JoinRoom{lobbyName}, LoadBuddyList{},
                 SetUserVariables{{{"v", true}}}, AddBuddy{"player0"}, Invite{"player1", 20},
                 AnswerInvitation{1}, FindRooms{"g", {{userCountProperty, 1}}, 5}, JoinRoom{"r"},
                 CreateGameRoom{"r", "g"}, SendObject{{{"a", Bytes{1, 2}}}}})
            visit.push_back(encode(honest));
        std::string& damaged = visit[m_random.below(static_cast<int>(visit.size()))];
        damaged = m_mutate.cbor(damaged);

        const server::PeerId peer = m_gameServer.connect(
            server::test::ownKey,
            {[this](std::string answer) { m_answers.push_back(std::move(answer)); }, [] {}});
        for (const std::string& bytes : visit)
            m_gameServer.receive(peer, bytes);
        // Each stays for the next visitor to meet.
        m_gameServer.disconnect(std::exchange(m_lastPeer, peer));
        if (!m_answers.empty()) {
            const std::string answer = pick(m_random, std::exchange(m_answers, {}));
            require(decodeServerMessage(answer).has_value(), "the server has sent what a game cannot read");
            decodeServerMessage(m_mutate.cbor(answer));
        }
    }

private:
    static void perform(const SimAction& action, ISimulator& table)
    {
        if (!isPlayable(action, table))
            return;
        table.perform(action);
        if (action.t == SimAction::Code::Adjust)
            table.resetTurn();
        for (int frame = 0; table.state().isInturn(); ++frame) {
            require(frame < longestShotSeconds * Clock::frameRate, "a shot never ends");
            table.update();
        }
        for (const BallBase* ball : table.allBalls())
            require(std::isfinite(ball->position().x + ball->position().y), "a ball is nowhere");
    }

    void lookAround(Game& game)
    {
        static const QStringList buttons = {"btnShop",    "btnArch", "btnMyCues", "btnTop",
                                            "btnMatches", "hof",     "a1"};
        if (const QString& button = pick(m_random, buttons); game.has(button))
            game.tap(button).runSeconds(2);
    }

    Random m_random;
    Mutator m_mutate{m_random};
    Samples m_samples;
    Game m_game;

    server::Store m_store;
    server::Clock m_clock = [now = server::Time(Device().time)] { return now; };
    server::BackEnd m_backEnd{m_store, m_clock};
    std::vector<std::string> m_answers;
    server::GameServer m_gameServer{server::directAccess(m_store), m_clock};
    server::PeerId m_lastPeer = 0;
    std::optional<LiveServer> m_live;
};

struct Border {
    const char* name;
    void (Attacker::*attack)();
};

const std::vector<Border> cheapBorders = {
    {"peer action", &Attacker::peerAction},       {"player record", &Attacker::playerRecord},
    {"match record", &Attacker::matchRecord},     {"archive", &Attacker::archive},
    {"server request", &Attacker::serverRequest}, {"message", &Attacker::message},
    {"live server", &Attacker::liveServer}};

/// Each of these starts a whole game.
const std::vector<Border> costlyBorders = {{"back-end answer", &Attacker::backEndAnswers},
                                           {"store", &Attacker::store},
                                           {"peer in a match", &Attacker::peerInMatch},
                                           {"replay", &Attacker::replay}};

} // namespace

bool runHostile(Amount inputs)
{
    constexpr long costlyEvery = 500;
    const Offscreen application;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Attacker attacker(chooseSeed());
    int failures = 0;
    long input = 0;
    for (; input < inputs.value_or(20'000); ++input) {
        const Border& border = input % costlyEvery == 0
                                   ? costlyBorders[input / costlyEvery % costlyBorders.size()]
                                   : cheapBorders[input % cheapBorders.size()];
        try {
            (attacker.*border.attack)();
        } catch (const std::exception& error) {
            std::cerr << "input " << input << ", " << border.name << ": " << error.what() << '\n';
            ++failures;
        }
    }
    report("inputs", static_cast<double>(input));
    report("failures", failures);
    return failures == 0;
}

} // namespace brix::bench
