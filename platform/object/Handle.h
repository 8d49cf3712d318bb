#pragma once
// A weak handle to an engine object: slot index plus the slot's generation.
// Index 0 is never used, so a zero handle is null; a handle whose generation
// no longer matches its slot is stale and resolves to nothing.

#include <cstdint>

namespace tw {

class Object;

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr explicit operator bool() const { return index != 0; }
    constexpr bool operator==(const Handle&) const = default;
};

// The live object a handle names in the current engine, or nullptr.
Object* resolveHandle(Handle handle);

}  // namespace tw
