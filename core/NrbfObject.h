#pragma once
// One decoded class record: its class and library names and its members in
// stream order. A member holds an Int32, a Boolean or a string that may be null.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tw {

using NrbfString = std::optional<std::string>;
using NrbfValue = std::variant<std::int32_t, bool, NrbfString>;

struct NrbfMember {
    std::string name;
    NrbfValue value;
};

struct NrbfObject {
    std::string className;
    std::string libraryName;
    std::vector<NrbfMember> members;

    const NrbfMember* find(std::string_view name) const;
};

// "Int32", "Boolean" or "String": the type names used in messages.
std::string_view typeName(const NrbfValue& value);

}  // namespace tw
