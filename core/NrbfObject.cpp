/*
 * Finds members by a linear scan and names a value's type.
 */
#include "core/NrbfObject.h"

namespace tw {

const NrbfMember* NrbfObject::find(std::string_view name) const {
    for (const NrbfMember& member : members)
        if (member.name == name) return &member;
    return nullptr;
}

std::string_view typeName(const NrbfValue& value) {
    // In the order of NrbfValue's alternatives, since index() picks the entry.
    static constexpr std::string_view names[] = {"Int32", "Boolean", "String"};
    return names[value.index()];
}

}  // namespace tw
