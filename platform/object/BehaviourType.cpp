/*
 * Keeps the program's single table of behaviour types: the first registration of a class gives it
 * the next id, and later lookups go by id or by type_info. It also holds what the hooks built in
 * the header share: readable class names, handle remapping for copies and the logging of
 * exceptions.
 */
#include "platform/object/BehaviourType.h"

#include "platform/object/GameObject.h"
#include "platform/system/Log.h"

#include <algorithm>
#include <cxxabi.h>
#include <map>
#include <stdexcept>
#include <typeindex>

namespace tw {

namespace {

// byType owns the types, each in its own allocation, so references handed out and the pointers in
// byId stay valid as the table grows. next and byId advance together, which makes byId[i] the type
// with id i.
struct TypeTable {
    std::uint32_t next = 0;
    std::map<std::type_index, std::unique_ptr<const BehaviourType>> byType;
    std::vector<const BehaviourType*> byId;
};

// A behaviour keeps its type's id in 16 bits.
constexpr std::uint32_t mostTypes = 1u << 16;

// Built on first use, so a type can be registered at any point, even during static initialisation.
TypeTable& table() {
    static TypeTable t;
    return t;
}

}  // namespace

// The id 0 is a placeholder until registerType assigns the real one.
BehaviourType::BehaviourType(const std::type_info& type) : id_(0), name_(nameOf(type.name())) {}

const BehaviourType& BehaviourType::registerType(BehaviourType type, const std::type_info& info) {
    auto& slot = table().byType[std::type_index(info)];
    // For a class already in the table, the stored entry wins and the `type` passed in is dropped.
    if (!slot) {
        // Checked before the id is taken: the last one given out is 65535, the largest that a
        // behaviour's 16-bit typeId_ can hold.
        if (table().next == mostTypes) throw std::length_error("more than 65536 behaviour types");
        type.id_ = table().next++;
        slot = std::make_unique<const BehaviourType>(std::move(type));
        table().byId.push_back(slot.get());
    }
    return *slot;
}

std::uint32_t BehaviourType::count() { return table().next; }

// Not range-checked: `id` must be below count().
const BehaviourType& BehaviourType::withId(std::uint32_t id) { return *table().byId[id]; }

const BehaviourType* BehaviourType::find(const std::type_info& type) {
    const auto it = table().byType.find(std::type_index(type));
    return it == table().byType.end() ? nullptr : it->second.get();
}

std::string BehaviourType::nameOf(const char* mangled) {
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // __cxa_demangle allocates its result with malloc, so it is released with free; after a
    // failure the pointer is null and free does nothing.
    std::free(plain);
    // Drop the namespaces (the last "::" outside template arguments).
    int depth = 0;
    // For "tw::Box<a::B>" the first "::" sets cut to 4, the one inside the angle brackets is
    // passed over at depth 1, and the result is "Box<a::B>".
    std::size_t cut = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        else if (name[i] == '>') --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

// A handle without an entry comes back unchanged, so a reference to something outside the copied
// set still points there. The binary search needs `map` sorted by index, then generation: with
// only (3,1) mapped to (8,1), looking up (3,2) returns (3,2).
Handle BehaviourType::mapped(const HandleMap& map, Handle h) {
    const auto less = [](const std::pair<Handle, Handle>& e, Handle key) {
        return e.first.index != key.index ? e.first.index < key.index : e.first.generation < key.generation;
    };
    const auto it = std::lower_bound(map.begin(), map.end(), h, less);
    return it != map.end() && it->first == h ? it->second : h;
}

// Reads the owner's name, so `b` must already be bound to a game object.
void BehaviourType::report(const char* hook, const Behaviour& b, const std::exception& e) {
    Log::error(std::string(hook) + " of " + b.behaviourType().name() + " on '" + b.gameObject().name() +
               "': " + e.what());
}

void BehaviourType::reportUnknown(const char* hook, const Behaviour& b) {
    Log::error(std::string(hook) + " of " + b.behaviourType().name() + " on '" + b.gameObject().name() +
               "': unknown exception");
}

}  // namespace tw
