#pragma once
// Configured fields: the one place a behaviour (or a record such as a schedule entry)
// lists the values a scene file may set. Declare them next to the class:
//
//     template <class V> void fields(V& v) { v("speed", speed); v("turns", turns); }
//
// A visitor is anything callable as v(name, member). The same declaration
// drives the JSON loader (FieldReader), the JSON writer (FieldWriter), the
// state hash (FieldHasher) and Ref remapping when objects are copied
// (FieldWalker). Code defaults stay as member initialisers: a field a scene
// file does not mention keeps its default.
//
// Supported member types and their JSON form:
//   bool                      true / false
//   int, other integers       whole number (1, -3; 2.0 is accepted as 2)
//   float, double             number
//   std::string               string
//   InternedString            string (for values from a small set: sprites, material names)
//   Vec2, Vec3                [x, y] / [x, y, z]
//   Quaternion                Euler angles in degrees [x, y, z]
//   Color                     [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"
//   enums                     the value's name, from the table `enumNames(E)`
//                             (found by argument-dependent lookup; index = value),
//                             e.g. friend constexpr auto enumNames(typing) {
//                                      return std::array<std::string_view, 2>{"noob", "expert"}; }
//   records                   a JSON object of the record's own fields(V&)
//   std::vector<T>            an array of T
//   Ref<GameObject>           name of an object in the same file, or a path of
//                             names "Canvas/Panel/Button" from a root; null = empty
//   Ref<T> (a behaviour)      as above; the first T on that object
//   Template                  template name (assets/templates/NAME.json); null = none

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/object/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <concepts>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tw {

class GameObject;
class Template;

// A visitor that does nothing; used to detect fields(V&) declarations.
struct FieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class T>
concept HasFields = std::is_class_v<T> && requires(T& t, FieldProbe& probe) { t.fields(probe); };

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { *std::begin(enumNames(e)) } -> std::convertible_to<std::string_view>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using element = T;
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> is not a supported field type");
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using target = T;
};

template <class T>
inline constexpr bool isVector = IsVector<T>::value;
template <class T>
inline constexpr bool isRef = IsRef<T>::value;

// Name of an enum value from its table; empty for a value outside the table.
template <NamedEnum E>
std::string_view enumName(E value) {
    const auto index = static_cast<std::size_t>(static_cast<std::underlying_type_t<E>>(value));
    std::size_t i = 0;
    for (std::string_view name : enumNames(value)) {
        if (i++ == index) return name;
    }
    return {};
}

template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
    std::underlying_type_t<E> i = 0;
    for (std::string_view candidate : enumNames(E{})) {
        if (candidate == name) return static_cast<E>(i);
        ++i;
    }
    return std::nullopt;
}

// Visits the fields of a behaviour or record; a no-op for types without any.
template <class T, class V>
void visitFields(T& object, V& visitor) {
    if constexpr (HasFields<T>) object.fields(visitor);
}

}  // namespace tw
