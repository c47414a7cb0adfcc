#pragma once

#include "server/Environment.h"
#include "server/store/Database.h"
#include "wire/Messages.h"

#include <optional>
#include <vector>

namespace brix::server {

/// The orders in which players are listed.
enum class Board { CoinsWon, Snooker, Pool8, Pool9, Level };

/// A player's saved record, with the figures that the boards need taken out of it.
struct Save {
    std::string playerId;
    std::int64_t stamp = 0;
    std::string name;
    std::string country;
    std::string vip = "[]"; ///< A JSON list of levels.
    std::int64_t level = 1;
    std::int64_t coinsWon = 0;
    std::int64_t maximumBreaks = 0;
    std::int64_t pool8Clearances = 0;
    std::int64_t pool9Clearances = 0;
    std::string record; ///< The JSON text as it was uploaded.
};

struct Standing {
    std::string playerId;
    std::string name;
    std::string country;
    std::string vip;
    std::int64_t level = 0;
    std::int64_t value = 0; ///< What the board ranks.
};

/// All that the server keeps, in one SQLite file. For one thread at a time; throws `StorageError`.
class Store {
public:
    static constexpr char inMemory[] = ":memory:";

    explicit Store(const std::string& file = inMemory);

    [[nodiscard]] Transaction transaction() { return Transaction(m_database); }

    /// Binds the id to the key if it is still free; false when it belongs to another key.
    bool claim(std::string_view playerId, std::string_view keyHash);
    bool isClaimed(std::string_view playerId);

    /// False, and changes nothing, when the stored save has a later stamp. Needs a transaction around it.
    bool putSave(const Save& save);
    std::optional<std::string> record(std::string_view playerId);
    /// The record of any other player, picked by `chance`.
    std::optional<std::string> recordOfAnother(std::string_view playerId, std::uint32_t chance);

    /// Best first; among equals, whoever has been here longest.
    std::vector<Standing> top(Board board, int count);
    /// One more than the number of better players; nothing for a player without a save.
    std::optional<std::int64_t> rank(Board board, std::string_view playerId);

    void putPhoto(std::string_view playerId, std::string_view png);
    std::optional<std::string> photo(std::string_view playerId);

    /// Keeps only the latest `keep` matches. The name is a serial number followed by `nameEnding`.
    void addMatch(std::string_view playerId, std::string_view nameEnding, std::string_view archive, int keep);
    /// Latest first.
    std::vector<std::string> matchNames();
    std::optional<std::string> matchArchive(std::string_view name);

    /// False when the player has named a referrer before.
    bool addReferral(std::string_view playerId, std::string_view referrerId);
    void addFeedback(Time at, std::string_view playerId, std::string_view edition, std::string_view text);
    void addSale(Time at, std::string_view playerId, std::string_view edition, std::string_view item,
                 std::string_view device);

    /// In the order in which they were added, as they look while offline.
    std::vector<wire::Buddy> buddies(std::string_view playerId);
    void addBuddy(std::string_view playerId, std::string_view buddyId);
    void removeBuddy(std::string_view playerId, std::string_view buddyId);
    wire::Variables buddyVariables(std::string_view playerId);
    void putBuddyVariables(std::string_view playerId, const wire::Variables& variables);

private:
    std::optional<std::int64_t> valueOn(Board board, std::string_view playerId);
    void moveToBand(Board board, std::string_view playerId, std::int64_t value);

    Database m_database;
};

} // namespace brix::server
