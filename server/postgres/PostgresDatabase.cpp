/*
 * Runs each unit of work as one PostgreSQL transaction on a connection borrowed from a bounded
 * pool. transaction() takes a connection with acquire(), hands the work a Session over a
 * pqxx::work, commits, and gives the connection back with release(). The counter free_ says how
 * many more connections may be lent out and idle_ holds the open ones waiting for use, both under
 * mutex_. A successful acquire() must be matched by exactly one release(), or the pool loses or
 * gains a slot.
 */
#include "PostgresDatabase.h"

#include "server/accounts/StoreError.h"

#include <pqxx/pqxx>

namespace tw::accounts {

struct PostgresDatabase::Connection {
    explicit Connection(const std::string& conninfo) : link(conninfo) {}
    pqxx::connection link;
};

class PostgresDatabase::Session : public SqlSession {
public:
    explicit Session(pqxx::work& work) : work_(work) {}

    // Integers and strings alike are sent as text parameters. A NULL field comes back as "", so
    // callers cannot tell it from an empty string.
    SqlRows query(const std::string& sql, const std::vector<SqlValue>& params) override {
        std::vector<std::string> texts;
        texts.reserve(params.size());
        for (const SqlValue& value : params)
            texts.push_back(std::holds_alternative<std::int64_t>(value)
                                ? std::to_string(std::get<std::int64_t>(value))
                                : std::get<std::string>(value));
        const pqxx::result result = work_.exec_params(sql, pqxx::prepare::make_dynamic_params(texts));
        SqlRows rows;
        for (const pqxx::row& row : result) {
            SqlRow out;
            for (const pqxx::field& field : row) out.push_back(field.is_null() ? "" : field.c_str());
            rows.push_back(std::move(out));
        }
        return rows;
    }

private:
    pqxx::work& work_;
};

PostgresDatabase::PostgresDatabase(std::string conninfo, std::size_t poolSize)
    : conninfo_(std::move(conninfo)), free_(poolSize) {
    // With a poolSize of 8 the pool starts with one open connection and eight free slots; the
    // other seven are opened when acquire() finds idle_ empty.
    idle_.push_back(connect());
}

PostgresDatabase::~PostgresDatabase() = default;

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::connect() const {
    try {
        return std::make_unique<Connection>(conninfo_);
    } catch (const std::exception& error) {
        throw StoreError(std::string("cannot connect to PostgreSQL: ") + error.what());
    }
}

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::acquire() {
    std::unique_lock lock(mutex_);
    available_.wait(lock, [&] { return free_ > 0; });
    --free_;
    if (idle_.empty()) {
        // Connecting may be slow, so it happens without the lock; the slot is already taken, which
        // keeps the bound.
        lock.unlock();
        try {
            return connect();
        } catch (...) {
            // Gives the slot back; otherwise each failed connect would shrink the pool by one for
            // good.
            release(nullptr);
            throw;
        }
    }
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return connection;
}

void PostgresDatabase::release(std::unique_ptr<Connection> connection) {
    {
        std::lock_guard lock(mutex_);
        // A null or closed connection is not kept, but its slot is still freed, so a later
        // acquire() opens a replacement.
        if (connection && connection->link.is_open()) idle_.push_back(std::move(connection));
        ++free_;
    }
    available_.notify_one();
}

void PostgresDatabase::transaction(const std::function<void(SqlSession&)>& work) {
    std::unique_ptr<Connection> connection = acquire();
    try {
        pqxx::work transaction(connection->link);
        Session session(transaction);
        work(session);
        // If the work throws before this, the pqxx::work is destroyed uncommitted and rolls back
        // before a handler returns the connection.
        transaction.commit();
    } catch (const pqxx::broken_connection& error) {
        release(nullptr);
        throw StoreError(std::string("lost the PostgreSQL connection: ") + error.what());
    } catch (const pqxx::sql_error& error) {
        release(std::move(connection));
        throw StoreError(std::string("PostgreSQL: ") + error.what());
    } catch (...) {
        release(std::move(connection));
        throw;
    }
    release(std::move(connection));
}

std::string PostgresDatabase::migrationLock() const {
    // Any fixed number: every server process migrating this database waits here.
    return "SELECT pg_advisory_xact_lock(7406001)";
}

}  // namespace tw::accounts
