#pragma once
// The account service and the cloud database of one run, on one worker:
// remote (a tartwall-server at a URL) or embedded (the same API in process on
// a SQLite file). The program attaches the pair at start; the account
// controller finds it here (none attached: no account features this run).

#include "services/account/ApiAccountService.h"
#include "services/account/ApiCloudDatabase.h"
#include "services/client/ApiWorker.h"

#include <memory>
#include <string>

namespace tw {

class AccountServices {
public:
    static constexpr const char* embeddedFileName = "cloud.sqlite";

    // `dataDirectory` keeps the session file.
    static std::unique_ptr<AccountServices> remote(const std::string& serverUrl, const std::string& dataDirectory,
                                                   long timeoutSeconds = 10);
    static std::unique_ptr<AccountServices> embedded(const std::string& databasePath, const std::string& dataDirectory);

    explicit AccountServices(std::unique_ptr<ApiTransport> transport, const std::string& dataDirectory);

    AccountService& accounts() { return accounts_; }
    CloudDatabase& cloud() { return cloud_; }

    static void attach(AccountServices* services) { attached_ = services; }
    static AccountServices* attached() { return attached_; }

private:
    ApiWorker worker_;
    ApiAccountService accounts_;
    ApiCloudDatabase cloud_;
    static inline AccountServices* attached_ = nullptr;
};

}  // namespace tw
