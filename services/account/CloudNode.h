#pragma once
// A place in the cloud tree: the root, and children by key from there
// (`root.Child("users").Child(uid)`), with the operations on it.

#include "services/account/CloudDatabase.h"

namespace tw {

class CloudNode {
public:
    CloudNode() = default;
    explicit CloudNode(CloudDatabase& database) : database_(&database) {}

    CloudNode Child(const std::string& key) const {
        CloudNode child = *this;
        child.path_.push_back(key);
        return child;
    }
    const CloudDatabase::Path& path() const { return path_; }
    explicit operator bool() const { return database_ != nullptr; }

    ServiceDone SetValueAsync(const nlohmann::json& value) const { return database_->setValue(path_, value); }
    ServiceDone UpdateChildrenAsync(const nlohmann::json& children) const {
        return database_->updateChildren(path_, children);
    }
    ServiceTask<nlohmann::json> GetValueAsync() const { return database_->read(path_); }

private:
    CloudDatabase* database_ = nullptr;
    CloudDatabase::Path path_;
};

}  // namespace tw
