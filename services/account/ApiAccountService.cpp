/*
 * Turns the account operations into API requests on the worker and keeps the resulting session.
 * Each operation creates a task, posts a request whose completion finishes a copy of that task,
 * and returns at once. session_ and user_ change together in setSession(), which also updates the
 * session file and tells the listeners. Later requests take their token from session_ through
 * authorization().
 */
#include "services/account/ApiAccountService.h"

#include "platform/system/Log.h"

namespace tw {

namespace {

using accounts::ApiResponse;
using nlohmann::json;

// A field absent from the reply becomes an empty string.
AccountUser userFrom(const json& reply) {
    return {reply.value("uid", ""), reply.value("email", ""), reply.value("displayName", "")};
}

json parsed(const ApiResponse& response) { return json::parse(response.body, nullptr, false); }

}  // namespace

// A session loaded from the file gives a current user at once, without asking the server;
// reloadUser() finds out whether it still holds.
ApiAccountService::ApiAccountService(ApiWorker& worker, SessionFile sessionFile)
    : worker_(worker), file_(std::move(sessionFile)), session_(file_.load()) {
    if (session_) user_ = session_->user;
}

std::string ApiAccountService::authorization() const { return session_ ? "Bearer " + session_->token : ""; }

// The token is read now, not when the request is sent, so a later change of session does not
// affect a request already posted. A null body is sent as empty text.
void ApiAccountService::post(std::string method, std::string path, json body, ApiWorker::Completion completion) {
    worker_.post({std::move(method), std::move(path), authorization(), body.is_null() ? "" : body.dump()},
                 std::move(completion));
}

ServiceDone ApiAccountService::checkDependencies() {
    ServiceDone task(worker_.replies());
    post("GET", "/v1/health", nullptr, [task](const ApiResponse& response) mutable {
        if (response.status == 200) task.complete({});
        else task.fail(ServiceError::fromReply(response.status, response.body));
    });
    return task;
}

void ApiAccountService::setSession(std::optional<Session> session) {
    // Copied before the change so that listeners hear of a different user, not of a new token for
    // the same one.
    const std::optional<AccountUser> before = user_;
    session_ = std::move(session);
    user_ = session_ ? std::optional(session_->user) : std::nullopt;
    std::string error;
    // A failed save costs just the next start: the session still holds for this run.
    if (!session_) file_.remove();
    else if (!file_.save(*session_, error)) Log::warning("the session cannot be kept for the next start: " + error);
    if (before == user_) return;
    for (const auto& listener : listeners_) listener();
}

void ApiAccountService::openSession(const json& credentials, ServiceTask<AccountUser> task) {
    post("POST", "/v1/sessions", credentials, [this, task](const ApiResponse& response) mutable {
        if (response.status != 200) return task.fail(ServiceError::fromReply(response.status, response.body));
        const json reply = parsed(response);
        // The session is set before the task completes, so code waiting for the task already finds
        // the new currentUser().
        setSession(Session{reply.value("token", ""), userFrom(reply)});
        task.complete(*user_);
    });
}

ServiceTask<AccountUser> ApiAccountService::signIn(const std::string& email, const std::string& password) {
    ServiceTask<AccountUser> task(worker_.replies());
    openSession({{"email", email}, {"password", password}}, task);
    return task;
}

// Takes two requests, since creating an account does not open a session. If the second fails, the
// task fails although the account exists, and signIn() can then be used.
ServiceTask<AccountUser> ApiAccountService::createUser(const std::string& email, const std::string& password) {
    ServiceTask<AccountUser> task(worker_.replies());
    const json credentials = {{"email", email}, {"password", password}};
    post("POST", "/v1/accounts", credentials, [this, task, credentials](const ApiResponse& response) mutable {
        if (response.status != 201) return task.fail(ServiceError::fromReply(response.status, response.body));
        openSession(credentials, task);
    });
    return task;
}

void ApiAccountService::signOut() {
    if (!session_) return;
    // Must be posted before the session is cleared, or the request would carry no token. The reply
    // is ignored: the user is signed out here even if the server cannot be reached.
    post("DELETE", "/v1/sessions/current", nullptr, [](const ApiResponse&) {});
    setSession(std::nullopt);
}

void ApiAccountService::sessionEnded() { setSession(std::nullopt); }

void ApiAccountService::refreshUser(const json& reply) {
    // Works on a copy that keeps the token and replaces the profile.
    Session session = *session_;
    session.user = userFrom(reply);
    setSession(session);
}

// Both profile calls answer with the account; a 401 means the session ended.
ServiceDone ApiAccountService::profileCall(const std::string& method, const json& body) {
    if (!session_) return ServiceDone::failedWith(ServiceError::unauthorized("no user is signed in"));
    ServiceDone task(worker_.replies());
    // Remembers whose request this is, because the session may change before the reply arrives. If
    // the user signs out and in again meanwhile, a late 401 for the old token must not end the new
    // session, nor a late 200 overwrite its user.
    const std::string token = session_->token;
    post(method, "/v1/accounts/me", body, [this, task, token](const ApiResponse& response) mutable {
        // Worked out once, before the lines below replace or clear session_.
        const bool current = session_ && session_->token == token;
        if (response.status == 200 && current) refreshUser(parsed(response));
        if (response.status == 401 && current) sessionEnded();
        if (response.status == 200) task.complete({});
        else task.fail(ServiceError::fromReply(response.status, response.body));
    });
    return task;
}

ServiceDone ApiAccountService::reloadUser() { return profileCall("GET", nullptr); }

ServiceDone ApiAccountService::updateDisplayName(const std::string& displayName) {
    return profileCall("PATCH", {{"displayName", displayName}});
}

}  // namespace tw
