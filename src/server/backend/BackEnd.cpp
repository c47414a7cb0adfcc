/*
 * Answers the game's HTTP requests. handle() looks the path up in one fixed table, checks the
 * method and the body size against the entry found, and calls the member function named there.
 * Handlers read from the store or from files and return a response, or throw a Refusal that
 * handle() turns into a status and a short text. Whatever is written for a player goes through
 * writeAs(), which checks the key and commits the whole change in one transaction. The clock and
 * the options are handed in at construction, so time stamps, URLs and the random sequence all
 * depend on the caller.
 */
#include "server/backend/BackEnd.h"

#include "server/Encoding.h"
#include "server/Identity.h"
#include "server/backend/HousePlayers.h"
#include "server/backend/Uploads.h"
#include "wire/Parse.h"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>

namespace brix::server {
namespace {

using nlohmann::json;

constexpr std::size_t kibibyte = 1024;
// Also sets the lowest rank that boards() reports for a player who is not listed: 101.
constexpr int boardLength = 100;
constexpr int hallOfFameLength = 40;
constexpr int topMatchesKept = 30;
constexpr int heartbeatMs = 3000;
/// Where a reverse proxy that speaks https serves the game port's WebSocket, below the root.
constexpr char gameSocketPath[] = "/game";
// Used by the route table and by the URLs that topMatches() hands out, so the two stay in step.
// The closing "/" is what makes the route a folder.
constexpr char matchFolder[] = "/records/";
constexpr char flagPictures[] = "/usr/share/iso-flags-png-320x240";

HttpResponse jsonResponse(const json& value)
{
    // The replace handler puts a substitute character where a text is not valid UTF-8. With the
    // default handler dump() would throw, and one bad name would cost the whole board.
    return {.body = value.dump(-1, ' ', false, json::error_handler_t::replace),
            .contentType = "application/json"};
}

HttpResponse recordResponse(const std::string& record)
{
    return jsonResponse({{"data", toBase64(record)}});
}

// Turns an absent value into a 404, so that a handler can build its response in a single
// expression.
std::string found(std::optional<std::string> content)
{
    if (!content)
        throw Refusal{status::notFound, "not found"};
    return std::move(*content);
}

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator(file), {});
}

std::string fileNameOf(const HttpRequest& request)
{
    // The result holds no "/", so it cannot name anything in another folder. A path without any
    // "/" comes back whole, as npos + 1 wraps to 0.
    return std::string(request.path().substr(request.path().rfind('/') + 1));
}

/// The host of a URL, without port or brackets.
std::string hostOf(std::string_view url)
{
    url.remove_prefix(url.find("//") + 2);
    // An IPv6 host has colons of its own, at which the cut below would stop too early. In
    // "[::1]:80" the bracket closes at 4, so three characters from 1 give "::1".
    if (url.starts_with('['))
        return std::string(url.substr(1, url.find(']') - 1));
    return std::string(url.substr(0, url.find_first_of(":/")));
}

/// The port of an https:// URL, 443 unless it names one, and its path.
std::pair<long long, std::string_view> portAndPathOf(std::string_view url)
{
    url.remove_prefix(url.find("//") + 2);
    const std::string_view authority = url.substr(0, url.find('/'));
    const std::string_view path = url.substr(authority.size());
    // The last colon starts a port only if no "]" follows it; otherwise it belongs to a bracketed
    // IPv6 host. "host:8443/base" splits into 8443 and "/base", "host/base" into 443 and "/base".
    const auto colon = authority.rfind(':');
    if (colon == std::string_view::npos || authority.substr(colon).find(']') != std::string_view::npos)
        return {443, path};
    return {toInteger(authority.substr(colon + 1)).value_or(443), path};
}

/// Twelve digits from the year to the second, in UTC. The game sorts and labels top matches by them.
std::string timeStamp(Time sinceEpoch)
{
    // The epoch itself gives "700101000000". gmtime_r fills the local tm, so no static buffer is
    // shared with other threads.
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    std::tm utc{};
    std::ostringstream text;
    text << std::put_time(gmtime_r(&seconds, &utc), "%y%m%d%H%M%S");
    return text.str();
}

} // namespace

// One served path with its handler and its limit. As a limit of 0 means GET, a GET that carries a
// body is refused as too large.
struct BackEnd::Route {
    std::string_view path; ///< A folder, if it ends in "/", stands for every name in it.
    HttpResponse (BackEnd::*answer)(const HttpRequest&);
    std::size_t maxBodyBytes = 0; ///< A route with a body takes POST, any other GET.
};

const BackEnd::Route* BackEnd::routeOf(std::string_view path)
{
    // No path fits more than one entry, so their order is free. A new folder entry must not be the
    // beginning of another path, because the first match wins.
    static constexpr Route routes[] = {
        {"", &BackEnd::greeting},
        {"/app_configV5.php", &BackEnd::appConfig, 4 * kibibyte},
        {"/game_setting.php", &BackEnd::gameSettings},
        {"/activereport.php", &BackEnd::serverMessages},
        {"/playlist2.php", &BackEnd::playlist},
        {"/flags/", &BackEnd::flag},
        {"/validate_input.php", &BackEnd::checkNickname},
        {"/dataloader.php", &BackEnd::loadSave, 4 * kibibyte},
        {"/datasaver.php", &BackEnd::storeSave, 64 * kibibyte},
        {"/snookerdata.php", &BackEnd::playerRecord},
        {"/randomplayer.php", &BackEnd::randomPlayer},
        {"/getboard.php", &BackEnd::boards},
        {"/getfamesplayer.php", &BackEnd::hallOfFame},
        {"/geticon.php", &BackEnd::photo},
        {"/iconupload.php", &BackEnd::storePhoto, 128 * kibibyte},
        {"/getmatchrecord.php", &BackEnd::topMatches},
        {matchFolder, &BackEnd::match},
        {"/matchrecord.php", &BackEnd::storeMatch, 2048 * kibibyte},
        {"/referer.php", &BackEnd::storeReferral},
        {"/feedback.php", &BackEnd::storeFeedback},
        {"/recordsales.php", &BackEnd::storeSale},
    };
    // The root is listed without its slash: as "/" it would count as a folder and match every
    // path.
    if (path == "/")
        path = "";
    const auto route = std::ranges::find_if(routes, [&](const Route& candidate) {
        return candidate.path.ends_with('/') ? path.starts_with(candidate.path) : path == candidate.path;
    });
    // The table is static, so the pointer stays valid after the call.
    return route == std::end(routes) ? nullptr : route;
}

// m_chance takes its seed from m_options, as the parameter has been moved from by then. That
// relies on the header declaring m_options before m_chance.
BackEnd::BackEnd(Store& store, Clock clock, BackEndOptions options)
    : m_store(store)
    , m_clock(std::move(clock))
    , m_options(std::move(options))
    , m_chance(m_options.seed)
{}

std::optional<std::size_t> BackEnd::maxBodyBytes(std::string_view path)
{
    // A GET route yields 0, which differs from the empty result for an unknown path.
    const Route* route = routeOf(path);
    return route ? std::optional(route->maxBodyBytes) : std::nullopt;
}

HttpResponse BackEnd::handle(const HttpRequest& request)
{
    const Route* route = routeOf(request.path());
    if (!route)
        return {status::notFound, "not found"};
    // HEAD is accepted for the root alone, and gets the same answer as GET.
    const bool reachabilityProbe = route->path.empty() && request.method == "HEAD";
    if (request.method != (route->maxBodyBytes > 0 ? "POST" : "GET") && !reachabilityProbe)
        return {status::methodNotAllowed, "wrong method"};
    // Checked here as well, so the limit holds even if the caller did not ask maxBodyBytes()
    // first.
    if (request.body.size() > route->maxBodyBytes)
        return {status::tooLarge, "too large"};
    try {
        return (this->*route->answer)(request);
    } catch (const Refusal& refusal) {
        // A refusal is an expected outcome and is not logged.
        return {refusal.status, refusal.reason};
    } catch (const std::exception& fault) {
        // The cause goes to the log only; the client gets a fixed text.
        m_options.log(std::string(route->path) + " failed: " + fault.what());
        return {status::serverFault, "server fault"};
    }
}

HttpResponse BackEnd::writeAs(const std::string& playerId, const HttpRequest& request,
                              const std::function<void()>& write)
{
    if (!isPlayerId(playerId))
        throw Refusal{status::badRequest, "not a player id"};
    const auto keyHash = hashOfKey(request.authorization);
    // Opened before the claim, so that the claim and the write are committed together or not at
    // all.
    Transaction transaction = m_store.transaction();
    if (!keyHash || !m_store.claim(playerId, *keyHash))
        throw Refusal{status::forbidden, "not this player's key"};
    // A write calls itself off by throwing: commit() is then never reached, and handle() answers
    // with the refusal. The callbacks capture by reference, which works because they run before
    // writeAs() returns.
    write();
    transaction.commit();
    return {.body = "ok"};
}

std::string BackEnd::rootUrl(const HttpRequest& request) const
{
    // Without a configured root the URL repeats the host that the client named, as plain http, so
    // gameSettings() then gives the server's own game port.
    return m_options.publicUrl.empty() ? "http://" + request.host : m_options.publicUrl;
}

std::optional<std::string> BackEnd::operatorFile(const char* name) const
{
    // Read anew for each request, so the operator's edits show without a restart. No folder and no
    // file look the same to the callers, which both fall back to an empty list.
    return m_options.dataFolder.empty() ? std::nullopt : readFile(m_options.dataFolder / name);
}

HttpResponse BackEnd::greeting(const HttpRequest&)
{
    return {.body = "Brix server\n"};
}

HttpResponse BackEnd::appConfig(const HttpRequest& request)
{
    // Called only for its check: a body without a JSON object in jsonData is refused here.
    postedObject(Form(request.body)); // Every edition and version is welcome.
    return jsonResponse({{"status", "online"}, {"servertime", m_clock().count()}});
}

HttpResponse BackEnd::gameSettings(const HttpRequest& request)
{
    const std::string root = rootUrl(request);
    json answer = {{"host", hostOf(root)},
                   {"port", m_options.gamePort},
                   {"zone", wire::defaultZone},
                   {"heartbeat", heartbeatMs}};
    // The key goes with the WebSocket, so behind https it travels through the proxy's TLS too.
    if (root.starts_with("https://")) {
        const auto [port, path] = portAndPathOf(root);
        answer["port"] = port;
        answer["path"] = std::string(path) + gameSocketPath;
    }
    return jsonResponse(answer);
}

HttpResponse BackEnd::serverMessages(const HttpRequest& request)
{
    const Form query(request.query());
    // A game that sends no mid has seen nothing, and -1 lets every id from 0 up through. A mid
    // that is present but not a number is refused instead.
    const auto lastShown = query.has("mid") ? toInteger(query.text("mid")) : -1;
    if (!lastShown)
        throw Refusal{status::badRequest, "mid is not a number"};

    json list = json::array();
    // A broken file, or a message without a numeric id, throws here and the whole request ends as
    // a server fault, not as a shorter list.
    for (const json& message : json::parse(operatorFile("messages.json").value_or("[]"))) {
        const auto id = message.at("id").get<long long>();
        const auto encoded = [&](const char* language) {
            return toBase64(message.at(language).get<std::string>());
        };
        if (id > *lastShown)
            list.push_back({{"id", id}, {"cn", encoded("cn")}, {"en", encoded("en")}});
    }
    // The game remembers only the last id that it has shown.
    std::sort(list.begin(), list.end(), [](const json& a, const json& b) { return a["id"] < b["id"]; });
    return jsonResponse({{"list", list}});
}

HttpResponse BackEnd::playlist(const HttpRequest&)
{
    std::istringstream urls(operatorFile("playlist.txt").value_or(""));
    // Splits at any white space, so blank lines and indentation in the file do no harm, but a URL
    // must not contain a space.
    return jsonResponse({{"list", std::vector<std::string>(std::istream_iterator<std::string>(urls), {})}});
}

HttpResponse BackEnd::flag(const HttpRequest& request)
{
    std::string name = fileNameOf(request);
    // Counts the leading capitals. "GB.png" gives 2 and passes, "GBR.png" gives 3. A name of
    // capitals alone gives npos, and the first comparison then keeps substr() from throwing.
    const std::size_t letters = name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (letters != 2 || name.substr(letters) != ".png")
        throw Refusal{status::notFound, "not a country code"};
    // The picture files have lower-case names: "GB.png" is read from "gb.png".
    for (std::size_t at = 0; at < letters; ++at)
        name[at] += 'a' - 'A';
    return {.body = found(readFile(std::filesystem::path(flagPictures) / name)), .contentType = "image/png"};
}

HttpResponse BackEnd::checkNickname(const HttpRequest& request)
{
    return {.body = isNickname(Form(request.query()).text("input")) ? "ok" : "error"};
}

HttpResponse BackEnd::loadSave(const HttpRequest& request)
{
    const json posted = postedObject(Form(request.body));
    // A player without a record is not refused here, unlike in playerRecord().
    return {.body = toBase64(m_store.record(postedText(posted, "userid")).value_or(""))};
}

HttpResponse BackEnd::storeSave(const HttpRequest& request)
{
    const json posted = postedObject(Form(request.body));
    // The record is checked in full before the token and the key, so malformed data never opens a
    // transaction.
    const Save save = readSave(postedText(posted, "userid"), postedText(posted, "data"));
    checkIntegrityToken(Form(request.query()).base64Text("e"), save.playerId, postedText(posted, "k"));
    return writeAs(save.playerId, request, [&] {
        // putSave() reports failure when it keeps what it has; throwing then skips the commit.
        if (!m_store.putSave(save))
            throw Refusal{status::conflict, "a newer save is stored"};
    });
}

HttpResponse BackEnd::playerRecord(const HttpRequest& request)
{
    const std::string playerId = Form(request.query()).text("playerID");
    const auto record = m_store.record(playerId);
    // A stored record goes before a house player's with the same id, and only when both are absent
    // is it a 404.
    return recordResponse(found(record ? record : houseRecord(playerId)));
}

HttpResponse BackEnd::randomPlayer(const HttpRequest& request)
{
    // One draw serves both the store and the house players. It advances m_chance without a lock,
    // so calls to handle() must not overlap.
    const auto chance = static_cast<std::uint32_t>(m_chance());
    const auto record = m_store.recordOfAnother(Form(request.query()).text("except"), chance);
    return recordResponse(record ? *record : anyHouseRecord(chance));
}

HttpResponse BackEnd::boards(const HttpRequest& request)
{
    // The endings complete the keys of the answer: Snooker fills "tps_snooker" and
    // "myrank_snooker".
    const std::pair<Board, std::string> keyEndings[] = {{Board::CoinsWon, ""},
                                                        {Board::Snooker, "_snooker"},
                                                        {Board::Pool8, "_pool8"},
                                                        {Board::Pool9, "_pool9"}};
    const std::string playerId = Form(request.query()).text("playerID");
    json answer;
    for (const auto& [board, ending] : keyEndings) {
        const std::vector<Standing> top = m_store.top(board, boardLength);
        // Set to an array at once, so that an empty board is sent as [] and not as null.
        json& entries = answer["tps" + ending] = json::array();
        for (const Standing& entry : top) {
            entries.push_back({{"id", entry.playerId},
                               {"n", entry.name},
                               {"l", entry.level},
                               {"coin", entry.value},
                               {"c", entry.country}});
        }

        // Equal players share a rank, but the own row must not contradict the list above it.
        json& myRank = answer["myrank" + ending] = 0;
        // A listed player gets the position in the list, the first entry being 1. Someone who ties
        // with the 98th entry but is not listed may have rank 98 in the store, and is shown 101. A
        // player without a rank keeps 0.
        if (const auto listed = std::ranges::find(top, playerId, &Standing::playerId); listed != top.end())
            myRank = listed - top.begin() + 1;
        else if (const auto rank = m_store.rank(board, playerId))
            myRank = std::max<std::int64_t>(*rank, boardLength + 1);
    }
    return jsonResponse(answer);
}

HttpResponse BackEnd::hallOfFame(const HttpRequest&)
{
    json players = json::array();
    // The store holds vip as JSON text; parsing it puts a real array into the answer instead of a
    // quoted string.
    for (const Standing& entry : m_store.top(Board::Level, hallOfFameLength)) {
        players.push_back({{"id", entry.playerId},
                           {"name", entry.name},
                           {"level", entry.level},
                           {"vip", json::parse(entry.vip)}});
    }
    return jsonResponse({{"players", players}});
}

HttpResponse BackEnd::photo(const HttpRequest& request)
{
    return {.body = found(m_store.photo(Form(request.query()).text("pid"))), .contentType = "image/png"};
}

HttpResponse BackEnd::storePhoto(const HttpRequest& request)
{
    // The body is the bare picture, so the player id comes in the query. A bad picture is refused
    // before a transaction is opened.
    checkPhoto(request.body);
    const std::string playerId = Form(request.query()).text("pid");
    return writeAs(playerId, request, [&] { m_store.putPhoto(playerId, request.body); });
}

HttpResponse BackEnd::topMatches(const HttpRequest& request)
{
    json records = json::array();
    // Each URL leads back to match(), which cuts the same name off its end again.
    for (const std::string& name : m_store.matchNames())
        records.push_back(rootUrl(request) + matchFolder + name);
    return jsonResponse({{"records", records}});
}

HttpResponse BackEnd::match(const HttpRequest& request)
{
    return {.body = found(m_store.matchArchive(fileNameOf(request))), .contentType = "application/zip"};
}

HttpResponse BackEnd::storeMatch(const HttpRequest& request)
{
    const Form form(request.body);
    const std::string& playerId = form.text("pid");
    checkIntegrityToken(form.base64Text("e"), playerId, form.text("d"));
    return writeAs(playerId, request, [&] {
        // With the clock at the epoch the ending is "-700101000000.rc".
        const std::string nameEnding = "-" + timeStamp(m_clock()) + ".rc";
        // Unpacking and zipping wait until the key has been accepted. A malformed record throws
        // from here, and nothing is committed.
        m_store.addMatch(playerId, nameEnding, zipMatchRecord(postedObject(form)), topMatchesKept);
    });
}

HttpResponse BackEnd::storeReferral(const HttpRequest& request)
{
    const Form query(request.query());
    const std::string& playerId = query.text("me");
    const std::string& referrerId = query.text("r");
    return writeAs(playerId, request, [&] {
        // addReferral() comes last because it is the step that writes. The refusal carries an ok
        // status: the game gets "error" as a normal answer, while the throw still prevents the
        // commit.
        if (referrerId == playerId || !m_store.record(referrerId) ||
            !m_store.addReferral(playerId, referrerId))
            throw Refusal{status::ok, "error"};
    });
}

HttpResponse BackEnd::storeFeedback(const HttpRequest& request)
{
    // This report is a GET that writes: its route takes no body, so all its fields come in the
    // query.
    const Form query(request.query());
    const std::string& playerId = query.text("pid");
    return writeAs(playerId, request,
                   [&] { m_store.addFeedback(m_clock(), playerId, query.text("gid"), query.text("c")); });
}

HttpResponse BackEnd::storeSale(const HttpRequest& request)
{
    // Works like storeFeedback(), with the server's clock and not the game's giving the time of
    // the sale.
    const Form query(request.query());
    const std::string& playerId = query.text("pid");
    return writeAs(playerId, request, [&] {
        m_store.addSale(m_clock(), playerId, query.text("gid"), query.text("iid"), query.text("device"));
    });
}

} // namespace brix::server
