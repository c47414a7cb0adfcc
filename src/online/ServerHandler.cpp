/*
 * Asks the back end by GET requests, plus one form post for match records, and hands the answers
 * to callbacks. `ActivateOnce` stores the player id that many requests carry, starts the
 * reachability check and the per-frame test for the activity report, and fetches settings that
 * replace the defaults in `m_gameServer`. The result of the back-end check gates both the reports
 * and the sales records. Flags are looked up in memory, then on the disk, then on the back end,
 * and their decoding is queued so that it spreads over frames.
 */
#include "online/ServerHandler.h"

#include "sdk/Base64Util.h"
#include "sdk/Moth.h"
#include "sdk/Pictures.h"
#include "wire/IntegrityToken.h"

namespace brix {
namespace {

constexpr qint64 reportIntervalMs = 60'000;
// 8 times 1,048,576 is 8,388,608 bytes, charged by decoded size and not by file size. A flag of
// 256 by 128 pixels at 4 bytes each costs 131,072, so 64 of them fit.
constexpr qsizetype keptFlagBytes = 8 << 20;
constexpr int highestPort = 65'535;

// The record is packed twice: the answer is JSON whose `data` is Base64 text, and that text
// decodes to the JSON of the record.
ServerHandler::TextCallback readingRecord(ServerHandler::RecordCallback done)
{
    return [done = std::move(done)](const QByteArray& answer) {
        Json record = parseJson(Base64Util::decodeBytes(textAt(parseJson(answer), "data")));
        // Only an object counts as a record; an array or a number gives nothing, just as a missing
        // record does.
        done(record.is_object() ? std::optional<Json>(std::in_place, std::move(record)) : std::nullopt);
    };
}

// The accepted text becomes part of a file name and of a URL path, so dots and slashes must not
// pass. `isLetter` alone would also accept accented and non-Latin letters, hence the bound of 128.
bool isLetters(const QString& text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar letter) {
        return letter.unicode() < 128 && letter.isLetter();
    });
}

} // namespace

ServerHandler::ServerHandler(Moth& moth, std::function<int()> messageID)
    : m_moth(moth)
    , m_messageID(std::move(messageID))
    , m_gameServer{.GAME_HOST = moth.platform().settings.gameHost}
    , m_flags(keptFlagBytes)
{
    m_flagWrites.setMaxThreadCount(1);
}

ServerHandler::~ServerHandler()
{
    // The writes work on their own copies of folder, name and bytes and touch no member of the
    // handler.
    m_flagWrites.waitForDone();
}

void ServerHandler::ActivateOnce(const QString& playerId)
{
    if (std::exchange(m_activated, true))
        return;
    m_playerId = playerId;
    // Without a configured host the game server is taken to be on the back end's host, until the
    // fetched settings name another.
    if (m_gameServer.GAME_HOST.isEmpty())
        m_gameServer.GAME_HOST = QUrl(m_moth.server().SERVER_ROOT()).host();

    checkBackEnd();
    connect(&m_moth.platform().lifecycle, &Lifecycle::networkChanged, this, [this] {
        checkBackEnd();
        checkGameServer();
    });
    connect(&m_moth.platform().clock, &Clock::frame, this, &ServerHandler::reportActivityIfDue);
    get("/game_setting.php", {{"gid", m_moth.AppID()}, {"gw", m_moth.channel}, {"t", runTime()}}, this,
        [this](const QByteArray& answer) { adoptGameSettings(parseJson(answer)); });
}

void ServerHandler::checkBackEnd()
{
    // Resolving `/` keeps scheme, host and port but drops the path: a root ending in `/game/api`
    // is checked at the host's front page.
    const QString host = QUrl(m_moth.server().SERVER_ROOT()).resolved(QUrl("/")).toString(QUrl::FullyEncoded);
    // A 404 therefore counts as reachable, while a 502 or a status of 0 does not.
    m_moth.platform().http->get(host, this, [this](const HttpResponse& response) {
        // A host without a front page is still there; a gateway that reports a fault behind it is not.
        m_backEndReachable = response.status > 0 && response.status < 500;
        emit networkLost(!m_backEndReachable);
    });
}

void ServerHandler::checkGameServer()
{
    // The result only goes out as a signal. `m_backEndReachable` stays as it is, so an unreachable
    // game server does not hold back the activity report.
    m_moth.platform().sockets->probe({m_gameServer.GAME_HOST, m_gameServer.GAME_PORT}, this,
                                     [this](bool reachable) { emit networkLost(!reachable); });
}

// Each field is checked by itself, and one that fails leaves the present value standing: a port of
// 70000 keeps 9933 and does not stop a valid zone from being adopted.
void ServerHandler::adoptGameSettings(const Json& answer)
{
    if (const QString host = textAt(answer, "host"); !host.isEmpty())
        m_gameServer.GAME_HOST = host;
    if (const int port = intAt(answer, "port"); port > 0 && port <= highestPort)
        m_gameServer.GAME_PORT = port;
    if (const QString zone = textAt(answer, "zone"); !zone.isEmpty())
        m_gameServer.GAME_ZONE = zone;
    if (const int heartbeat = intAt(answer, "heartbeat"); heartbeat > 0)
        m_gameServer.GAME_HEARTBEAT = heartbeat;
    if (const QString path = textAt(answer, "path"); path.startsWith('/'))
        m_gameServer.GAME_PATH = path;
}

void ServerHandler::reportActivityIfDue()
{
    const Platform& platform = m_moth.platform();
    const qint64 now = platform.clock.runTime();
    // The last report starts at 0, so the first one is due only once the run time has passed a
    // minute: not at 60,000 ms, but at 60,001.
    if (!platform.lifecycle.isActive() || !m_backEndReachable || now - m_lastReportMs <= reportIntervalMs)
        return;
    // Set when asking and not when answered; otherwise every frame until the answer would send
    // another report. A failed report waits for the next interval.
    m_lastReportMs = now;
    Fields query{{"gid", edition() + m_moth.AppVersionLable()}, {"pid", m_playerId}, {"t", runTime()}};
    if (const int lastShown = m_messageID(); lastShown >= 0)
        query.emplace_back("mid", QString::number(lastShown));
    get("/activereport.php", query, this,
        [this](const QByteArray& answer) { queueMessages(parseJson(answer)); });
}

void ServerHandler::queueMessages(const Json& answer)
{
    const Json& list = memberOf(answer, "list");
    if (!list.is_array())
        return;
    for (const Json& entry : list) {
        const int id = intAt(entry, "id", -1);
        // An entry without an id gets -1 and is skipped. The duplicate check sees only notices
        // still waiting: if notice 7 comes again before it is shown, the second is dropped. For
        // those already shown, the report tells the back end the last id as `mid`.
        if (id >= 0 && std::ranges::count(msgList, id, &ServerNotice::id) == 0)
            msgList.push_back(
                {id, {Base64Util::decode(textAt(entry, "en")), Base64Util::decode(textAt(entry, "cn"))}});
    }
}

void ServerHandler::getRandomPlayer(const QObject* context, RecordCallback done)
{
    get("/randomplayer.php", {{"except", m_playerId}}, context, readingRecord(std::move(done)));
}

void ServerHandler::getPlayerData(const QString& playerId, const QObject* context, RecordCallback done)
{
    get("/snookerdata.php", {{"playerID", playerId}}, context, readingRecord(std::move(done)));
}

void ServerHandler::getBoard(const QObject* context, TextCallback done)
{
    get("/getboard.php", {{"v", "2"}, {"playerID", m_playerId}}, context, std::move(done));
}

void ServerHandler::getMatchRecord(const QObject* context, TextCallback done)
{
    get("/getmatchrecord.php", {{"v", "2"}, {"t", runTime()}}, context, std::move(done));
}

void ServerHandler::getFamesPlayer(const QObject* context, TextCallback done)
{
    get("/getfamesplayer.php", {}, context, std::move(done));
}

void ServerHandler::validateNick(const QString& nickname, const QObject* context, VerdictCallback done)
{
    get("/validate_input.php", {{"input", nickname}}, context,
        [done = std::move(done)](const QByteArray& answer) { done(answer != "error"); });
}

// Strict where `validateNick` is lenient: only the exact answer `ok` accepts, so an I/O error
// refuses.
void ServerHandler::verifyReferer(const QString& referrerId, const QObject* context, VerdictCallback done)
{
    get("/referer.php", {{"me", m_playerId}, {"r", referrerId}, {"t", runTime()}}, context,
        [done = std::move(done)](const QByteArray& answer) { done(answer == "ok"); });
}

void ServerHandler::getCountryFlag(const QString& countryCode, const QObject* context,
                                   std::function<void(const QImage&)> done)
{
    // A malformed code gets the US flag, whereas a well-formed code without a flag gets no call of
    // `done` at all.
    const QString code = isLetters(countryCode) ? countryCode : "US";
    const QString cacheName = "flags/" + code + ".png";
    if (const QImage* kept = m_flags.object(cacheName)) {
        // Posted even though the image is at hand, so that `done` runs later here too. The lambda
        // holds its own copy because the cache may evict the image before then.
        m_moth.platform().clock.post(context, [kept = *kept, done = std::move(done)] { done(kept); });
        return;
    }
    decodeFlagSoon(context, [this, code, cacheName, context = QPointer(context), done = std::move(done)] {
        const Folder& documents = m_moth.platform().documents;
        // Looked up again because the same flag may have been queued several times: the first turn
        // fills the cache and the others need neither disk nor network.
        const QImage* known = m_flags.object(cacheName);
        const QImage kept = known ? *known : decodePicture(documents.read(cacheName).value_or(""));
        if (!kept.isNull()) {
            // The cache owns the new image and may delete it at once if it is too large, so `done`
            // gets `kept` and not the cached pointer.
            m_flags.insert(cacheName, new QImage(kept), kept.sizeInBytes());
            return done(kept);
        }
        get("/flags/" + code.toUpper() + ".png", {}, context,
            whileAlive(this, [this, documents, cacheName, context, done](const QByteArray& bytes) {
                // The fetched bytes take a turn in the queue as well; decoded right here, several
                // answers arriving together would all burden the same frame.
                decodeFlagSoon(context, [this, documents, cacheName, bytes, done] {
                    const QImage flag = decodePicture(bytes);
                    // Bytes that are no picture, such as an error page, are neither cached nor
                    // written, so a later call fetches again.
                    if (flag.isNull())
                        return;
                    m_flags.insert(cacheName, new QImage(flag), flag.sizeInBytes());
                    // Only a copy to spare the next fetch: the frame does not wait for the disk to take it.
                    m_flagWrites.start([documents, cacheName, bytes] { documents.write(cacheName, bytes); });
                    done(flag);
                });
            }));
    });
}

void ServerHandler::decodeFlagSoon(const QObject* context, Callback decode)
{
    m_flagDecodes.emplace_back(context, std::move(decode));
    // While a post is outstanding it will get to the new entry; a second one would decode two
    // flags in a frame.
    if (!m_flagDecodePosted)
        decodeNextFlag();
}

void ServerHandler::decodeNextFlag()
{
    // A list of players asks for many flags at once, and each takes milliseconds to decode: one a frame.
    m_flagDecodePosted = true;
    m_moth.platform().clock.post(this, [this] {
        // Cleared before `decode` runs, because a callback in there may ask for another flag and
        // post the next turn itself. The check after the loop then avoids posting twice.
        m_flagDecodePosted = false;
        while (!m_flagDecodes.empty()) {
            auto [context, decode] = std::move(m_flagDecodes.front());
            // Taken off before it runs, since `decode` may append to the same queue.
            m_flagDecodes.pop_front();
            // An entry whose context is gone uses up no turn: with one such entry ahead of A and
            // B, this frame drops it and decodes A, and B follows on the next.
            if (context) {
                decode();
                break;
            }
        }
        if (!m_flagDecodes.empty() && !m_flagDecodePosted)
            decodeNextFlag();
    });
}

void ServerHandler::sendFeedback(const QString& text)
{
    get("/feedback.php", {{"gid", edition() + m_moth.AppVersionLable()}, {"pid", m_playerId}, {"c", text}},
        this);
}

void ServerHandler::recordSales(const QString& itemId)
{
    const bool sells = m_moth.IsIOS() || m_moth.IsAndroid() || m_moth.IsMac() || m_moth.IsWindows();
    if (!sells || !m_backEndReachable)
        return;
    const QString device = m_moth.native().macAddress();
    get("/recordsales.php",
        {{"gid", edition()}, {"pid", m_playerId}, {"iid", itemId}, {"v", "2"}, {"device", device}}, this);
}

void ServerHandler::saveMatchRecord(const QByteArray& recordJson)
{
    const QString device = m_moth.native().macAddress();
    // Made from the same player id and device that are sent along as `pid` and `d`, so these
    // values have to stay in step.
    const std::string token = wire::integrityToken(m_playerId.toStdString(), device.toStdString());
    m_moth.platform().http->postForm(url("/matchrecord.php", {{"playerID", m_playerId}, {"t", runTime()}}),
                                     {{"jsonData", Base64Util::encodeBytes(recordJson)},
                                      {"pid", m_playerId},
                                      {"d", device},
                                      {"e", QString::fromStdString(token)}},
                                     this);
}

QString ServerHandler::url(const QString& path, const Fields& query) const
{
    // Plain joining, so unlike in `checkBackEnd` a path in the root is kept. Without fields no
    // question mark is added.
    return m_moth.server().SERVER_ROOT() + path + (query.empty() ? "" : '?' + encodeFields(query));
}

// The status is not looked at: the body of an error answer reaches `done` like any other, and
// callers have to cope with text they did not expect.
void ServerHandler::get(const QString& path, const Fields& query, const QObject* context, TextCallback done)
{
    m_moth.platform().http->get(url(path, query), context,
                                [done = std::move(done)](const HttpResponse& response) {
                                    // Requests such as the feedback pass no callback, and calling
                                    // an empty `std::function` would throw.
                                    if (done)
                                        done(response.body);
                                });
}

QString ServerHandler::edition() const
{
    return m_moth.AppID() + '(' + m_moth.channel + ')';
}

QString ServerHandler::runTime() const
{
    return QString::number(m_moth.platform().clock.runTime());
}

} // namespace brix
