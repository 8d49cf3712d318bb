#include "platform/object/ObjectTable.h"

#include "platform/object/GameObject.h"

namespace tw {

// Takes up slot 0, so the first object gets index 1.
ObjectTable::ObjectTable() { slots_.emplace_back(); }

ObjectTable::~ObjectTable() { clear(); }

void ObjectTable::add(Object& object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        // Free slots never outnumber slots: with room for all of them, a
        // frame that removes many objects does not allocate.
        if (free_.capacity() < slots_.capacity()) free_.reserve(slots_.capacity());
    }
    slots_[index].object = &object;
    object.handle_ = {index, slots_[index].generation};
    object.sequence_ = nextSequence_++;
}

void ObjectTable::own(std::unique_ptr<GameObject> object) {
    slots_[object->handle().index].owned = true;
    object.release();  // deleted by remove() or clear()
}

void ObjectTable::remove(Object& object) {
    const Handle h = object.handle_;
    if (!h || h.index >= slots_.size() || slots_[h.index].generation != h.generation) return;
    HandleSlot& slot = slots_[h.index];
    std::unique_ptr<GameObject> doomed(slot.owned ? static_cast<GameObject*>(slot.object) : nullptr);
    slot.object = nullptr;
    slot.owned = false;
    ++slot.generation;
    free_.push_back(h.index);
    // `doomed` (if any) is deleted here, with its behaviours.
}

void ObjectTable::clear() {
    // Drop every slot first so destructors that look up handles find nothing.
    std::vector<std::unique_ptr<GameObject>> owned;
    for (const HandleSlot& slot : slots_)
        if (slot.owned) owned.emplace_back(static_cast<GameObject*>(slot.object));
    slots_.clear();
    slots_.emplace_back();
    free_.clear();
}

}  // namespace tw
