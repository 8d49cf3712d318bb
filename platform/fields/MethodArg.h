#pragma once
// The argument of a button-callable method or of a widget event: none, or one
// int, float, bool or string.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tw {

enum class ArgKind { None, Int, Float, Bool, String };

using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

template <class T>
inline constexpr ArgKind argKindOf = std::is_same_v<T, int>           ? ArgKind::Int
                                     : std::is_same_v<T, float>       ? ArgKind::Float
                                     : std::is_same_v<T, bool>        ? ArgKind::Bool
                                     : std::is_same_v<T, std::string> ? ArgKind::String
                                                                      : ArgKind::None;

std::string_view toString(ArgKind kind);

// The JSON value as an argument of `kind`, or nullopt when it does not fit
// (an int accepts whole numbers only; a float any number).
std::optional<MethodArg> argFromJson(const nlohmann::json& value, ArgKind kind);

// An event value passed on to a method of `kind`: exact kinds, and an int
// event value widened for a float method. nullopt when they do not fit.
std::optional<MethodArg> convertArg(const MethodArg& value, ArgKind kind);

ArgKind kindOf(const MethodArg& value);

// Whether convertArg turns every value of kind `from` into kind `to`.
bool convertibleArg(ArgKind from, ArgKind to);

}  // namespace tw
