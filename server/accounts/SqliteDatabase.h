#pragma once
// SqlDatabase on one SQLite file. One connection guarded by a mutex (SQLite
// runs one writer at a time anyway); write-ahead logging and a busy time-out
// let several processes share the file (two game data directories pointed
// at one cloud store, or a test and a server).

#include "SqlDatabase.h"

#include <mutex>
#include <string>

struct sqlite3;

namespace tw::accounts {

class SqliteDatabase : public SqlDatabase {
public:
    // Opens or creates `path`; throws StoreError naming the file.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void transaction(const std::function<void(SqlSession&)>& work) override;
    std::string migrationLock() const override { return ""; }

private:
    class Session;

    void execute(const char* sql);
    [[noreturn]] void fail(const std::string& what) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace tw::accounts
