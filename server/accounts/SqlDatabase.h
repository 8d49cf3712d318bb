#pragma once
// The small SQL surface the account store needs from a database engine: run
// one statement with bound parameters inside a transaction. Statements are
// written once, in the dialect both engines accept (numbered parameters
// `$1`, `$2`, ...; `ON CONFLICT`; `RETURNING`), so the store holds no
// engine-specific SQL. Outside input only ever reaches a statement as a
// bound parameter.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace tw::accounts {

using SqlValue = std::variant<std::string, std::int64_t>;
using SqlRow = std::vector<std::string>;
using SqlRows = std::vector<SqlRow>;

// One open transaction.
class SqlSession {
public:
    virtual ~SqlSession() = default;
    // Runs `sql` with `$n` bound to `params[n-1]`; returns the rows as text.
    virtual SqlRows query(const std::string& sql, const std::vector<SqlValue>& params = {}) = 0;
};

class SqlDatabase {
public:
    virtual ~SqlDatabase() = default;
    // Runs `work` in one transaction, committed when it returns and rolled
    // back when it throws (the exception is passed on). Safe to call from
    // several threads at once.
    virtual void transaction(const std::function<void(SqlSession&)>& work) = 0;
    // A statement run first in the migration transaction so that several
    // server processes starting together apply the migrations once ("" when
    // the engine's write transaction already excludes the others).
    virtual std::string migrationLock() const = 0;
};

}  // namespace tw::accounts
