#pragma once
// SqlDatabase on a PostgreSQL server through libpqxx: a small pool of
// connections shared by the request threads. A connection that broke is
// dropped and opened again on its next use, so a database restart costs the
// requests in flight, not the server.

#include "server/accounts/SqlDatabase.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tw::accounts {

class PostgresDatabase : public SqlDatabase {
public:
    // Connects once to check `conninfo`; throws StoreError (without the
    // connection string, which may hold a password).
    PostgresDatabase(std::string conninfo, std::size_t poolSize);
    ~PostgresDatabase() override;

    void transaction(const std::function<void(SqlSession&)>& work) override;
    std::string migrationLock() const override;

private:
    class Session;
    struct Connection;  // one pqxx connection

    std::unique_ptr<Connection> acquire();
    void release(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connect() const;

    std::string conninfo_;
    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<Connection>> idle_;
    std::size_t free_;
};

}  // namespace tw::accounts
