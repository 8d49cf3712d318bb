/*
 * Keeps accounts, sessions, log-in failures and each user's tree in SQL tables. The constructor
 * brings the schema up to date before any other method can run. Single statements go through run,
 * while steps that belong together share one explicit transaction. Times come from the caller, and
 * tree values are stored as JSON text, dumped on writing and parsed on reading.
 */
#include "SqlStore.h"

#include "StoreError.h"

#include <array>
#include <set>

namespace tw::accounts {

namespace {

// Each entry is one schema version; a database at version n gets entries
// n.. applied in one transaction. Never edit an entry that has shipped: add one.
const std::array<const char*, 1> migrations = {
    "CREATE TABLE accounts ("
    " uid TEXT PRIMARY KEY,"
    " email TEXT NOT NULL UNIQUE,"
    " password_hash TEXT NOT NULL,"
    " display_name TEXT NOT NULL DEFAULT '',"
    " created_at BIGINT NOT NULL);"
    "CREATE TABLE sessions ("
    " token_hash TEXT PRIMARY KEY,"
    " uid TEXT NOT NULL REFERENCES accounts(uid),"
    " expires_at BIGINT NOT NULL);"
    "CREATE INDEX sessions_expiry ON sessions(expires_at);"
    "CREATE TABLE login_failures ("
    " email TEXT NOT NULL,"
    " failed_at BIGINT NOT NULL);"
    "CREATE INDEX login_failures_email ON login_failures(email, failed_at);"
    "CREATE TABLE tree ("
    " uid TEXT NOT NULL REFERENCES accounts(uid),"
    " node_key TEXT NOT NULL,"
    " value TEXT NOT NULL,"
    " PRIMARY KEY (uid, node_key));",
};

// Splits a migration into its statements (they contain no quoted ';').
std::vector<std::string> statements(const std::string& script) {
    // "a;b;" gives "a" and "b": the search restarts after each semicolon, empty pieces are
    // dropped, and a last statement without a semicolon is still kept.
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < script.size()) {
        std::size_t end = script.find(';', start);
        if (end == std::string::npos) end = script.size();
        if (end > start) out.push_back(script.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Relies on the column order of the SELECT in accountWhere: uid, email, password hash, display
// name. Change both together.
Account accountFrom(const SqlRow& row) {
    return Account{row.at(0), row.at(1), row.at(2), row.at(3)};
}

}  // namespace

SqlStore::SqlStore(std::unique_ptr<SqlDatabase> database) : database_(std::move(database)) {
    migrate();
}

int SqlStore::schemaVersion() { return static_cast<int>(migrations.size()); }

// Lock, version check and all missing migrations share one transaction, so a failure leaves the
// database at its old version, with no half-built schema.
void SqlStore::migrate() {
    database_->transaction([&](SqlSession& session) {
        const std::string lock = database_->migrationLock();
        // The lock comes before the version is read; otherwise two processes could both read the
        // old version and apply the same migration.
        if (!lock.empty()) session.query(lock);
        session.query("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY)");
        const SqlRows rows = session.query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
        // An empty table has no maximum, so COALESCE makes a new database version 0.
        const int current = std::stoi(rows.at(0).at(0));
        // An older program must not write to a schema it does not know.
        if (current > schemaVersion())
            throw StoreError("the database's schema version " + std::to_string(current) +
                             " is newer than this program's " + std::to_string(schemaVersion()));
        // Entry n leads to version n + 1. A new database starts at 0, runs migrations[0] and
        // records 1; at the next start the loop has nothing to do.
        for (int version = current; version < schemaVersion(); ++version) {
            for (const std::string& statement : statements(migrations[version])) session.query(statement);
            session.query("INSERT INTO schema_migrations (version) VALUES ($1)", {std::int64_t{version + 1}});
        }
    });
}

SqlRows SqlStore::run(const std::string& sql, const std::vector<SqlValue>& params) {
    SqlRows rows;
    database_->transaction([&](SqlSession& session) { rows = session.query(sql, params); });
    return rows;
}

bool SqlStore::createAccount(const Account& account, std::int64_t now) {
    // RETURNING yields a row only for a real insert, so a taken e-mail gives no rows and false,
    // without a separate lookup that another sign-up could overtake. The conflict clause covers
    // the e-mail alone: a duplicate uid is still an error.
    const SqlRows rows = run(
        "INSERT INTO accounts (uid, email, password_hash, display_name, created_at)"
        " VALUES ($1, $2, $3, $4, $5) ON CONFLICT (email) DO NOTHING RETURNING uid",
        {account.uid, account.email, account.passwordHash, account.displayName, now});
    return !rows.empty();
}

std::optional<Account> SqlStore::accountWhere(const std::string& column, const std::string& value) {
    // `column` is one of the two names below, never outside input.
    const SqlRows rows =
        run("SELECT uid, email, password_hash, display_name FROM accounts WHERE " + column + " = $1", {value});
    if (rows.empty()) return std::nullopt;
    return accountFrom(rows.front());
}

std::optional<Account> SqlStore::accountByEmail(const std::string& email) { return accountWhere("email", email); }

std::optional<Account> SqlStore::accountByUid(const std::string& uid) { return accountWhere("uid", uid); }

void SqlStore::setDisplayName(const std::string& uid, const std::string& displayName) {
    run("UPDATE accounts SET display_name = $1 WHERE uid = $2", {displayName, uid});
}

void SqlStore::addSession(const std::string& tokenHash, const std::string& uid, std::int64_t expiresAt,
                          std::int64_t now) {
    database_->transaction([&](SqlSession& session) {
        // Each new session also clears the expired ones of all users, which keeps the table from
        // growing. A session expiring at 100 is deleted at 100, matching sessionUid, which accepts
        // it only while now is below 100.
        session.query("DELETE FROM sessions WHERE expires_at <= $1", {now});
        session.query("INSERT INTO sessions (token_hash, uid, expires_at) VALUES ($1, $2, $3)",
                      {tokenHash, uid, expiresAt});
    });
}

std::optional<std::string> SqlStore::sessionUid(const std::string& tokenHash, std::int64_t now) {
    const SqlRows rows = run("SELECT uid FROM sessions WHERE token_hash = $1 AND expires_at > $2", {tokenHash, now});
    if (rows.empty()) return std::nullopt;
    return rows.front().at(0);
}

void SqlStore::deleteSession(const std::string& tokenHash) {
    run("DELETE FROM sessions WHERE token_hash = $1", {tokenHash});
}

// The bound is inclusive: a failure at exactly `since` counts, and addFailure keeps one at exactly
// `forgetBefore`.
int SqlStore::failuresSince(const std::string& email, std::int64_t since) {
    const SqlRows rows =
        run("SELECT COUNT(*) FROM login_failures WHERE email = $1 AND failed_at >= $2", {email, since});
    return std::stoi(rows.at(0).at(0));
}

// Old failures are removed for every address, not just this one, so `forgetBefore` must not be
// later than the start of a window still to be counted.
void SqlStore::addFailure(const std::string& email, std::int64_t now, std::int64_t forgetBefore) {
    database_->transaction([&](SqlSession& session) {
        session.query("DELETE FROM login_failures WHERE failed_at < $1", {forgetBefore});
        session.query("INSERT INTO login_failures (email, failed_at) VALUES ($1, $2)", {email, now});
    });
}

nlohmann::json SqlStore::readNode(const std::string& uid) {
    // Starting from an object makes a user without keys read as {} and not as null.
    nlohmann::json node = nlohmann::json::object();
    for (const SqlRow& row : run("SELECT node_key, value FROM tree WHERE uid = $1", {uid}))
        node[row.at(0)] = nlohmann::json::parse(row.at(1));
    return node;
}

std::optional<nlohmann::json> SqlStore::readKey(const std::string& uid, const std::string& key) {
    const SqlRows rows = run("SELECT value FROM tree WHERE uid = $1 AND node_key = $2", {uid, key});
    // No value means the key is absent; a stored JSON null comes back as a value that is null.
    if (rows.empty()) return std::nullopt;
    return nlohmann::json::parse(rows.front().at(0));
}

// Writes all the values or none, and returns false when the limit would be passed. The count and
// the writes share one transaction, so both work from the same stored keys.
bool SqlStore::writeKeys(const std::string& uid, const nlohmann::json& values, std::size_t maxKeys) {
    bool written = false;
    database_->transaction([&](SqlSession& session) {
        std::set<std::string> keys;
        for (const SqlRow& row : session.query("SELECT node_key FROM tree WHERE uid = $1", {uid}))
            keys.insert(row.at(0));
        // The set merges stored and new names, so overwriting a key costs nothing. With a limit of
        // 256 and 255 keys stored, one old and one new key make 256 and pass; two new ones make
        // 257 and are refused.
        for (const auto& [key, value] : values.items()) keys.insert(key);
        // This leaves only the lambda: the transaction commits unchanged and `written` stays
        // false.
        if (keys.size() > maxKeys) return;
        for (const auto& [key, value] : values.items())
            session.query(
                "INSERT INTO tree (uid, node_key, value) VALUES ($1, $2, $3)"
                " ON CONFLICT (uid, node_key) DO UPDATE SET value = excluded.value",
                {uid, key, value.dump()});
        written = true;
    });
    return written;
}

}  // namespace tw::accounts
