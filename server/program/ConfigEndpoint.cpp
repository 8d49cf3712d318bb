/*
 * Turns the configuration file into a complete HTTP answer: each check that fails goes through
 * unavailable(), which logs the reason and hides it from the client.
 */
#include "ConfigEndpoint.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

namespace tw::server {

ConfigAnswer ConfigEndpoint::answer() const {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) return unavailable("is missing or not a regular file");
    // On an error file_size returns the largest value, so a file that vanished after the first
    // check also ends here.
    if (std::filesystem::file_size(file_, ec) > maxBytes || ec) return unavailable("is too large");
    std::ifstream in(file_, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions off, bad JSON yields a discarded value.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return unavailable("is not a JSON object");
    return {200, document.dump()};
}

ConfigAnswer ConfigEndpoint::unavailable(const std::string& why) const {
    if (log_) log_("config: " + file_.string() + " " + why);
    return {503, nlohmann::json{{"error", "config_unavailable"}}.dump()};
}

}  // namespace tw::server
