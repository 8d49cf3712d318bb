/*
 * Filters a parsed configuration document before it is used: anything but an object is refused
 * whole, while a known key of the wrong type costs only that key.
 */
#include "services/remoteconfig/ConfigAnswer.h"

#include "platform/system/Log.h"

namespace tw {

std::optional<nlohmann::json> ConfigAnswer::check(nlohmann::json document, const std::string& origin) {
    if (!document.is_object()) {
        Log::warning("remote configuration: " + origin + " is not a JSON object");
        return std::nullopt;
    }
    // An absent key is fine and passes unlogged. The type test comes in as a member function
    // pointer, so one body serves both keys. Keys not checked below stay in the document
    // untouched.
    const auto keepIf = [&](const char* key, bool (nlohmann::json::*rightType)() const noexcept) {
        const auto it = document.find(key);
        if (it == document.end() || ((*it).*rightType)()) return;
        Log::warning("remote configuration: " + origin + ": \"" + key + "\" has the wrong type, ignored");
        document.erase(it);
    };
    keepIf("Cversion", &nlohmann::json::is_string);
    keepIf("DAct", &nlohmann::json::is_boolean);
    return document;
}

}  // namespace tw
