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

    while (admission.admitRequest("greedy")) {
    }
    tickets.clear();
    admission.tick();
    EXPECT_FALSE(admission.admitConnection("greedy"));
    EXPECT_TRUE(admission.admitConnection("modest"));
    now += std::chrono::seconds(1);
    EXPECT_TRUE(admission.admitConnection("greedy"));
}

TEST(Admission, LargeUploadsCannotCrowdOutSaves)
{
    Admission admission([] { return Time{}; });
    Admission::Ticket hog = admission.admitBody(Admission::maxUploadBytes);
    EXPECT_FALSE(admission.admitBody(100'000));
    EXPECT_TRUE(admission.admitBody(5'000));
    hog.reset();
    EXPECT_TRUE(admission.admitBody(100'000));
}

} // namespace
} // namespace brix::server::test
