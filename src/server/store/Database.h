#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace brix::server {

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Marks a value as bytes rather than text.
struct Blob {
    std::string_view bytes;
};

/// One run of a prepared statement.
class Rows {
public:
    template <class... Values>
    explicit Rows(sqlite3_stmt* statement, const Values&... values)
        : m_statement(statement)
    {
        [[maybe_unused]] int index = 0;
        (bind(++index, values), ...);
    }

    /// Moves to the next row, at first to the first; false when there is none.
    bool next();
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    void bind(int index, std::int64_t value);
    void bind(int index, std::string_view text);
    void bind(int index, Blob blob);

    std::unique_ptr<sqlite3_stmt, Reset> m_statement;
};

/// A SQLite connection, for one thread at a time, whose commits are on disk when they return. Other
/// processes may have the file open too. Every failure throws a `StorageError`.
class Database {
public:
    explicit Database(const std::string& file);

    /// Each text is prepared once, so it must never hold data: that goes in `values`.
    Rows query(const std::string& sql, const auto&... values) { return Rows(prepared(sql), values...); }

    /// Returns the number of rows changed.
    int run(const std::string& sql, const auto&... values)
    {
        query(sql, values...).next();
        return changes();
    }

    void runScript(const char* sql);

private:
    friend class Transaction;
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(const std::string& sql);
    int changes() const;

    std::unique_ptr<sqlite3, Release> m_connection;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Release>> m_statements;
};

/// Holds the write lock, and takes back everything written under it unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& m_database;
};

} // namespace brix::server
