#pragma once
// Parses a request body that came from outside: at most `maxBytes` long and
// nested at most `maxDepth` deep, so neither size nor depth is unbounded.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tw::accounts {

struct JsonBody {
    static constexpr std::size_t maxBytes = 64 * 1024;
    static constexpr int maxDepth = 16;

    // The parsed value, or none when the text is too long, too deep or no JSON.
    static std::optional<nlohmann::json> parse(const std::string& text);
};

}  // namespace tw::accounts
