/*
 * Acts as the visitor that a type's fields(V&) calls once per field: each call looks the name up
 * in the JSON object, marks the key as used and converts the value by the member's C++ type.
 * Nested records go back through readAll with a longer prefix, vectors through read for each
 * element. Unknown keys can only be told once the visit is over, so finish() comes last.
 * References are merely recorded with the context and assigned later, so the object being filled
 * has to stay at its address until then.
 */
#pragma once
// Reads configured fields (see Fields.h) from one JSON object. Fields the
// object does not mention keep their code defaults; a key that is not a field
// of the visited type, or a value of the wrong JSON kind, is a load error
// naming the field (nested fields as "steps[2].count").

#include "platform/object/BehaviourType.h"
#include "platform/fields/FieldReadContext.h"
#include "platform/fields/Fields.h"
#include "platform/object/InternedString.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/Template.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace tw {

class FieldReader {
public:
    FieldReader(const nlohmann::json& object, FieldReadContext& context, std::string prefix = {})
        : object_(object), context_(context), prefix_(std::move(prefix)) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        const auto it = object_.find(name);
        if (it == object_.end()) return;
        used_.insert(std::string(name));
        read(*it, value, prefix_ + std::string(name));
    }

    // Marks a key as handled elsewhere, so finish() does not report it.
    void claim(std::string_view key) { used_.insert(std::string(key)); }

    // Reports the first key that no visited field claimed.
    void finish() const {
        // used_ holds bare key names, so the lookup is done without the prefix, which is added
        // only for the message.
        for (const auto& item : object_.items())
            if (!used_.count(item.key())) context_.fail(prefix_ + item.key(), "unknown field");
    }

    // Reads `object` into every field of `target` and checks for unknown keys.
    template <class T>
    static void readAll(const nlohmann::json& object, T& target, FieldReadContext& context,
                        const std::string& prefix = {}) {
        // Each record gets a reader of its own, so used_ covers the keys of that one JSON object
        // and equal names at other levels don't mix.
        FieldReader reader(object, context, prefix);
        visitFields(target, reader);
        reader.finish();
    }

private:
    [[noreturn]] void expected(const std::string& path, std::string_view what, const nlohmann::json& got) const {
        context_.fail(path, "expected " + std::string(what) + ", got " + JsonFile::kindOf(got));
    }

    // Integer and floating JSON numbers both pass, so 3 is fine for a float field, while the
    // string "3" is refused.
    double number(const nlohmann::json& json, const std::string& path) const {
        if (!json.is_number()) expected(path, "number", json);
        return json.get<double>();
    }

    template <class T>
    void read(const nlohmann::json& json, T& value, const std::string& path) {
        // bool has to be tested before the integral branch, since std::is_integral_v<bool> is true
        // and a JSON true would otherwise be refused as not a number.
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) expected(path, "boolean", json);
            value = json.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            readInteger(json, value, path);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(number(json, path));
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, InternedString>) {
            if (!json.is_string()) expected(path, "string", json);
            value = json.get<std::string>();
        } else if constexpr (NamedEnum<T>) {
            readEnum(json, value, path);
        } else if constexpr (isVector<T>) {
            readVector(json, value, path);
        } else if constexpr (isRef<T>) {
            readRef(json, value, path);
        } else if constexpr (std::is_same_v<T, Template>) {
            if (json.is_null()) value = Template();
            else if (json.is_string()) value = context_.findTemplate(path, json.get<std::string>());
            else expected(path, "template name", json);
        } else if constexpr (HasFields<T>) {
            if (!json.is_object()) expected(path, "object", json);
            // The dot joins the levels: path "steps[2]" becomes prefix "steps[2].", to which the
            // nested reader appends its field name.
            readAll(json, value, context_, path + ".");
        } else {
            readMath(json, value, path);
        }
    }

    template <class T>
    void readInteger(const nlohmann::json& json, T& value, const std::string& path) const {
        if (!json.is_number()) expected(path, "integer", json);
        const double d = json.get<double>();
        // A number written with a fraction part passes only if it is whole: 2.0 is read as 2, 2.5
        // is refused.
        if (json.is_number_float() && std::floor(d) != d) expected(path, "integer", json);
        // Checked before the conversion below, which would otherwise wrap or be undefined. With an
        // 8-bit unsigned T, 300 exceeds 255 and -1 is below lowest(), which is 0, so both fail.
        if (d < static_cast<double>(std::numeric_limits<T>::lowest()) ||
            d > static_cast<double>(std::numeric_limits<T>::max()))
            context_.fail(path, "integer out of range");
        // JSON integers are taken directly and not through d, because a double cannot hold every
        // 64-bit integer exactly.
        value = json.is_number_float() ? static_cast<T>(d) : json.get<T>();
    }

    template <class E>
    void readEnum(const nlohmann::json& json, E& value, const std::string& path) const {
        if (!json.is_string()) expected(path, "name", json);
        const auto found = enumFromName<E>(json.get<std::string>());
        if (found) {
            value = *found;
            return;
        }
        std::string names;
        // Lists the accepted names for the message, each quoted and separated by commas, such as
        // 'noob', 'expert'.
        for (std::string_view n : enumNames(E{})) names += (names.empty() ? "'" : ", '") + std::string(n) + "'";
        context_.fail(path, "unknown value '" + json.get<std::string>() + "' (expected one of " + names + ")");
    }

    template <class V>
    void readVector(const nlohmann::json& json, V& value, const std::string& path) {
        if (!json.is_array()) expected(path, "array", json);
        // Clearing first makes the array replace the default elements; otherwise a record that
        // omits a field would keep the value of the old element at that index. The full size is
        // set before reading because readRef captures the address of a Ref inside an element, and
        // growing the vector later would leave it dangling.
        value.clear();
        value.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
            read(json[i], value[i], path + "[" + std::to_string(i) + "]");
    }

    template <class T>
    void readRef(const nlohmann::json& json, Ref<T>& ref, const std::string& path) {
        // Emptied first, so null clears a default and the field stays empty until the binding is
        // applied.
        ref = Ref<T>();
        if (json.is_null()) return;
        if (!json.is_string()) expected(path, "object name", json);
        ReferenceBinding binding;
        if constexpr (std::is_same_v<T, GameObject>) {
            // Captures the field by reference, so its owner must neither move nor be destroyed
            // before assign runs.
            binding.assign = [&ref](GameObject& object, Behaviour*) { ref = Ref<GameObject>(&object); };
        } else if constexpr (std::is_same_v<T, Transform>) {
            binding.assign = [&ref](GameObject& object, Behaviour*) { ref = Ref<Transform>(&object.transform()); };
        } else {
            static_assert(std::is_base_of_v<Behaviour, T>, "Ref fields name a GameObject, a Transform or a behaviour");
            // dynamic_cast also accepts classes derived from T. The static_cast in assign relies
            // on this test having passed for the behaviour it is given.
            binding.accepts = [](const Behaviour& b) { return dynamic_cast<const T*>(&b) != nullptr; };
            binding.typeName = BehaviourType::nameOf(typeid(T).name());
            binding.assign = [&ref](GameObject&, Behaviour* b) { ref = Ref<T>(static_cast<T*>(b)); };
        }
        context_.bindReference(path, json.get<std::string>(), std::move(binding));
    }

    void readFloats(const nlohmann::json& json, float* out, std::size_t count, std::size_t optional,
                    const std::string& path, std::string_view what) const;
    // read ends here for types no earlier branch took, so a member type without a matching
    // overload fails to compile.
    void readMath(const nlohmann::json& json, Vec2& value, const std::string& path) const;
    void readMath(const nlohmann::json& json, Vec3& value, const std::string& path) const;
    void readMath(const nlohmann::json& json, Quaternion& value, const std::string& path) const;
    void readMath(const nlohmann::json& json, Color& value, const std::string& path) const;

    // Both are held by reference and must outlive the reader.
    const nlohmann::json& object_;
    FieldReadContext& context_;
    std::string prefix_;
    std::set<std::string> used_;
};

}  // namespace tw
