#include "platform/scene/Template.h"

#include "platform/object/GameObject.h"
#include "platform/object/InternedString.h"
#include "platform/object/Ref.h"

#include <vector>

namespace tw {

namespace {
struct Entry {
    Ref<GameObject> prototype;
    InternedString name;  // template names are the few files in assets/templates
};

// One entry per template loaded (a library loads each name once), entry 0
// the empty one. Never destroyed, so a template read while the program ends
// still finds its entry.
std::vector<Entry>& entries() {
    static std::vector<Entry>& table = *new std::vector<Entry>(1);
    return table;
}
}  // namespace

Template::Template(GameObject* prototype, std::string_view name)
    : entry_(static_cast<std::uint32_t>(entries().size())) {
    entries().push_back({prototype, InternedString(name)});
}

GameObject* Template::prototype() const { return entries()[entry_].prototype.get(); }

const std::string& Template::name() const { return entries()[entry_].name.str(); }

}  // namespace tw
