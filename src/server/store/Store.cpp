/*
 * Keeps the server's data in SQLite tables, mostly with one or two statements per method. An
 * accepted save is spread over three tables: the whole text in records, its figures in standings,
 * and head counts in bands, from which rank works out a position without reading far into an
 * index. These three must agree, which is why putSave needs a transaction around it and moves the
 * band counts while standings still holds the old figures. The remaining tables don't depend on
 * them.
 */
#include "server/store/Store.h"

#include <nlohmann/json.hpp>

#include <bit>

namespace brix::server {
namespace {

using nlohmann::json;

// The records have a table of their own, so that the rows that the boards read stay small.
constexpr char schema[] = R"(
    CREATE TABLE owners (player TEXT PRIMARY KEY, key_hash TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE records (player TEXT PRIMARY KEY, stamp INTEGER NOT NULL, record TEXT NOT NULL);
    CREATE TABLE standings (
        player TEXT PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL, vip TEXT NOT NULL,
        level INTEGER NOT NULL, coins_won INTEGER NOT NULL, maximum_breaks INTEGER NOT NULL,
        pool8_clearances INTEGER NOT NULL, pool9_clearances INTEGER NOT NULL);
    CREATE INDEX by_level ON standings (level DESC);
    CREATE INDEX by_coins_won ON standings (coins_won DESC);
    CREATE INDEX by_maximum_breaks ON standings (maximum_breaks DESC);
    CREATE INDEX by_pool8_clearances ON standings (pool8_clearances DESC);
    CREATE INDEX by_pool9_clearances ON standings (pool9_clearances DESC);
    CREATE TABLE bands (
        board TEXT, top INTEGER, players INTEGER NOT NULL, PRIMARY KEY (board, top)) WITHOUT ROWID;
    CREATE TABLE photos (player TEXT PRIMARY KEY, png BLOB NOT NULL);
    CREATE TABLE matches (
        serial INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, name_ending TEXT NOT NULL,
        archive BLOB NOT NULL);
    CREATE TABLE referrals (player TEXT PRIMARY KEY, referrer TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE feedback (at_ms INTEGER, player TEXT, edition TEXT, text TEXT);
    CREATE TABLE sales (at_ms INTEGER, player TEXT, edition TEXT, item TEXT, device TEXT);
    CREATE TABLE buddies (player TEXT NOT NULL, buddy TEXT NOT NULL, UNIQUE (player, buddy));
    CREATE TABLE buddy_variables (player TEXT PRIMARY KEY, variables TEXT NOT NULL) WITHOUT ROWID;
    PRAGMA user_version = 1;
)";

// The name goes into the SQL text, where a column can't be a bound value, and also serves as the
// board's key in bands. As it comes from this fixed set, each query has at most five texts to keep
// prepared.
std::string columnOf(Board board)
{
    switch (board) {
    case Board::CoinsWon: return "coins_won";
    case Board::Snooker: return "maximum_breaks";
    case Board::Pool8: return "pool8_clearances";
    case Board::Pool9: return "pool9_clearances";
    case Board::Level: break;
    }
    return "level";
}

/// Counting everyone ahead of a player would read most of an index. So the values of a board fall into
/// narrow bands, those that share their leading bits, and the store keeps the number of players in each.
std::int64_t topOfBand(std::int64_t value)
{
    // With 1000, bit_ceil(1001) - 1 is 1023, and shifted by 7 that is 7, so the band is 1000 to
    // 1007 and its top 1007. Below 128 the shift leaves 0 and every value is a band of its own.
    // Values must not be negative. Changing the width would make the counts already stored wrong.
    constexpr int leadingBits = 7;
    return value | static_cast<std::int64_t>((std::bit_ceil(static_cast<std::uint64_t>(value) + 1) - 1) >>
                                             leadingBits);
}

// Taking the Rows by value gets the statement reset as soon as the caller has its answer.
std::optional<std::string> firstText(Rows rows)
{
    return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
}

std::optional<std::int64_t> firstInteger(Rows rows)
{
    return rows.next() ? std::optional(rows.integer(0)) : std::nullopt;
}

std::vector<std::string> allTexts(Rows rows)
{
    std::vector<std::string> texts;
    while (rows.next())
        texts.push_back(rows.text(0));
    return texts;
}

} // namespace

Store::Store(const std::string& file)
    : m_database(file)
{
    // Under the write lock, since another game may be setting up the same file.
    Transaction setUp = transaction();
    // A new file has version 0. The schema sets it to 1 within the same transaction, so a second
    // process that waited for the lock finds the tables made and skips this.
    if (firstInteger(m_database.query("PRAGMA user_version")) == 0)
        m_database.runScript(schema);
    setUp.commit();
}

bool Store::claim(std::string_view playerId, std::string_view keyHash)
{
    const auto owner = [&] {
        return firstText(m_database.query("SELECT key_hash FROM owners WHERE player = ?", playerId));
    };
    // The usual case, a returning player, is settled without a write.
    if (const auto known = owner())
        return known == keyHash;
    // Another process may claim the id between the look and the insert. The later insert is then
    // ignored, and reading again shows whose key won.
    m_database.run("INSERT OR IGNORE INTO owners VALUES (?, ?)", playerId, keyHash);
    return owner() == keyHash;
}

bool Store::isClaimed(std::string_view playerId)
{
    return m_database.query("SELECT 1 FROM owners WHERE player = ?", playerId).next();
}

bool Store::putSave(const Save& save)
{
    // Here stamp is the one stored. An upload with an equal stamp replaces the record; with 5
    // stored, a 4 changes no row and the save is turned down before the other tables are touched.
    if (m_database.run("INSERT INTO records VALUES (?1, ?2, ?3)"
                       " ON CONFLICT DO UPDATE SET stamp = ?2, record = ?3 WHERE stamp <= ?2",
                       save.playerId, save.stamp, save.record) == 0)
        return false;
    // Must come before standings is written, since moveToBand reads the old figures there to know
    // which band to take the player out of.
    moveToBand(Board::CoinsWon, save.playerId, save.coinsWon);
    moveToBand(Board::Snooker, save.playerId, save.maximumBreaks);
    moveToBand(Board::Pool8, save.playerId, save.pool8Clearances);
    moveToBand(Board::Pool9, save.playerId, save.pool9Clearances);
    moveToBand(Board::Level, save.playerId, save.level);
    // Updates the row in place. REPLACE would give it a new rowid, and top uses that to put the
    // longest present first among equals.
    m_database.run("INSERT INTO standings VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"
                   " ON CONFLICT DO UPDATE SET name = ?2, country = ?3, vip = ?4, level = ?5, coins_won = ?6,"
                   " maximum_breaks = ?7, pool8_clearances = ?8, pool9_clearances = ?9",
                   save.playerId, save.name, save.country, save.vip, save.level, save.coinsWon,
                   save.maximumBreaks, save.pool8Clearances, save.pool9Clearances);
    return true;
}

std::optional<std::string> Store::record(std::string_view playerId)
{
    return firstText(m_database.query("SELECT record FROM records WHERE player = ?", playerId));
}

std::optional<std::string> Store::recordOfAnother(std::string_view playerId, std::uint32_t chance)
{
    // On an empty table max gives one row holding NULL, which reads as 0.
    const std::int64_t lastRow = firstInteger(m_database.query("SELECT max(rowid) FROM records")).value_or(0);
    const auto firstFrom = [&](std::int64_t row) {
        return firstText(m_database.query(
            "SELECT record FROM records WHERE rowid >= ? AND player != ? ORDER BY rowid LIMIT 1", row,
            playerId));
    };
    // With 10 as the last row and a chance of 27 the search starts at row 8. The max keeps the
    // remainder from dividing by zero.
    const auto record = firstFrom(1 + chance % std::max<std::int64_t>(lastRow, 1));
    // Starts over from the first row when nobody else follows the chosen one. Nothing is found
    // only if there is no other player.
    return record ? record : firstFrom(1);
}

std::vector<Standing> Store::top(Board board, int count)
{
    const std::string column = columnOf(board);
    // The board's index already has this order, rowid included, so only the first rows are read.
    Rows rows = m_database.query("SELECT player, name, country, vip, level, " + column +
                                     " FROM standings ORDER BY " + column + " DESC, rowid LIMIT ?",
                                 count);
    std::vector<Standing> standings;
    while (rows.next())
        standings.push_back(
            {rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.integer(4), rows.integer(5)});
    return standings;
}

std::optional<std::int64_t> Store::rank(Board board, std::string_view playerId)
{
    const std::optional<std::int64_t> value = valueOn(board, playerId);
    if (!value)
        return std::nullopt;
    const std::string column = columnOf(board);
    // For 1000 this adds the players of all bands above 1007 to those from 1001 to 1007. Three
    // players at 1200 and one at 1005 give 1 + 3 + 1 = 5. Equal players share a rank. Unlike sum,
    // total gives 0 rather than NULL when no band is higher.
    return firstInteger(
        m_database.query("SELECT 1 + (SELECT total(players) FROM bands WHERE board = ?1 AND top > ?3)"
                         " + (SELECT count(*) FROM standings WHERE " +
                             column + " > ?2 AND " + column + " <= ?3)",
                         column, *value, topOfBand(*value)));
}

std::optional<std::int64_t> Store::valueOn(Board board, std::string_view playerId)
{
    return firstInteger(
        m_database.query("SELECT " + columnOf(board) + " FROM standings WHERE player = ?", playerId));
}

void Store::moveToBand(Board board, std::string_view playerId, std::int64_t value)
{
    const auto count = [&](std::int64_t member, int players) {
        // The first player in a band creates its row, later ones add to it. A band left with 0
        // players stays and adds nothing to a rank.
        m_database.run(
            "INSERT INTO bands VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET players = players + ?3",
            columnOf(board), topOfBand(member), players);
    };
    const std::optional<std::int64_t> before = valueOn(board, playerId);
    // Going from 1000 to 1005 stays in the band up to 1007 and writes nothing. Going to 1008 takes
    // one from that band and adds one to the band up to 1015.
    if (before && topOfBand(*before) == topOfBand(value))
        return;
    if (before)
        count(*before, -1);
    count(value, 1);
}

void Store::putPhoto(std::string_view playerId, std::string_view png)
{
    // Blob has the image stored as bytes; a bare view would be bound as text.
    m_database.run("REPLACE INTO photos VALUES (?, ?)", playerId, Blob{png});
}

std::optional<std::string> Store::photo(std::string_view playerId)
{
    return firstText(m_database.query("SELECT png FROM photos WHERE player = ?", playerId));
}

void Store::addMatch(std::string_view playerId, std::string_view nameEnding, std::string_view archive,
                     int keep)
{
    // NULL lets AUTOINCREMENT choose the serial, which is never given out twice, so an old name
    // can't come to mean a newer match.
    m_database.run("INSERT INTO matches VALUES (NULL, ?, ?, ?)", playerId, nameEnding, Blob{archive});
    // After serial 250 with 100 to keep, everything up to 150 goes and 151 to 250 remain.
    // last_insert_rowid belongs to this connection, so inserts by other processes don't shift it.
    m_database.run("DELETE FROM matches WHERE serial <= last_insert_rowid() - ?", keep);
}

std::vector<std::string> Store::matchNames()
{
    return allTexts(m_database.query("SELECT serial || name_ending FROM matches ORDER BY serial DESC"));
}

std::optional<std::string> Store::matchArchive(std::string_view name)
{
    // Compares the whole name, built as in matchNames, so the right serial with another ending
    // finds nothing. No index helps here, and the rows that addMatch keeps are searched one by
    // one.
    return firstText(m_database.query("SELECT archive FROM matches WHERE serial || name_ending = ?", name));
}

bool Store::addReferral(std::string_view playerId, std::string_view referrerId)
{
    // The player is the primary key, so a second referral is ignored, changes no row and leaves
    // the first referrer in place.
    return m_database.run("INSERT OR IGNORE INTO referrals VALUES (?, ?)", playerId, referrerId) == 1;
}

void Store::addFeedback(Time at, std::string_view playerId, std::string_view edition, std::string_view text)
{
    m_database.run("INSERT INTO feedback VALUES (?, ?, ?, ?)", at.count(), playerId, edition, text);
}

void Store::addSale(Time at, std::string_view playerId, std::string_view edition, std::string_view item,
                    std::string_view device)
{
    m_database.run("INSERT INTO sales VALUES (?, ?, ?, ?, ?)", at.count(), playerId, edition, item, device);
}

std::vector<wire::Buddy> Store::buddies(std::string_view playerId)
{
    std::vector<wire::Buddy> list;
    // Takes one further query per buddy. A buddy without stored variables is still listed, with
    // none.
    for (const std::string& name :
         allTexts(m_database.query("SELECT buddy FROM buddies WHERE player = ? ORDER BY rowid", playerId)))
        list.push_back({.name = name, .variables = buddyVariables(name)});
    return list;
}

void Store::addBuddy(std::string_view playerId, std::string_view buddyId)
{
    // Adding the same buddy again is ignored and keeps the old place in the list. Only this
    // player's list changes, not the buddy's.
    m_database.run("INSERT OR IGNORE INTO buddies VALUES (?, ?)", playerId, buddyId);
}

void Store::removeBuddy(std::string_view playerId, std::string_view buddyId)
{
    m_database.run("DELETE FROM buddies WHERE player = ? AND buddy = ?", playerId, buddyId);
}

wire::Variables Store::buddyVariables(std::string_view playerId)
{
    const auto text =
        firstText(m_database.query("SELECT variables FROM buddy_variables WHERE player = ?", playerId));
    wire::Variables variables;
    // A player without a row is read as an empty object. The get makes a copy that lives as long
    // as the loop, while a reference into the parsed temporary could dangle.
    for (const auto& [name, value] : json::parse(text.value_or("{}")).get<json::object_t>())
        variables[name] = value.is_boolean() ? wire::Variable(value.get<bool>()) : value.get<std::string>();
    return variables;
}

void Store::putBuddyVariables(std::string_view playerId, const wire::Variables& variables)
{
    // The new set replaces the old one whole, so a variable left out here is lost.
    json object = json::object();
    for (const auto& [name, value] : variables)
        object[name] = std::visit([](const auto& held) { return json(held); }, value);
    // dump throws if a string isn't valid UTF-8, in which case the stored set stays as it was.
    m_database.run("REPLACE INTO buddy_variables VALUES (?, ?)", playerId, object.dump());
}

} // namespace brix::server
