/*
 * Formats a float with std::to_chars, whose shortest form fits the 32-character buffer.
 */
#include "waves/NumberText.h"

#include <charconv>

namespace tw {

std::string shortFloat(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace tw
