#pragma once
// The engine's table of live objects: handle slots (index + generation, slot 0
// never used) and ownership of every GameObject. Behaviours are owned by
// their GameObject and only have a slot here.

#include "platform/object/Handle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class GameObject;
class Object;

class ObjectTable {
public:
    ObjectTable();
    ~ObjectTable();

    // Gives `object` a handle and the next sequence number.
    void add(Object& object);
    void own(std::unique_ptr<GameObject> object);
    // Frees the slot (its handles turn stale) and, for an owned GameObject,
    // deletes it with its behaviours.
    void remove(Object& object);
    Object* resolve(Handle h) const {
        if (!h || h.index >= slots_.size()) return nullptr;
        const HandleSlot& slot = slots_[h.index];
        return slot.generation == h.generation ? slot.object : nullptr;
    }
    // What resolveHandle reads while this table's engine is the current one.
    const std::vector<HandleSlot>& slots() const { return slots_; }
    // Deletes every owned object without running any hook.
    void clear();

private:
    std::vector<HandleSlot> slots_;  // an owned slot's object is a GameObject the table deletes
    std::vector<std::uint32_t> free_;
    std::uint64_t nextSequence_ = 1;
};

}  // namespace tw
