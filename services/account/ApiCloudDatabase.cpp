/*
 * Turns cloud tree calls into HTTP requests on the worker and hands the caller a task that the
 * reply settles later. A path is first checked and mapped to a target; a bad one gives an already
 * failed task and no request. Writes count only 204 as success, while reads also take 404 as null.
 * A 401 ends the local session before the task fails.
 */
#include "services/account/ApiCloudDatabase.h"

namespace tw {

namespace {

using accounts::ApiResponse;
using nlohmann::json;

ServiceError noSuchNode(const CloudDatabase::Path& path) {
    std::string joined;
    for (const std::string& key : path) joined += (joined.empty() ? "" : "/") + key;
    return {ServiceError::Kind::Other, "", "the cloud tree has no node \"" + joined + "\""};
}

}  // namespace

std::string ApiCloudDatabase::apiPath(const Path& path, std::size_t depth) {
    // The size test comes first, so path[0] exists for the depths used here, 2 and 3. With depth
    // 3, {"users", "u1", "coin_1"} becomes /v1/tree/users/u1/coin_1.
    if (path.size() != depth || path[0] != "users") return "";
    std::string out = "/v1/tree";
    for (const std::string& key : path) {
        // An empty key, as Auth::userNode gives without a user, or one holding a slash would
        // change the number of segments and so address another node.
        if (key.empty() || key.find('/') != std::string::npos) return "";
        out += "/" + key;
    }
    return out;
}

void ApiCloudDatabase::endSessionOn401(int status) {
    if (status == 401) accounts_.sessionEnded();
}

ServiceDone ApiCloudDatabase::write(const std::string& method, const std::string& target, const json& body) {
    ServiceDone task(worker_.replies());
    // The callback's copy of the task settles the one returned below. It also captures this, so
    // the database must still exist when the reply arrives.
    worker_.post({method, target, accounts_.authorization(), body.dump()}, [this, task](const ApiResponse& response) mutable {
        endSessionOn401(response.status);
        if (response.status == 204) task.complete({});
        else task.fail(ServiceError::fromReply(response.status, response.body));
    });
    return task;
}

ServiceDone ApiCloudDatabase::setValue(const Path& path, const json& value) {
    const std::string target = apiPath(path, 3);
    if (target.empty()) return ServiceDone::failedWith(noSuchNode(path));
    return write("PUT", target, value);
}

ServiceDone ApiCloudDatabase::updateChildren(const Path& path, const json& children) {
    const std::string target = apiPath(path, 2);
    if (target.empty() || !children.is_object()) return ServiceDone::failedWith(noSuchNode(path));
    return write("PATCH", target, children);
}

ServiceTask<json> ApiCloudDatabase::read(const Path& path) {
    std::string target = apiPath(path, 2);
    if (target.empty()) target = apiPath(path, 3);
    if (target.empty()) return ServiceTask<json>::failedWith(noSuchNode(path));
    ServiceTask<json> task(worker_.replies());
    worker_.post({"GET", target, accounts_.authorization(), ""}, [this, task](const ApiResponse& response) mutable {
        endSessionOn401(response.status);
        // Parsing without exceptions turns a malformed body into a discarded value, which is
        // neither null nor an object, so CloudSaveRecord::restore refuses it.
        if (response.status == 200) task.complete(json::parse(response.body, nullptr, false));
        else if (response.status == 404) task.complete(nullptr);
        else task.fail(ServiceError::fromReply(response.status, response.body));
    });
    return task;
}

}  // namespace tw
