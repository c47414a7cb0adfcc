#include "Population.h"

#include "server/Identity.h"
#include "server/Server.h"
#include "server/backend/HousePlayers.h"
#include "server/backend/Uploads.h"

#include <random>

namespace brix::bench {

std::string playerId(long player)
{
    return "player-" + std::to_string(player);
}

std::string authorization(long player)
{
    const std::string digits = std::to_string(player);
    return "Bearer " + std::string(64 - digits.size(), '0') + digits;
}

std::string playerRecord(long player, long stamp)
{
    static const nlohmann::json model = nlohmann::json::parse(server::anyHouseRecord(0));
    std::minstd_rand chance(static_cast<std::uint32_t>(player * 7919 + stamp));
    nlohmann::json record = model;
    record["id"] = playerId(player);
    record["stamp"] = std::to_string(stamp);
    record["level"] = 1 + chance() % 60;
    record["wc"] = chance() % 10'000'000;
    record["snooker"]["b147"] = chance() % 20;
    record["pool"]["8"]["bb"] = chance() % 300;
    record["pool"]["9"]["bb"] = chance() % 300;
    return record.dump();
}

void storePlayers(const std::filesystem::path& dataFolder, long count)
{
    server::Store store(dataFolder / server::storeFileName);
    server::Transaction transaction = store.transaction();
    for (long player = 0; player < count; ++player) {
        store.claim(playerId(player), server::hashOfKey(authorization(player)).value());
        store.putSave(server::readSave(playerId(player), playerRecord(player, 1)));
    }
    transaction.commit();
}

} // namespace brix::bench
