#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace brix::server {

struct HttpRequest {
    std::string method = "GET";
    std::string target;             ///< Path and query, as sent.
    std::string host = "localhost"; ///< The Host header.
    std::string authorization;
    std::string body;
    /// The peer's, as the limits count it; empty on loopback.
    std::string address;

    std::string_view path() const;
    std::string_view query() const;
};

namespace status {
constexpr int ok = 200;
constexpr int badRequest = 400;
constexpr int forbidden = 403;
constexpr int notFound = 404;
constexpr int methodNotAllowed = 405;
constexpr int conflict = 409;
constexpr int gone = 410;
constexpr int tooLarge = 413;
constexpr int tooManyRequests = 429;
constexpr int serverFault = 500;
constexpr int overloaded = 503;
} // namespace status

struct HttpResponse {
    int status = status::ok;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

using Respond = std::function<void(HttpResponse)>;

/// Thrown to end a request early with this answer.
struct Refusal {
    int status;
    std::string reason;
};

/// The pairs of a query or of a URL-encoded form. What is malformed or missing throws a `Refusal`.
class Form {
public:
    explicit Form(std::string_view encoded);

    bool has(const std::string& key) const { return m_values.contains(key); }
    const std::string& text(const std::string& key) const;
    /// For Base64, whose "+" may arrive unescaped and so be read as a space.
    std::string base64Text(const std::string& key) const;

private:
    std::map<std::string, std::string> m_values;
};

} // namespace brix::server
