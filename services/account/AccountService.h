#pragma once
// The account service the game uses: e-mail and password sign-in and
// registration, the current user with a change notification, and the
// profile's display name. Every operation is asynchronous (ServiceTask);
// notifications run on the main thread.

#include "services/account/AccountUser.h"
#include "services/client/ServiceTask.h"

#include <functional>
#include <optional>
#include <string>

namespace tw {

class AccountService {
public:
    virtual ~AccountService() = default;

    // Whether the service can work in this run; the failure's message names
    // the status.
    virtual ServiceDone checkDependencies() = 0;
    // Succeeds with the signed-in user, who becomes the current user.
    virtual ServiceTask<AccountUser> signIn(const std::string& email, const std::string& password) = 0;
    // Creates the account and signs it in (it becomes the current user).
    virtual ServiceTask<AccountUser> createUser(const std::string& email, const std::string& password) = 0;
    // Ends the session; the current user is gone at once.
    virtual void signOut() = 0;
    // None when no one is signed in. A session kept from an earlier run is
    // the current user from the start, until a reload finds it ended.
    virtual const std::optional<AccountUser>& currentUser() const = 0;
    // Called (main thread) whenever the current user changes.
    virtual void onUserChanged(std::function<void()> listener) = 0;
    // Fetches the current user's profile again; a session the service no
    // longer knows signs the user out.
    virtual ServiceDone reloadUser() = 0;
    virtual ServiceDone updateDisplayName(const std::string& displayName) = 0;
};

}  // namespace tw
