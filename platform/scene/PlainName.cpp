/*
 * Checks a name and returns either nothing or a full message; length is tested first, so an
 * overlong name is not echoed back.
 */
#include "platform/scene/PlainName.h"

#include <cctype>

namespace tw {

std::optional<std::string> PlainName::problem(const std::string& name, const std::string& kind) {
    if (name.size() > maxLength)
        return "a " + kind + " name of " + std::to_string(name.size()) + " characters is too long (at most " +
               std::to_string(maxLength) + ")";
    bool plain = !name.empty() && name[0] != '.';
    // The unsigned char matters: isalnum is undefined for negative values, which bytes above 127
    // can be where char is signed.
    for (unsigned char c : name) plain = plain && (std::isalnum(c) || c == '_' || c == '-' || c == '.');
    if (plain) return std::nullopt;
    return "'" + name + "' is not a valid " + kind + " name (letters, digits, '_', '-' and '.', not starting with '.')";
}

}  // namespace tw
