/*
 * Builds the requests that the server tests send and gives them a directory for the server's data.
 * Requests carry ownKey unless withKey replaces it. A posted object is dumped as JSON, turned into
 * base64 and then percent-escaped, and the functions are inline so that several test files can
 * include them.
 */
#pragma once

// Requests as a game makes them, and a folder to keep their results in.

#include "server/Encoding.h"
#include "server/Http.h"
#include "wire/IntegrityToken.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

namespace brix::server::test {

using nlohmann::json;

inline const std::string ownKey = "Bearer " + std::string(64, 'a');
inline const std::string otherKey = "Bearer " + std::string(64, 'b');

inline std::string escaped(std::string_view text)
{
    // Letters are escaped too, so base64's '+', '/' and '=' survive form decoding: 'A' becomes
    // "%41".
    std::string result;
    for (const char c : text)
        result += "%" + toHex({&c, 1});
    return result;
}

inline HttpRequest get(std::string target)
{
    return {.target = std::move(target), .authorization = ownKey};
}

inline HttpRequest post(std::string target, std::string body = "")
{
    return {.method = "POST", .target = std::move(target), .authorization = ownKey, .body = std::move(body)};
}

inline HttpRequest withKey(std::string key, HttpRequest request)
{
    request.authorization = std::move(key);
    return request;
}

inline std::string formOf(const json& object)
{
    return "jsonData=" + escaped(toBase64(object.dump()));
}

inline HttpRequest upload(const std::string& playerId, const std::string& record,
                          const std::string& device = "dev")
{
    return post("/datasaver.php?v=2&e=" + wire::integrityToken(playerId, device) + "&r=1",
                formOf({{"appid", "app"}, {"userid", playerId}, {"k", device}, {"data", record}}));
}

inline HttpRequest download(const std::string& playerId)
{
    return post("/dataloader.php?r=1", formOf({{"appid", "app"}, {"userid", playerId}, {"dev", "dev"}}));
}

struct TemporaryFolder {
    TemporaryFolder() = default;
    // A copy would remove the same directory a second time, perhaps while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    // mkdtemp fills in the X's within the temporary string, which lives until the path has copied
    // the result.
    std::filesystem::path path =
        mkdtemp((std::filesystem::temp_directory_path() / "brix-XXXXXX").string().data());
};

} // namespace brix::server::test
