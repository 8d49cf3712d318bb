/*
 * Finds a method by exact name, scanning in listing order; the first match wins.
 */
#include "platform/fields/Methods.h"

namespace tw {

const MethodInfo* Methods::find(std::string_view name) const {
    for (const MethodInfo& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace tw
