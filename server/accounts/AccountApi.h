#pragma once
// The account and cloud-tree API, independent of its transport: the HTTP
// server and the game's embedded service both hand it an ApiRequest.
//
//   GET    /v1/health
//   POST   /v1/accounts              {"email","password"}    201 {"uid"}
//   POST   /v1/sessions              {"email","password"}    200 {"uid","token","displayName","email"}
//   GET    /v1/accounts/me                                   200 {"uid","email","displayName"}
//   PATCH  /v1/accounts/me           {"displayName"}         200 {"uid","email","displayName"}
//   DELETE /v1/sessions/current                              204
//   GET    /v1/tree/users/UID                                200 {KEY: value, ...}
//   PATCH  /v1/tree/users/UID        {KEY: value, ...}       204 (one transaction)
//   GET    /v1/tree/users/UID/KEY                            200 value | 404
//   PUT    /v1/tree/users/UID/KEY    value                   204
//
// All but the first three need `Authorization: Bearer TOKEN`; a token reads
// and writes only `users/<its own uid>` (403 elsewhere, 401 without a valid
// token). Ten failed log-ins for one e-mail within ten minutes make further
// log-ins for it answer 429. Errors are `{"error": CODE}` (ApiError.h).

#include "ApiRequest.h"
#include "ApiResponse.h"
#include "PasswordHasher.h"
#include "Store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tw::accounts {

struct AccountApiSettings {
    std::int64_t sessionLifetimeSeconds = 30 * 24 * 3600;
    int failuresBeforeThrottle = 10;
    std::int64_t throttleWindowSeconds = 600;
    std::size_t maxKeysPerUser = 256;
    std::size_t maxDisplayNameBytes = 100;
    std::size_t minPasswordCharacters = 8;
    // Seconds since the epoch; tests may move it.
    std::function<std::int64_t()> now;
    // Where store failures are reported (never with request data).
    std::function<void(const std::string&)> log;
};

class AccountApi {
public:
    AccountApi(Store& store, AccountApiSettings settings = {});

    // Never throws: a store failure is logged and answered with 500.
    ApiResponse handle(const ApiRequest& request);

private:
    using Segments = std::vector<std::string>;

    ApiResponse route(const ApiRequest& request, const Segments& path);
    ApiResponse routeTree(const ApiRequest& request, const Segments& path);
    ApiResponse registerAccount(const ApiRequest& request);
    ApiResponse openSession(const ApiRequest& request);
    ApiResponse closeSession(const ApiRequest& request);
    ApiResponse showMe(const ApiRequest& request);
    ApiResponse renameMe(const ApiRequest& request);
    ApiResponse readNode(const std::string& uid);
    ApiResponse readKey(const std::string& uid, const std::string& key);
    ApiResponse writeKeys(const std::string& uid, const nlohmann::json& values);

    std::optional<std::string> signedInUid(const ApiRequest& request);
    std::optional<ApiResponse> credentialsError(const nlohmann::json& body, bool registering) const;
    ApiResponse loginFailure(const std::string& email, const char* code);
    std::int64_t now() const;

    Store& store_;
    AccountApiSettings settings_;
    PasswordHasher hasher_;
};

}  // namespace tw::accounts
