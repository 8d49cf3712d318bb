#pragma once
// The remote configuration of one machine: a JSON file of keys, read at
// every fetch and delivered at the next poll. Without a file given it is
// remote_config.json in the assets folder of the scene manager in use. A
// missing or unusable file is logged and gives no answer.

#include "services/remoteconfig/RemoteConfig.h"

#include <filesystem>
#include <optional>

namespace tw {

class LocalRemoteConfig : public RemoteConfig {
public:
    static constexpr const char* defaultFileName = "remote_config.json";

    explicit LocalRemoteConfig(std::filesystem::path file = {}) : file_(std::move(file)) {}

    void fetch() override;
    void poll() override;
    bool pending() const override { return fetched_.has_value(); }
    void settle() override { poll(); }

private:
    std::filesystem::path file() const;

    std::filesystem::path file_;
    std::optional<std::optional<nlohmann::json>> fetched_;
};

}  // namespace tw
