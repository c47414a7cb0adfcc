/*
 * Wraps SQLite's C interface so that failures become exceptions and handles free themselves.
 * Opening a database narrows the file's permissions, turns on write-ahead logging and sets the
 * wait for locks. Each SQL text is then compiled once and kept; a query binds its values to the
 * kept statement and lends it to a Rows, which steps through the results and resets it when
 * destroyed. Two live Rows of the same text would therefore disturb each other. A Transaction
 * brackets several runs and rolls back unless committed.
 */
#include "server/store/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brix::server {
namespace {

/// How long to wait for another process that is writing.
constexpr int lockWaitMs = 5000;
constexpr int lockRetryMs = 5;

// Must directly follow the call it checks, because sqlite3_errmsg describes the connection's
// latest failure. Row and done are the two successes of sqlite3_step.
void check(int result, sqlite3* connection)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw StorageError(sqlite3_errmsg(connection));
}

void check(int result, sqlite3_stmt* statement)
{
    check(result, sqlite3_db_handle(statement));
}

/// SQLite reads a null pointer as NULL, and that is what an empty view may hold.
const char* startOf(std::string_view text)
{
    return text.empty() ? "" : text.data();
}

/// The store holds every player's key hash and records, which are nobody else's to read. SQLite gives its
/// journal files the permissions of the database.
void keepPrivate(const std::string& file)
{
    if (file == ":memory:")
        return;
    // Creates a new file with narrow permissions from the start; without O_TRUNC an existing one
    // keeps its content.
    if (const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        descriptor >= 0)
        ::close(descriptor);
    // Narrows files that were there before. Those that don't exist make chmod fail, which is
    // ignored.
    for (const char* ending : {"", "-wal", "-shm"})
        ::chmod((file + ending).c_str(), S_IRUSR | S_IWUSR);
}

/// Two processes that switch a new file at the same moment get "busy" without the usual wait.
void switchToWriteAheadLog(sqlite3* connection)
{
    const auto attempt = [&] {
        return sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    };
    int result = attempt();
    // sqlite3_sleep returns the time slept, so with 5 ms a turn this gives up after about 1000
    // tries, and check then throws the "busy".
    for (int waited = 0; result == SQLITE_BUSY && waited < lockWaitMs; waited += sqlite3_sleep(lockRetryMs))
        result = attempt();
    check(result, connection);
}

} // namespace

bool Rows::next()
{
    // Stepping again after the end would run the statement anew, since SQLite resets a finished
    // statement by itself. Callers stop at the first false.
    const int result = sqlite3_step(m_statement.get());
    check(result, m_statement.get());
    return result == SQLITE_ROW;
}

std::int64_t Rows::integer(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

std::string Rows::text(int column) const
{
    // Serves text and blob columns alike and keeps embedded zero bytes. NULL or an empty blob
    // gives a null pointer and length 0, hence an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(m_statement.get(), column)};
}

// Hands the statement back for reuse instead of destroying it. An unfinished SELECT would
// otherwise keep its read transaction open, and the bound copies would stay in memory.
void Rows::Reset::operator()(sqlite3_stmt* statement) const
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void Rows::bind(int index, std::int64_t value)
{
    check(sqlite3_bind_int64(m_statement.get(), index, value), m_statement.get());
}

void Rows::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as the view may be gone by the time the
    // statement is stepped.
    check(sqlite3_bind_text64(m_statement.get(), index, startOf(text), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8),
          m_statement.get());
}

void Rows::bind(int index, Blob blob)
{
    check(sqlite3_bind_blob64(m_statement.get(), index, startOf(blob.bytes), blob.bytes.size(),
                              SQLITE_TRANSIENT),
          m_statement.get());
}

Database::Database(const std::string& file)
{
    keepPrivate(file);
    sqlite3* connection = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    // Owned before the check, because SQLite usually returns a handle even when opening fails, and
    // that must be closed too.
    m_connection.reset(connection);
    check(result, connection);
    // SQLite quietly falls back to reading only when it may not write the file, so this has to be
    // asked.
    if (sqlite3_db_readonly(connection, "main") == 1)
        throw StorageError("the database is write-protected");

    switchToWriteAheadLog(connection);
    sqlite3_busy_timeout(connection, lockWaitMs);
    runScript("PRAGMA synchronous = FULL; PRAGMA cache_size = -16384"); // In KiB: the boards' indexes fit.
}

void Database::runScript(const char* sql)
{
    check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr), m_connection.get());
}

void Database::Release::operator()(sqlite3* connection) const
{
    // Closing fails while statements remain. They are destroyed first, since m_statements is
    // declared after m_connection.
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

sqlite3_stmt* Database::prepared(const std::string& sql)
{
    // If preparing throws, the entry stays behind empty and the next call tries again.
    auto& kept = m_statements[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(m_connection.get(), sql.c_str(), -1, &statement, nullptr),
              m_connection.get());
        kept.reset(statement);
    }
    return kept.get();
}

int Database::changes() const
{
    // Only meaningful right after an INSERT, UPDATE or DELETE; other statements leave the earlier
    // number in place.
    return sqlite3_changes(m_connection.get());
}

Transaction::Transaction(Database& database)
    : m_database(database)
{
    // Takes the write lock at once. A plain BEGIN would ask for it at the first write, which can
    // fail without waiting if another process has written since the first read.
    m_database.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // Autocommit is off only while a transaction is open, so nothing happens after a commit or
    // after SQLite has rolled back by itself. The result is ignored, as a destructor must not
    // throw.
    if (sqlite3* connection = m_database.m_connection.get(); !sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    m_database.run("COMMIT");
}

} // namespace brix::server
