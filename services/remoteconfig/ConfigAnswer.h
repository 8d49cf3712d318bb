#pragma once
// Checks a remote configuration answer: a JSON object whose "Cversion" is a
// string and "DAct" a boolean when present. A wrong type is logged naming
// the origin and the key, and the key is dropped (its default applies).

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tw {

class ConfigAnswer {
public:
    static std::optional<nlohmann::json> check(nlohmann::json document, const std::string& origin);
};

}  // namespace tw
