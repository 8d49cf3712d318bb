#pragma once
// The Store on any SqlDatabase: the schema, its migrations (applied when the
// store is opened, each once, in order) and one transaction per operation.

#include "SqlDatabase.h"
#include "Store.h"

#include <memory>

namespace tw::accounts {

class SqlStore : public Store {
public:
    // Applies the migrations the database lacks; throws StoreError.
    explicit SqlStore(std::unique_ptr<SqlDatabase> database);

    // The schema version this program's migrations lead to.
    static int schemaVersion();

    bool createAccount(const Account& account, std::int64_t now) override;
    std::optional<Account> accountByEmail(const std::string& email) override;
    std::optional<Account> accountByUid(const std::string& uid) override;
    void setDisplayName(const std::string& uid, const std::string& displayName) override;

    void addSession(const std::string& tokenHash, const std::string& uid, std::int64_t expiresAt,
                    std::int64_t now) override;
    std::optional<std::string> sessionUid(const std::string& tokenHash, std::int64_t now) override;
    void deleteSession(const std::string& tokenHash) override;

    int failuresSince(const std::string& email, std::int64_t since) override;
    void addFailure(const std::string& email, std::int64_t now, std::int64_t forgetBefore) override;

    nlohmann::json readNode(const std::string& uid) override;
    std::optional<nlohmann::json> readKey(const std::string& uid, const std::string& key) override;
    bool writeKeys(const std::string& uid, const nlohmann::json& values, std::size_t maxKeys) override;

private:
    void migrate();
    std::optional<Account> accountWhere(const std::string& column, const std::string& value);
    SqlRows run(const std::string& sql, const std::vector<SqlValue>& params = {});

    std::unique_ptr<SqlDatabase> database_;
};

}  // namespace tw::accounts
