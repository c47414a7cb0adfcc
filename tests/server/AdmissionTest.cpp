/*
 * Checks how many connections, requests and upload bodies a visitor may have. A place stays taken
 * until its ticket is dropped, so the tests keep tickets in a vector and clear it to give places
 * back. Time comes from a function that the test supplies.
 */
#include "server/net/Admission.h"

#include <gtest/gtest.h>

namespace brix::server::test {
namespace {

TEST(Admission, AGreedyAddressIsHeldBackAndOthersAreNot)
{
    Time now{};
    Admission admission([&] { return now; });
    std::vector<Admission::Ticket> tickets;
    while (Admission::Ticket ticket = admission.admitConnection("greedy"))
        tickets.push_back(ticket);
    EXPECT_EQ(std::ssize(tickets), Admission::maxConnectionsPerAddress);
    tickets.pop_back();
    EXPECT_TRUE(admission.admitConnection("greedy"));

    // The requests are used up before the tickets are given back, so the refusal after the tick
    // comes from the spent allowance and not from a lack of places.
    while (admission.admitRequest("greedy")) {
    }
    tickets.clear();
    admission.tick();
    EXPECT_FALSE(admission.admitConnection("greedy"));
    EXPECT_TRUE(admission.admitConnection("modest"));
    now += std::chrono::seconds(1);
    EXPECT_TRUE(admission.admitConnection("greedy"));
}

TEST(Admission, CountsAnIpv6PeerWithItsNetworkAndNobodyOnLoopback)
{
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"127.0.0.1", std::nullopt},
        {"127.3.2.1", std::nullopt},
        {"::1", std::nullopt},
        {"::ffff:127.0.0.1", std::nullopt},
        {"192.0.2.7", "192.0.2.7"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:aaaa::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
    };
    for (const auto& [address, visitor] : cases)
        EXPECT_EQ(Admission::visitorOf(boost::asio::ip::make_address(address)), visitor) << address;
}

TEST(Admission, UploadsAreCountedByKeyAndByAddress)
{
    constexpr std::size_t large = 2 * 1024 * 1024;
    Admission admission([] { return Time{}; });
    std::vector<Admission::Ticket> held;
    const auto upload = [&](const std::string& address, const std::string& key) {
        held.push_back(admission.admitBody(address, key, large));
        return held.back() != nullptr;
    };
    for (const std::string key : {"a", "b", "c", "d"})
        EXPECT_TRUE(upload("x", key) && upload("x", key)) << key;
    // Key a already holds two bodies and address x eight, so both are refused, while y with e
    // stays within both limits.
    EXPECT_FALSE(upload("y", "a"));
    EXPECT_FALSE(upload("x", "e"));
    EXPECT_TRUE(upload("y", "e"));
    EXPECT_TRUE(upload("", "f"));

    held.clear();
    EXPECT_TRUE(upload("x", "a"));
    // Uploads without an address get past the limit of eight, so the loop runs until a limit over
    // all uploads refuses one. Exactly two null tickets, that one and the one of z, prove that it
    // did not merely reach 200.
    for (int key = 0; key < 200 && upload("", std::to_string(key));)
        ++key;
    EXPECT_FALSE(upload("z", "g"));
    EXPECT_EQ(std::ranges::count(held, nullptr), 2);
}

} // namespace
} // namespace brix::server::test
