/*
 * Checks the store's ranks against a plain count over a map, after 600 saves among at most 200
 * players.
 */
#include "server/store/Store.h"

#include <gtest/gtest.h>

#include <random>

namespace brix::server::test {
namespace {

TEST(Store, RanksStayExactWhilePlayersRiseAndFall)
{
    Store store;
    std::mt19937 chance;
    std::map<std::string, std::int64_t> coinsWon;
    for (int stamp = 0; stamp < 600; ++stamp) {
        const std::string player = std::to_string(chance() % 200);
        // The bound runs from 1 to 4096, so small amounts are frequent and ties occur.
        coinsWon[player] = static_cast<std::int64_t>(chance() % (1U << chance() % 13));
        store.putSave({.playerId = player, .stamp = stamp, .coinsWon = coinsWon[player]});
    }
    for (const auto& [player, mine] : coinsWon) {
        const auto ahead =
            std::ranges::count_if(coinsWon, [&](const auto& other) { return other.second > mine; });
        // Equal players share a rank: 5, 5 and 3 coins give 1, 1 and 3.
        EXPECT_EQ(store.rank(Board::CoinsWon, player), ahead + 1) << mine;
    }
}

} // namespace
} // namespace brix::server::test
