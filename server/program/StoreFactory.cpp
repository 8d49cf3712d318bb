/*
 * Chooses the database engine from the options and puts the same SqlStore on top of either one.
 */
#include "StoreFactory.h"

#include "server/accounts/SqlStore.h"
#include "server/accounts/SqliteDatabase.h"
#include "server/postgres/PostgresDatabase.h"

namespace tw::server {

std::unique_ptr<accounts::Store> openStore(const ServerOptions& options) {
    // A connection string wins even when --db is given too. The default 64 threads share 32
    // connections; further transactions wait in PostgresDatabase::acquire().
    if (!options.postgresConninfo.empty())
        return std::make_unique<accounts::SqlStore>(std::make_unique<accounts::PostgresDatabase>(
            options.postgresConninfo, static_cast<std::size_t>(std::min(options.threads, 32))));
    return std::make_unique<accounts::SqlStore>(std::make_unique<accounts::SqliteDatabase>(options.sqlitePath));
}

std::string storeDescription(const ServerOptions& options) {
    return options.postgresConninfo.empty() ? "SQLite " + options.sqlitePath : std::string("PostgreSQL");
}

}  // namespace tw::server
