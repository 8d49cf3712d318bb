/*
 * Shares one table entry among equal names by counting bearers: constructors add one, and release
 * takes one away and erases the entry at zero. The counts are plain integers without locking.
 */
#include "platform/object/ObjectName.h"

#include "platform/object/TextHash.h"

#include <functional>
#include <unordered_map>

namespace tw {

namespace {
// Name -> number of bearers. Node-based, so an entry never moves.
using Table = std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>>;

// Never freed: objects removed while the program exits still find it.
Table& table() {
    static Table* const names = new Table;
    return *names;
}
}  // namespace

ObjectName::ObjectName(std::string_view text) {
    if (text.empty()) return;
    Table& names = table();
    auto found = names.find(text);
    if (found == names.end()) found = names.emplace(text, 0).first;
    kept_ = &*found;
    ++kept_->second;
}

ObjectName::ObjectName(const ObjectName& other) : kept_(other.kept_) {
    if (kept_) ++kept_->second;
}

ObjectName& ObjectName::operator=(const ObjectName& other) {
    // Counted before the release: when a sole bearer is assigned to itself the count goes 1, 2, 1,
    // where releasing first would erase the entry.
    if (other.kept_) ++other.kept_->second;
    release();
    kept_ = other.kept_;
    return *this;
}

const std::string& ObjectName::str() const {
    static const std::string empty;
    return kept_ ? kept_->first : empty;
}

std::size_t ObjectName::namesInUse() { return table().size(); }

void ObjectName::release() {
    // While other bearers remain, kept_ stays set, so the caller must overwrite it or be at its
    // end.
    if (!kept_ || --kept_->second > 0) return;
    Table& names = table();
    names.erase(names.find(kept_->first));
    kept_ = nullptr;
}

}  // namespace tw
