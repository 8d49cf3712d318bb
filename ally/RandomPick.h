#pragma once
// Random choices from configured arrays that may be empty in a scene: an
// empty array yields no choice (and draws nothing) instead of an index out of
// range.

#include "platform/time/Random.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tw::RandomPick {

// R(0, count), or nothing for an empty array.
inline std::optional<std::size_t> index(std::size_t count) {
    if (count == 0) return std::nullopt;
    return static_cast<std::size_t>(Random::Range(0, static_cast<int>(count)));
}

template <class T>
const T* from(const std::vector<T>& items) {
    const auto i = index(items.size());
    return i ? &items[*i] : nullptr;
}

}  // namespace tw::RandomPick
