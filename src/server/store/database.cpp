/*
 * Wraps one SQLite connection, its cached statements and its transactions. A query takes its
 * statement from Prepared and gives it to a Rows, which binds the values, steps through the result
 * and resets the statement at its end. SQLite's own mutex is turned off for the connection, so
 * threads are kept apart only by the mutex that a Transaction holds.
 */
#include "server/store/database.hpp"

#include <stdexcept>

#include <sqlite3.h>

namespace lumaloo::server {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

void Check(bool succeeded, sqlite3* connection) {
    if (succeeded) return;
    // Without a connection, sqlite3_errmsg still answers, with a message about lack of memory.
    const char* file = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    throw std::runtime_error(std::string(file ? file : "database") + ": " + sqlite3_errmsg(connection));
}

}  // namespace

// The cache owns the statement, so it is only reset for its next run, not finalized.
Rows::~Rows() {
    sqlite3_reset(statement_);
}

bool Rows::Next() {
    const int result = sqlite3_step(statement_);
    Check(result == SQLITE_ROW || result == SQLITE_DONE, sqlite3_db_handle(statement_));
    return result == SQLITE_ROW;
}

int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Rows::Text(int column) const {
    // The text is fetched before its size, since fetching may convert the value and the size must
    // be that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

void Rows::Bind(int index, int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value) == SQLITE_OK, sqlite3_db_handle(statement_));
}

void Rows::Bind(int index, std::string_view value) {
    // An empty view may hold a null pointer, which would bind NULL instead of an empty text.
    const int result = sqlite3_bind_text(statement_, index, value.empty() ? "" : value.data(),
                                         static_cast<int>(value.size()), SQLITE_TRANSIENT);
    Check(result == SQLITE_OK, sqlite3_db_handle(statement_));
}

Database::Database(const std::string& file) : connection_(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can give a handle even when opening fails, so it gets its owner before the check may
    // throw.
    connection_.reset(opened);
    Check(result == SQLITE_OK, opened);
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    // A movement of money that was answered is on the disk, even if the power then fails.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(Sql sql) {
    Check(sqlite3_exec(connection_.get(), sql.text, nullptr, nullptr, nullptr) == SQLITE_OK,
          connection_.get());
}

// The key is the literal's address, not its text. statements_ is declared after connection_ and so
// is destroyed first, which matters because sqlite3_close refuses while statements remain.
sqlite3_stmt* Database::Prepared(Sql sql) {
    auto& statement = statements_.try_emplace(sql.text, nullptr, &sqlite3_finalize).first->second;
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        const int result = sqlite3_prepare_v3(connection_.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT,
                                              &prepared, nullptr);
        Check(result == SQLITE_OK, connection_.get());
        statement.reset(prepared);
    }
    return statement.get();
}

// IMMEDIATE takes the write lock at the start, so no other process can write between what this
// transaction reads and what it writes. The mutex is not recursive: a thread must not begin a
// second transaction while its first lives.
Transaction::Transaction(Database& database) : database_(database), lock_(database.mutex_) {
    database_.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is off only while a transaction is open, so after a commit nothing is undone. The
    // result is ignored, as a destructor must not throw.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    database_.Run("COMMIT");
}

}  // namespace lumaloo::server
