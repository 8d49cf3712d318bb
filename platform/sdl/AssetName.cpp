/*
 * Accepts 1 to 64 ASCII letters, digits, '_' or '-'; dots, slashes and spaces fail.
 */
#include "platform/sdl/AssetName.h"

#include <algorithm>

namespace tw::sdl {

bool isPlainAssetName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace tw::sdl
