#pragma once
// CloudDatabase on the account API: "users/<uid>" and "users/<uid>/<key>"
// map to /v1/tree/users/<uid>[/<key>], sent with the signed-in session. The
// server lets a session touch only its own user's node. A missing node reads
// as null; other paths fail without a call.

#include "services/account/ApiAccountService.h"
#include "services/account/CloudDatabase.h"
#include "services/client/ApiWorker.h"

namespace tw {

class ApiCloudDatabase : public CloudDatabase {
public:
    ApiCloudDatabase(ApiWorker& worker, ApiAccountService& accounts) : worker_(worker), accounts_(accounts) {}

    ServiceDone setValue(const Path& path, const nlohmann::json& value) override;
    ServiceDone updateChildren(const Path& path, const nlohmann::json& children) override;
    ServiceTask<nlohmann::json> read(const Path& path) override;

private:
    // The API path of `path` ("" when the tree has no such node): `depth`
    // is 2 for a user's node, 3 for one of its keys.
    static std::string apiPath(const Path& path, std::size_t depth);
    ServiceDone write(const std::string& method, const std::string& apiPath, const nlohmann::json& body);
    void endSessionOn401(int status);

    ApiWorker& worker_;
    ApiAccountService& accounts_;
};

}  // namespace tw
