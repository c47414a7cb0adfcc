/*
 * Checks how arguments become ServerOptions: defaults for what is left out, values converted and
 * tidied, no options at all when help is asked for, and an exception for a mistake.
 */
#include "server/CommandLine.h"

#include <gtest/gtest.h>

namespace brix::server::test {
namespace {

TEST(CommandLine, ListensOnLoopbackUnlessToldOtherwise)
{
    const auto summary = [](const ServerOptions& o) {
        return std::tuple(o.dataFolder.string(), o.listenAddress, o.httpPort, o.gamePort, o.publicUrl,
                          o.robotAfter.count());
    };
    EXPECT_EQ(summary(parseCommandLine({}).value()),
              std::tuple("brix-data", "127.0.0.1", 8888, 9933, "", 12000));
    // The slash at the end of the URL is cut off, 3 seconds become 3000 ms, and port 0 is allowed.
    EXPECT_EQ(summary(parseCommandLine({"--data", "d", "--listen", "::", "--http-port", "80", "--game-port",
                                        "0", "--public-url", "http://brix.example/", "--robot-after", "3"})
                          .value()),
              std::tuple("d", "::", 80, 0, "http://brix.example", 3000));
    // Help wins even after valid options.
    EXPECT_FALSE(parseCommandLine({"--data", "d", "--help"}));
}

TEST(CommandLine, RefusesMistakes)
{
    // In turn: an unknown option, a missing value, a port one above the highest, a number that is
    // none, and a URL without a scheme.
    const std::vector<std::string> mistakes[] = {{"--verbose"},
                                                 {"--data"},
                                                 {"--http-port", "65536"},
                                                 {"--robot-after", "soon"},
                                                 {"--public-url", "brix.example"}};
    for (const auto& arguments : mistakes)
        EXPECT_THROW(parseCommandLine(arguments), std::invalid_argument) << arguments[0];
}

} // namespace
} // namespace brix::server::test
