/*
 * Parses untrusted JSON without exceptions, checking length before any parsing starts.
 */
#include "JsonBody.h"

namespace tw::accounts {

std::optional<nlohmann::json> JsonBody::parse(const std::string& text) {
    if (text.size() > maxBytes) return std::nullopt;
    bool tooDeep = false;
    auto limit = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Returning false only discards the nested value and could leave a valid outer one, so the
        // flag rejects the whole text.
        if (depth > maxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json value = nlohmann::json::parse(text, limit, false);
    if (tooDeep || value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace tw::accounts
