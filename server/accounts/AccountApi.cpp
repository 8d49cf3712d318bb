/*
 * Answers the account, session and per-user key requests of a JSON API backed by a Store. handle
 * splits the path, route or routeTree picks a handler by path and method, and handlers that need a
 * session check it before they read the body. Helpers return either a value or a finished error
 * response, which the caller passes on at once. Tokens reach the store only as hashes, and times
 * come from now(), so expiry and throttling share one clock.
 */
#include "AccountApi.h"

#include "ApiError.h"
#include "EmailAddress.h"
#include "JsonBody.h"
#include "SessionToken.h"

#include <cctype>
#include <chrono>
#include <variant>

namespace tw::accounts {

namespace {

using nlohmann::json;

// Empty segments are dropped, so "/v1//tree/" gives "v1" and "tree".
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without another slash, find returns npos; capping it at the size yields the last segment
        // and moves start past the end, which stops the loop.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) out.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}

// Applied to keys from the path and from bodies alike. A body key could hold a slash, which no
// path segment can match, so it is refused here.
bool validKey(const std::string& key) {
    if (key.empty() || key.size() > 64) return false;
    for (unsigned char c : key)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

std::size_t utf8Characters(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// A missing field and one of the wrong type both come back empty, so {"email": 5} is answered as a
// missing email.
std::string textField(const json& body, const char* name) {
    const auto it = body.find(name);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The fields are picked by hand, which keeps passwordHash out of the replies.
json accountJson(const Account& account) {
    return {{"uid", account.uid}, {"email", account.email}, {"displayName", account.displayName}};
}

// The body as JSON, or the error to answer with.
std::variant<json, ApiResponse> parsedBody(const ApiRequest& request) {
    // The size is checked before parsing, so an oversized body costs no parse and gets 413 instead
    // of 400.
    if (request.body.size() > JsonBody::maxBytes) return ApiResponse::error(413, errors::payloadTooLarge);
    std::optional<json> body = JsonBody::parse(request.body);
    if (!body) return ApiResponse::error(400, errors::badRequest);
    return *body;
}

// For handlers that look fields up by name. An error from parsedBody passes through unchanged.
std::variant<json, ApiResponse> objectBody(const ApiRequest& request) {
    auto body = parsedBody(request);
    if (std::holds_alternative<json>(body) && !std::get<json>(body).is_object())
        return ApiResponse::error(400, errors::badRequest);
    return body;
}

ApiResponse methodNotAllowed() { return ApiResponse::error(405, errors::methodNotAllowed); }

}  // namespace

AccountApi::AccountApi(Store& store, AccountApiSettings settings) : store_(store), settings_(std::move(settings)) {}

// Seconds since the epoch, from settings_.now when it is set, which lets a caller supply its own
// clock.
std::int64_t AccountApi::now() const {
    if (settings_.now) return settings_.now();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

ApiResponse AccountApi::handle(const ApiRequest& request) {
    try {
        return route(request, split(request.path));
    } catch (const std::exception& error) {
        // The exception's text goes to the log alone; the client gets just the general error code.
        if (settings_.log) settings_.log(std::string("store failure: ") + error.what());
        return ApiResponse::error(500, errors::internal);
    }
}

ApiResponse AccountApi::route(const ApiRequest& request, const Segments& path) {
    const std::string& method = request.method;
    if (path.size() < 2 || path[0] != "v1") return ApiResponse::error(404, errors::notFound);
    // Branches off first, because tree paths have four or five segments and the lookup below
    // handles at most three.
    if (path[1] == "tree") return routeTree(request, path);
    // A longer path leaves rest empty, matches nothing and ends in the 404.
    const std::string rest = path.size() == 2 ? path[1] : path.size() == 3 ? path[1] + "/" + path[2] : "";
    // A known path with the wrong method gets 405; an unknown path gets 404.
    if (rest == "health") return method == "GET" ? ApiResponse::json(200, {{"status", "ok"}}) : methodNotAllowed();
    if (rest == "accounts") return method == "POST" ? registerAccount(request) : methodNotAllowed();
    if (rest == "sessions") return method == "POST" ? openSession(request) : methodNotAllowed();
    if (rest == "sessions/current") return method == "DELETE" ? closeSession(request) : methodNotAllowed();
    if (rest == "accounts/me") {
        if (method == "GET") return showMe(request);
        return method == "PATCH" ? renameMe(request) : methodNotAllowed();
    }
    return ApiResponse::error(404, errors::notFound);
}

ApiResponse AccountApi::routeTree(const ApiRequest& request, const Segments& path) {
    if (path.size() < 4 || path.size() > 5 || path[2] != "users") return ApiResponse::error(404, errors::notFound);
    const std::optional<std::string> uid = signedInUid(request);
    if (!uid) return ApiResponse::error(401, errors::unauthorized);
    // Users reach only their own node: no valid session gives 401, someone else's uid gives 403.
    if (path[3] != *uid) return ApiResponse::error(403, errors::forbidden);
    const std::string& method = request.method;
    if (path.size() == 4) {
        if (method == "GET") return readNode(*uid);
        if (method != "PATCH") return methodNotAllowed();
        auto body = objectBody(request);
        if (auto* error = std::get_if<ApiResponse>(&body)) return *error;
        return writeKeys(*uid, std::get<json>(body));
    }
    const std::string& key = path[4];
    // The key is checked before the method, so a bad key gives 400 whatever the method.
    if (!validKey(key)) return ApiResponse::error(400, errors::invalidKey);
    if (method == "GET") return readKey(*uid, key);
    if (method != "PUT") return methodNotAllowed();
    // A single key may hold any JSON value, so no object is demanded here, unlike PATCH above.
    auto body = parsedBody(request);
    if (auto* error = std::get_if<ApiResponse>(&body)) return *error;
    // Wrapped as a one-key object so that PUT shares PATCH's checks and key limit: 7 sent to
    // "score" becomes {"score": 7}.
    return writeKeys(*uid, json{{key, std::get<json>(body)}});
}

// Returns the first problem found, email before password, or nullopt when the fields will do.
std::optional<ApiResponse> AccountApi::credentialsError(const json& body, bool registering) const {
    const std::string email = textField(body, "email");
    if (email.empty()) return ApiResponse::error(400, errors::missingEmail);
    if (!EmailAddress::valid(email)) return ApiResponse::error(400, errors::invalidEmail);
    const std::string password = textField(body, "password");
    if (password.empty()) return ApiResponse::error(400, errors::missingPassword);
    // Length is required only when registering, so accounts with shorter passwords can still sign
    // in after the minimum is raised. It counts characters, not bytes.
    if (registering && utf8Characters(password) < settings_.minPasswordCharacters)
        return ApiResponse::error(400, errors::weakPassword);
    return std::nullopt;
}

ApiResponse AccountApi::registerAccount(const ApiRequest& request) {
    auto body = objectBody(request);
    if (auto* error = std::get_if<ApiResponse>(&body)) return *error;
    const json& fields = std::get<json>(body);
    if (auto error = credentialsError(fields, true)) return *error;
    Account account;
    account.uid = SessionToken::randomHex(16);
    // Must match the normalising in openSession, or the account would not be found at sign-in.
    account.email = EmailAddress::normalised(textField(fields, "email"));
    account.passwordHash = hasher_.hash(textField(fields, "password"));
    // There is no lookup beforehand; a false result is taken to mean that the email already has an
    // account.
    if (!store_.createAccount(account, now())) return ApiResponse::error(409, errors::emailInUse);
    return ApiResponse::json(201, {{"uid", account.uid}});
}

// An unknown email and a wrong password both end here, so both count towards the throttle.
ApiResponse AccountApi::loginFailure(const std::string& email, const char* code) {
    store_.addFailure(email, now(), now() - settings_.throttleWindowSeconds);
    return ApiResponse::error(401, code);
}

ApiResponse AccountApi::openSession(const ApiRequest& request) {
    auto body = objectBody(request);
    if (auto* error = std::get_if<ApiResponse>(&body)) return *error;
    const json& fields = std::get<json>(body);
    if (auto error = credentialsError(fields, false)) return *error;
    const std::string email = EmailAddress::normalised(textField(fields, "email"));
    // Comes before the account lookup and password check: with a limit of 5 and five failures in
    // the window, even the right password gets 429. Refused attempts are not recorded, so they do
    // not prolong the throttle.
    if (store_.failuresSince(email, now() - settings_.throttleWindowSeconds) >= settings_.failuresBeforeThrottle)
        return ApiResponse::error(429, errors::throttled);
    const std::optional<Account> account = store_.accountByEmail(email);
    if (!account) return loginFailure(email, errors::userNotFound);
    if (!hasher_.verify(account->passwordHash, textField(fields, "password")))
        return loginFailure(email, errors::wrongPassword);
    const std::string token = SessionToken::generate();
    const std::int64_t expiresAt = now() + settings_.sessionLifetimeSeconds;
    // The store gets the hash; the token itself appears only in this reply and cannot be read back
    // later.
    store_.addSession(SessionToken::hash(token), account->uid, expiresAt, now());
    json reply = accountJson(*account);
    reply["token"] = token;
    reply["expiresAt"] = expiresAt;
    return ApiResponse::json(200, reply);
}

std::optional<std::string> AccountApi::signedInUid(const ApiRequest& request) {
    static const std::string scheme = "Bearer ";
    // The scheme is matched exactly, including case and the one space.
    if (request.authorization.compare(0, scheme.size(), scheme) != 0) return std::nullopt;
    const std::string token = request.authorization.substr(scheme.size());
    // Bounds the length before any hashing or store lookup.
    if (token.empty() || token.size() > 128) return std::nullopt;
    return store_.sessionUid(SessionToken::hash(token), now());
}

ApiResponse AccountApi::closeSession(const ApiRequest& request) {
    if (!signedInUid(request)) return ApiResponse::error(401, errors::unauthorized);
    // signedInUid has already matched the prefix, so 7, the length of "Bearer ", is a valid
    // offset; on a shorter header substr would throw.
    store_.deleteSession(SessionToken::hash(request.authorization.substr(7)));
    return ApiResponse::noContent();
}

ApiResponse AccountApi::showMe(const ApiRequest& request) {
    const std::optional<std::string> uid = signedInUid(request);
    if (!uid) return ApiResponse::error(401, errors::unauthorized);
    const std::optional<Account> account = store_.accountByUid(*uid);
    // A session whose account cannot be found counts as not signed in, hence 401 instead of 404.
    if (!account) return ApiResponse::error(401, errors::unauthorized);
    return ApiResponse::json(200, accountJson(*account));
}

ApiResponse AccountApi::renameMe(const ApiRequest& request) {
    const std::optional<std::string> uid = signedInUid(request);
    if (!uid) return ApiResponse::error(401, errors::unauthorized);
    auto body = objectBody(request);
    if (auto* error = std::get_if<ApiResponse>(&body)) return *error;
    const auto name = std::get<json>(body).find("displayName");
    // The limit is in bytes, so "é" counts as two. An empty name is accepted.
    if (name == std::get<json>(body).end() || !name->is_string() ||
        name->get<std::string>().size() > settings_.maxDisplayNameBytes)
        return ApiResponse::error(400, errors::invalidDisplayName);
    store_.setDisplayName(*uid, name->get<std::string>());
    // Reads the account again, so the reply shows what the store now holds.
    return showMe(request);
}

ApiResponse AccountApi::readNode(const std::string& uid) { return ApiResponse::json(200, store_.readNode(uid)); }

ApiResponse AccountApi::readKey(const std::string& uid, const std::string& key) {
    const std::optional<json> value = store_.readKey(uid, key);
    if (!value) return ApiResponse::error(404, errors::notFound);
    return ApiResponse::json(200, *value);
}

ApiResponse AccountApi::writeKeys(const std::string& uid, const json& values) {
    // Checks the whole set before the store is called, so one bad key means that nothing is
    // written.
    for (const auto& [key, value] : values.items())
        if (!validKey(key)) return ApiResponse::error(400, errors::invalidKey);
    if (!store_.writeKeys(uid, values, settings_.maxKeysPerUser)) return ApiResponse::error(400, errors::tooManyKeys);
    return ApiResponse::noContent();
}

}  // namespace tw::accounts
