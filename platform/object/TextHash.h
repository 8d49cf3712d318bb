#pragma once
// Hashes text given as any string kind, so a map or set keyed by std::string
// is searched with a std::string_view without building a string first.

#include <cstddef>
#include <functional>
#include <string_view>

namespace tw {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace tw
