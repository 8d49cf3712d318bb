#pragma once
// A weak handle to an engine object: slot index plus the slot's generation.
// Index 0 is never used, so a zero handle is null; a handle whose generation
// no longer matches its slot is stale and resolves to nothing.

#include <cstdint>
#include <vector>

namespace tw {

class Object;

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr explicit operator bool() const { return index != 0; }
    constexpr bool operator==(const Handle&) const = default;
};

// A slot of an engine's object table: the object living in it, the
// generation its handles must carry, and whether the table owns the object
// (a GameObject; a behaviour belongs to its GameObject).
struct HandleSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    bool owned = false;
};

// The slots of the current engine's object table (set by the engine), read
// inline by every Ref.
struct HandleSlots {
    static inline const std::vector<HandleSlot>* current = nullptr;
};

// The live object a handle names in the current engine, or nullptr.
inline Object* resolveHandle(Handle handle) {
    const std::vector<HandleSlot>* slots = HandleSlots::current;
    if (!slots || !handle || handle.index >= slots->size()) return nullptr;
    const HandleSlot& slot = (*slots)[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace tw
