#include "wire/IntegrityToken.h"

#include <gtest/gtest.h>

namespace brix::wire {
namespace {

// The expected tokens come from `openssl enc -des-cbc`.
TEST(IntegrityToken, MatchesAnIndependentCipher)
{
    EXPECT_EQ(integrityToken("player-0001", "AA:BB:CC:DD:EE:FF"), "KhE0TOQf3WOzzenxPpWWXGNbTa7P7ATj");
    EXPECT_EQ(integrityToken("abc", "12345678"), "K8eVJIAFRn15nShce+YSAg==");
}

} // namespace
} // namespace brix::wire
