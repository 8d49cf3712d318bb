#pragma once
// The cloud database: a JSON tree in which the game owns "users/<uid>/<key>".
// Operations are asynchronous (ServiceTask). Reading a missing node gives
// null. `updateChildren` sets several keys of one node in one atomic write.

#include "services/client/ServiceTask.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tw {

class CloudDatabase {
public:
    using Path = std::vector<std::string>;

    virtual ~CloudDatabase() = default;
    virtual ServiceDone setValue(const Path& path, const nlohmann::json& value) = 0;
    virtual ServiceDone updateChildren(const Path& path, const nlohmann::json& children) = 0;
    virtual ServiceTask<nlohmann::json> read(const Path& path) = 0;
};

}  // namespace tw
