#pragma once
// The account server's storage: accounts with their password hashes, session
// tokens (kept only as hashes, with an expiry), failed log-ins for
// throttling, and each account's cloud tree (`users/<uid>/<key>` = a JSON
// value). One interface, two engines (SQLite and PostgreSQL, both through
// SqlStore). Every operation is thread-safe and atomic; failures throw
// StoreError. Times are seconds since the Unix epoch.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tw::accounts {

struct Account {
    std::string uid;
    std::string email;
    std::string passwordHash;
    std::string displayName;
};

class Store {
public:
    virtual ~Store() = default;

    // False when the e-mail belongs to an account already.
    virtual bool createAccount(const Account& account, std::int64_t now) = 0;
    virtual std::optional<Account> accountByEmail(const std::string& email) = 0;
    virtual std::optional<Account> accountByUid(const std::string& uid) = 0;
    virtual void setDisplayName(const std::string& uid, const std::string& displayName) = 0;

    // Keeps a session; expired sessions are dropped on the way.
    virtual void addSession(const std::string& tokenHash, const std::string& uid,
                            std::int64_t expiresAt, std::int64_t now) = 0;
    // The uid of a session that has not expired at `now`.
    virtual std::optional<std::string> sessionUid(const std::string& tokenHash, std::int64_t now) = 0;
    virtual void deleteSession(const std::string& tokenHash) = 0;

    // Failed log-ins for `email` at or after `since`.
    virtual int failuresSince(const std::string& email, std::int64_t since) = 0;
    // Records one failure; failures before `forgetBefore` are dropped.
    virtual void addFailure(const std::string& email, std::int64_t now, std::int64_t forgetBefore) = 0;

    // The account's node: an object of every key (empty when none).
    virtual nlohmann::json readNode(const std::string& uid) = 0;
    virtual std::optional<nlohmann::json> readKey(const std::string& uid, const std::string& key) = 0;
    // Sets every key of `values` (an object) in one transaction. False,
    // with nothing written, when the node would hold more than `maxKeys`.
    virtual bool writeKeys(const std::string& uid, const nlohmann::json& values, std::size_t maxKeys) = 0;
};

}  // namespace tw::accounts
