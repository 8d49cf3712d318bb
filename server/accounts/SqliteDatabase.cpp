/*
 * Runs the store's SQL on one SQLite connection. transaction holds the mutex from BEGIN to COMMIT
 * or ROLLBACK, so threads take turns, and hands the work a Session that prepares, binds and steps
 * each query. Failures surface as StoreError with the path and SQLite's message; thrown inside the
 * work, they cause the rollback.
 */
#include "SqliteDatabase.h"

#include "StoreError.h"

#include <sqlite3.h>

namespace tw::accounts {

namespace {

// How long SQLite retries while another connection holds the lock before it reports busy.
constexpr int busyTimeoutMs = 10000;

// A prepared statement finalized on every path.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        // Only the first statement of the text is compiled, so a script must be split beforehand.
        // On failure the pointer is null, which query reports and sqlite3_finalize ignores.
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
            statement_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

class SqliteDatabase::Session : public SqlSession {
public:
    explicit Session(SqliteDatabase& database) : database_(database) {}

    SqlRows query(const std::string& sql, const std::vector<SqlValue>& params) override {
        Statement statement(database_.db_, sql);
        if (!statement.get()) database_.fail("cannot prepare a statement");
        bind(statement.get(), params);
        SqlRows rows;
        for (;;) {
            const int step = sqlite3_step(statement.get());
            if (step == SQLITE_DONE) return rows;
            if (step != SQLITE_ROW) database_.fail("a statement failed");
            rows.push_back(row(statement.get()));
        }
    }

private:
    void bind(sqlite3_stmt* statement, const std::vector<SqlValue>& params) {
        for (std::size_t i = 0; i < params.size(); ++i) {
            // SQLite treats "$1" as a name and numbers parameters by first appearance, so the
            // index is looked up and not assumed to be i + 1.
            const std::string name = "$" + std::to_string(i + 1);
            const int index = sqlite3_bind_parameter_index(statement, name.c_str());
            // The statement does not use this parameter.
            if (index == 0) continue;
            const int rc = std::holds_alternative<std::int64_t>(params[i])
                               ? sqlite3_bind_int64(statement, index, std::get<std::int64_t>(params[i]))
                               : bindText(statement, index, std::get<std::string>(params[i]));
            if (rc != SQLITE_OK) database_.fail("cannot bind a parameter");
        }
    }

    static int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on the
        // caller's string.
        return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    static SqlRow row(sqlite3_stmt* statement) {
        SqlRow out;
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            // Numbers arrive as text too, and NULL becomes "". The text is fetched before its byte
            // count because the conversion can change the length.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            out.emplace_back(text ? std::string(text, sqlite3_column_bytes(statement, c)) : std::string());
        }
        return out;
    }

    SqliteDatabase& database_;
};

SqliteDatabase::SqliteDatabase(const std::string& path) : path_(path) {
    // NOMUTEX turns off SQLite's own locking of the connection, so mutex_ must guard its use by
    // threads. NOFOLLOW refuses a path that is a symbolic link.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) fail("cannot open the database");
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=NORMAL");
    // SQLite does not enforce REFERENCES by default, and the setting belongs to the connection, so
    // it is made at each opening.
    execute("PRAGMA foreign_keys=ON");
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(std::string("cannot run ") + sql);
}

void SqliteDatabase::fail(const std::string& what) const {
    throw StoreError(path_ + ": " + what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
}

void SqliteDatabase::transaction(const std::function<void(SqlSession&)>& work) {
    std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock at once, so no other connection can write between a read and
    // the write based on it. BEGIN does not nest: the work must not call transaction again.
    execute("BEGIN IMMEDIATE");
    try {
        Session session(*this);
        work(session);
    } catch (...) {
        // The result is ignored so that the caller gets the original exception.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Copied first, since the ROLLBACK replaces the connection's error message.
        const std::string error = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StoreError(path_ + ": cannot commit: " + error);
    }
}

}  // namespace tw::accounts
