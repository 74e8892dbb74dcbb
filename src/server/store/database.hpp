#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace lumaloo::server {

/// The text of a statement. Only a constant makes one, so values can only get in as bound parameters.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}  // NOLINT(google-explicit-constructor)
    const char* text;
};

/// A running statement. Only one run of the same statement may be alive at a time.
class Rows {
public:
    template <class... Values>
    explicit Rows(sqlite3_stmt* statement, const Values&... values) : statement_(statement) {
        [[maybe_unused]] int index = 0;
        (Bind(++index, values), ...);
    }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();

    /// Moves to the next row, if there is one.
    bool Next();
    // NULL reads as 0 or as the empty text.
    int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    void Bind(int index, int64_t value);
    void Bind(int index, std::string_view value);

    sqlite3_stmt* statement_;
};

/// A connection to the SQLite file, to be used inside a Transaction. Failures are std::runtime_error.
class Database {
public:
    explicit Database(const std::string& file);

    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        return Rows(Prepared(sql), values...);
    }
    template <class... Values>
    void Run(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
    }
    /// The first column of the first row.
    template <class... Values>
    std::optional<int64_t> Find(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
    }
    /// The same, with 0 for no row.
    template <class... Values>
    int64_t Integer(Sql sql, const Values&... values) {
        return Find(sql, values...).value_or(0);
    }
    /// Several statements without parameters.
    void RunScript(Sql sql);

private:
    friend class Transaction;

    sqlite3_stmt* Prepared(Sql sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
    std::mutex mutex_;
};

/// Has the database to itself, against other threads and other processes. What is not committed by its
/// end is undone.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    void Commit();

private:
    Database& database_;
    std::lock_guard<std::mutex> lock_;
};

}  // namespace lumaloo::server
