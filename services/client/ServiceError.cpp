/*
 * Turns an API answer into a ServiceError: the status can decide for the network kind by itself,
 * otherwise the code in the body picks the kind. The message joins status, code and detail.
 */
#include "services/client/ServiceError.h"

#include <map>
#include <nlohmann/json.hpp>

namespace tw {

ServiceError ServiceError::fromReply(int status, const std::string& body) {
    static const std::map<std::string, Kind> kinds = {
        {"invalid_email", Kind::InvalidEmail},      {"wrong_password", Kind::WrongPassword},
        {"user_not_found", Kind::UserNotFound},     {"missing_email", Kind::MissingEmail},
        {"missing_password", Kind::MissingPassword}, {"email_in_use", Kind::EmailAlreadyInUse},
        {"weak_password", Kind::WeakPassword},      {"throttled", Kind::Throttled},
        {"unauthorized", Kind::Unauthorized},       {"forbidden", Kind::Forbidden},
        {"not_found", Kind::NotFound},
    };
    // With exceptions off, a body that isn't JSON gives a discarded value, which is no object, so
    // the code stays empty.
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    const std::string code =
        parsed.is_object() && parsed.contains("error") && parsed["error"].is_string() ? parsed["error"].get<std::string>() : "";
    std::string message = "HTTP " + std::to_string(status) + (code.empty() ? "" : " " + code);
    if (parsed.is_object() && parsed.contains("detail") && parsed["detail"].is_string())
        message += ": " + parsed["detail"].get<std::string>();
    if (status == 0) message = body;
    // The status outranks the code: 503 with "throttled" is Network and names the code only in the
    // message, while 429 with it is Throttled.
    if (status == 0 || status >= 500) return network(message);
    const auto it = kinds.find(code);
    return {it == kinds.end() ? Kind::Other : it->second, code, message};
}

}  // namespace tw
