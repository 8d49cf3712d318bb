#pragma once
// Writes configured fields (see Fields.h) as a JSON object in the same form
// the loader reads, so a behaviour's state can be saved, shown or compared. A
// Ref is written as the path of names from its target's root object
// ("Canvas/Panel/Button"; a behaviour Ref names its object), null when empty.

#include "platform/fields/Fields.h"
#include "platform/object/InternedString.h"
#include "platform/scene/Template.h"

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tw {

class Behaviour;

class FieldWriter {
public:
    explicit FieldWriter(nlohmann::json& out) : out_(out) {
        if (!out_.is_object()) out_ = nlohmann::json::object();
    }

    template <class T>
    void operator()(std::string_view name, T& value) {
        out_[std::string(name)] = toJson(value);
    }

    template <class T>
    static nlohmann::json writeAll(T& object) {
        nlohmann::json out = nlohmann::json::object();
        FieldWriter writer(out);
        visitFields(object, writer);
        return out;
    }

    // "Root/Child/Leaf" for an object under roots Root and Child.
    static std::string pathOf(const GameObject& object);

    template <class T>
    static nlohmann::json toJson(T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, InternedString>) {
            return value.str();
        } else if constexpr (NamedEnum<T>) {
            return std::string(enumName(value));
        } else if constexpr (isVector<T>) {
            nlohmann::json array = nlohmann::json::array();
            for (auto& element : value) array.push_back(toJson(element));
            return array;
        } else if constexpr (isRef<T>) {
            return refJson(value.get());
        } else if constexpr (std::is_same_v<T, Template>) {
            return value ? nlohmann::json(value.name()) : nlohmann::json();
        } else if constexpr (HasFields<T>) {
            return writeAll(value);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return {value.x, value.y};
        } else if constexpr (std::is_same_v<T, Vec3>) {
            return {value.x, value.y, value.z};
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            const Vec3 e = value.eulerAngles();
            return {e.x, e.y, e.z};
        } else if constexpr (std::is_same_v<T, Color>) {
            return {value.r, value.g, value.b, value.a};
        } else {
            static_assert(sizeof(T) == 0, "unsupported configured field type");
        }
    }

private:
    static nlohmann::json refJson(const GameObject* target);
    static nlohmann::json refJson(const Transform* target);
    static nlohmann::json refJson(const Behaviour* target);

    nlohmann::json& out_;
};

}  // namespace tw
