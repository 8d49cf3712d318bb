#pragma once
// GET /v1/config: the remote configuration the game's gate reads ("Cversion",
// "DAct", ...), served from the JSON file given with --config FILE. The file
// is read at every request, so a release can change it while the server
// runs; a file that is missing, too large or not a JSON object answers 503
// {"error": "config_unavailable"} and the reason is logged.

#include <filesystem>
#include <functional>
#include <string>

namespace tw::server {

struct ConfigAnswer {
    int status = 200;
    std::string body;
};

class ConfigEndpoint {
public:
    static constexpr const char* path = "/v1/config";
    static constexpr std::size_t maxBytes = 64 * 1024;

    ConfigEndpoint(std::filesystem::path file, std::function<void(const std::string&)> log)
        : file_(std::move(file)), log_(std::move(log)) {}

    ConfigAnswer answer() const;

private:
    ConfigAnswer unavailable(const std::string& why) const;

    std::filesystem::path file_;
    std::function<void(const std::string&)> log_;
};

}  // namespace tw::server
