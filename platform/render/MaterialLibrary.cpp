/*
 * Makes each named material on first request and returns a reference that stays valid as the map
 * grows.
 */
#include "platform/render/MaterialLibrary.h"

namespace tw {

Material& MaterialLibrary::shared(const std::string& name) {
    auto& slot = byName_[name];
    if (!slot) slot = std::make_unique<Material>(name);
    return *slot;
}

}  // namespace tw
