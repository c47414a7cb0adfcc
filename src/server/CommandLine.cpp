/*
 * Turns the operator's arguments into `ServerOptions`, two at a time: a name selects a setter from
 * a table, and the setter checks the value and writes it. The first bad argument ends the parse
 * with an exception, so the caller never gets half-filled options.
 */
#include "server/CommandLine.h"

#include "server/Encoding.h"

#include <map>
#include <stdexcept>

namespace brix::server {
namespace {

long long numberIn(const std::string& text, long long least, long long most)
{
    const std::optional<long long> number = toInteger(text);
    if (!number || *number < least || *number > most) {
        throw std::invalid_argument("'" + text + "' is not a number from " + std::to_string(least) + " to " +
                                    std::to_string(most));
    }
    return *number;
}

std::uint16_t portIn(const std::string& text)
{
    return static_cast<std::uint16_t>(numberIn(text, 0, UINT16_MAX));
}

std::string rootUrlIn(std::string text)
{
    text.erase(text.find_last_not_of('/') + 1);
    if (!text.starts_with("http://") && !text.starts_with("https://"))
        throw std::invalid_argument("'" + text + "' is not an http:// or https:// address");
    return text;
}

} // namespace

std::optional<ServerOptions> parseCommandLine(const std::vector<std::string>& arguments)
{
    constexpr long long secondsPerDay = 86400;
    // These defaults are repeated in the `usage` text, so change both together.
    ServerOptions options{.dataFolder = "brix-data", .httpPort = 8888, .gamePort = 9933};
    using Value = const std::string&;
    const std::map<std::string, std::function<void(Value)>> setters = {
        {"--data", [&](Value value) { options.dataFolder = value; }},
        {"--listen", [&](Value value) { options.listenAddress = value; }},
        {"--http-port", [&](Value value) { options.httpPort = portIn(value); }},
        {"--game-port", [&](Value value) { options.gamePort = portIn(value); }},
        {"--public-url", [&](Value value) { options.publicUrl = rootUrlIn(value); }},
        {"--robot-after",
         [&](Value value) { options.robotAfter = std::chrono::seconds(numberIn(value, 1, secondsPerDay)); }},
    };
    for (std::size_t at = 0; at < arguments.size(); at += 2) {
        const std::string& name = arguments[at];
        // Looked for only where a name is due; after another option it would be taken as that
        // option's value.
        if (name == "--help")
            return std::nullopt;
        if (!setters.contains(name))
            throw std::invalid_argument("unknown option " + name);
        if (at + 1 == arguments.size())
            throw std::invalid_argument(name + " needs a value");
        // A repeated option overwrites the earlier value.
        setters.at(name)(arguments[at + 1]);
    }
    return options;
}

} // namespace brix::server
