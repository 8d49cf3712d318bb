#pragma once
// AccountService on the account API (tartwall-server over HTTP, or the same
// API embedded in process: the worker's transport decides). The session
// token lives in a SessionFile, so a signed-in player is still signed in on
// the next start.

#include "services/account/AccountService.h"
#include "services/account/SessionFile.h"
#include "services/client/ApiWorker.h"

#include <vector>

namespace tw {

class ApiAccountService : public AccountService {
public:
    ApiAccountService(ApiWorker& worker, SessionFile sessionFile);

    ServiceDone checkDependencies() override;
    ServiceTask<AccountUser> signIn(const std::string& email, const std::string& password) override;
    ServiceTask<AccountUser> createUser(const std::string& email, const std::string& password) override;
    void signOut() override;
    const std::optional<AccountUser>& currentUser() const override { return user_; }
    void onUserChanged(std::function<void()> listener) override { listeners_.push_back(std::move(listener)); }
    ServiceDone reloadUser() override;
    ServiceDone updateDisplayName(const std::string& displayName) override;

    // The bearer header of the session ("" when signed out), for the cloud database.
    std::string authorization() const;
    // An API answer said the session is no longer valid: sign out locally.
    void sessionEnded();

private:
    void post(std::string method, std::string path, nlohmann::json body, ApiWorker::Completion completion);
    void openSession(const nlohmann::json& credentials, ServiceTask<AccountUser> task);
    void setSession(std::optional<Session> session);
    void refreshUser(const nlohmann::json& reply);
    ServiceDone profileCall(const std::string& method, const nlohmann::json& body);

    ApiWorker& worker_;
    SessionFile file_;
    std::optional<Session> session_;
    std::optional<AccountUser> user_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace tw
