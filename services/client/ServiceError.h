#pragma once
// Why an outside-service operation failed: a kind the game can act on, the
// server's error code when there is one, and a text for the log (never a
// password or a token).

#include <string>

namespace tw {

struct ServiceError {
    enum class Kind {
        Network,          // no answer: down, unreachable, timed out (worth retrying)
        InvalidEmail,
        WrongPassword,
        UserNotFound,
        MissingEmail,
        MissingPassword,
        EmailAlreadyInUse,
        WeakPassword,
        Throttled,
        Unauthorized,     // no signed-in user, or the session ended
        Forbidden,
        NotFound,
        Other,
    };

    Kind kind = Kind::Other;
    std::string code;     // the server's code ("wrong_password"), or ""
    std::string message;  // for the log

    // From an API answer's status and `{"error": CODE}` body.
    static ServiceError fromReply(int status, const std::string& body);
    static ServiceError network(std::string message) { return {Kind::Network, "", std::move(message)}; }
    static ServiceError unauthorized(std::string message) { return {Kind::Unauthorized, "", std::move(message)}; }
};

}  // namespace tw
