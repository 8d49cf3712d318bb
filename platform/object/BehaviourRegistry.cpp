/*
 * Stores the registered behaviour types and looks them up by scanning in registration order. Both
 * the name and the class are unique keys, which insert() enforces, so the first match is the only
 * one. Lookups return null when nothing matches.
 */
#include "platform/object/BehaviourRegistry.h"

#include <stdexcept>

namespace tw {

BehaviourEntry& BehaviourEntry::event(std::string eventName, ArgKind value,
                                      std::function<void(Behaviour&, WidgetEvent::Handler)> add) {
    // May reallocate events, so pointers obtained earlier from findEvent can become invalid.
    events.push_back({std::move(eventName), value, std::move(add)});
    return *this;
}

const WidgetEvent* BehaviourEntry::findEvent(std::string_view eventName) const {
    for (const WidgetEvent& e : events)
        if (e.name == eventName) return &e;
    return nullptr;
}

const BehaviourEntry* BehaviourRegistry::find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e->name == name) return e.get();
    return nullptr;
}

// Comparing addresses is enough, since BehaviourType::of<T>() yields one object per class.
const BehaviourEntry* BehaviourRegistry::findType(const BehaviourType& type) const {
    for (const auto& e : entries_)
        if (e->type == &type) return e.get();
    return nullptr;
}

std::vector<std::string> BehaviourRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e->name);
    return out;
}

BehaviourEntry& BehaviourRegistry::insert(std::unique_ptr<BehaviourEntry> entry) {
    // Both checks come before push_back, so a refused entry leaves the table unchanged.
    if (find(entry->name)) throw std::logic_error("behaviour type '" + entry->name + "' registered twice");
    if (findType(*entry->type))
        throw std::logic_error("class of behaviour type '" + entry->name + "' already registered as '" +
                               findType(*entry->type)->name + "'");
    entries_.push_back(std::move(entry));
    // The entry sits behind a unique_ptr, so this reference stays valid as the vector grows.
    return *entries_.back();
}

}  // namespace tw
