/*
 * Checks and converts a single method argument, either from JSON or from one that already has a
 * type. Both converters return an empty optional on a mismatch and leave reporting to the caller,
 * for which toString supplies wording.
 */
#include "platform/fields/MethodArg.h"

#include <cmath>
#include <limits>

namespace tw {

std::string_view toString(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a number";
        case ArgKind::Bool: return "a boolean";
        case ArgKind::String: return "a string";
    }
    return "no";
}

std::optional<MethodArg> argFromJson(const nlohmann::json& value, ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return std::nullopt;
        case ArgKind::Int: {
            if (!value.is_number()) return std::nullopt;
            const double d = value.get<double>();
            // 5.0 becomes 5, but 2.5 or 3000000000 gives no argument; the range test comes before
            // the cast, which is undefined for values int cannot hold.
            if (std::floor(d) != d || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
                return std::nullopt;
            return MethodArg(static_cast<int>(d));
        }
        case ArgKind::Float:
            if (!value.is_number()) return std::nullopt;
            return MethodArg(value.get<float>());
        case ArgKind::Bool:
            if (!value.is_boolean()) return std::nullopt;
            return MethodArg(value.get<bool>());
        case ArgKind::String:
            if (!value.is_string()) return std::nullopt;
            return MethodArg(value.get<std::string>());
    }
    return std::nullopt;
}

ArgKind kindOf(const MethodArg& value) {
    // The indices follow the order of MethodArg's alternatives, so reordering those means changing
    // this switch too.
    switch (value.index()) {
        case 1: return ArgKind::Int;
        case 2: return ArgKind::Float;
        case 3: return ArgKind::Bool;
        case 4: return ArgKind::String;
        default: return ArgKind::None;
    }
}

bool convertibleArg(ArgKind from, ArgKind to) {
    // Besides equal kinds, only Int to Float is allowed; Float to Int is not, even for 2.0.
    return from != ArgKind::None && (from == to || (from == ArgKind::Int && to == ArgKind::Float));
}

std::optional<MethodArg> convertArg(const MethodArg& value, ArgKind kind) {
    if (kindOf(value) == kind) return value;
    // The int 3 becomes 3.0f, matching the one widening convertibleArg permits.
    if (kind == ArgKind::Float && kindOf(value) == ArgKind::Int)
        return MethodArg(static_cast<float>(std::get<int>(value)));
    return std::nullopt;
}

}  // namespace tw
