#pragma once

#include "server/Environment.h"
#include "server/Http.h"
#include "server/store/Store.h"

#include <filesystem>
#include <random>

namespace brix::server {

struct BackEndOptions {
    /// Where the operator puts messages.json and playlist.txt; empty for neither.
    std::filesystem::path dataFolder;
    /// The root under which games reach the server, without a "/" at the end. Empty: whatever host each
    /// request names.
    std::string publicUrl;
    int gamePort = 9933;
    std::uint32_t seed = 1;
    Log log = discardLog;
};

/// The HTTP back end: configuration, saves, boards, top matches, photos and reports.
class BackEnd {
public:
    /// The clock gives the time since the epoch.
    BackEnd(Store& store, Clock clock, BackEndOptions options = {});

    /// Whatever a request writes is on disk when this returns; one that is refused changes nothing.
    HttpResponse handle(const HttpRequest& request);

    /// The largest body that a path takes, for refusing a larger one before it has arrived; nothing for a
    /// path that is not served.
    static std::optional<std::size_t> maxBodyBytes(std::string_view path);

private:
    struct Route;
    static const Route* routeOf(std::string_view path);

    /// Runs `write` for the player in one transaction, provided that the request has that player's key.
    HttpResponse writeAs(const std::string& playerId, const HttpRequest& request,
                         const std::function<void()>& write);
    std::string rootUrl(const HttpRequest& request) const;
    std::optional<std::string> operatorFile(const char* name) const;

    HttpResponse greeting(const HttpRequest&);
    HttpResponse appConfig(const HttpRequest& request);
    HttpResponse gameSettings(const HttpRequest& request);
    HttpResponse serverMessages(const HttpRequest& request);
    HttpResponse playlist(const HttpRequest&);
    HttpResponse flag(const HttpRequest& request);
    HttpResponse checkNickname(const HttpRequest& request);
    HttpResponse loadSave(const HttpRequest& request);
    HttpResponse storeSave(const HttpRequest& request);
    HttpResponse playerRecord(const HttpRequest& request);
    HttpResponse randomPlayer(const HttpRequest& request);
    HttpResponse boards(const HttpRequest& request);
    HttpResponse hallOfFame(const HttpRequest&);
    HttpResponse photo(const HttpRequest& request);
    HttpResponse storePhoto(const HttpRequest& request);
    HttpResponse topMatches(const HttpRequest& request);
    HttpResponse match(const HttpRequest& request);
    HttpResponse storeMatch(const HttpRequest& request);
    HttpResponse storeReferral(const HttpRequest& request);
    HttpResponse storeFeedback(const HttpRequest& request);
    HttpResponse storeSale(const HttpRequest& request);

    Store& m_store;
    Clock m_clock;
    BackEndOptions m_options;
    std::mt19937 m_chance;
};

} // namespace brix::server
