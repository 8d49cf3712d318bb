#pragma once
// Hashes configured field values (FNV-1a, 64 bit) for the state hash that
// tests compare between runs. Only values are hashed, not field names; floats
// by their bits with -0 folded into 0 and every NaN into one value. A Ref
// hashes the creation sequence number of its live target (0 when empty or
// gone); a Template hashes its name.

#include "platform/fields/Fields.h"
#include "platform/object/InternedString.h"
#include "platform/object/Object.h"
#include "platform/scene/Template.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

class FieldHasher {
public:
    static constexpr std::uint64_t offsetBasis = 14695981039346656037ull;

    explicit FieldHasher(std::uint64_t seed = offsetBasis) : hash_(seed) {}

    template <class T>
    void operator()(std::string_view, T& value) {
        add(value);
    }

    template <class T>
    void add(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            addWord(value ? 1 : 0);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            addWord(static_cast<std::uint64_t>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            addFloat(value);
        } else if constexpr (std::is_same_v<T, double>) {
            addWord(std::bit_cast<std::uint64_t>(std::isnan(value) ? NAN : value == 0 ? 0.0 : value));
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, InternedString>) {
            addText(value);  // a kept text hashes as the string it is
        } else if constexpr (isVector<T>) {
            addWord(value.size());
            for (const auto& element : value) add(element);
        } else if constexpr (isRef<T>) {
            addWord(refSequence(value.get()));
        } else if constexpr (std::is_same_v<T, Template>) {
            addText(value.name());
        } else if constexpr (HasFields<T>) {
            T& record = const_cast<T&>(value);  // fields(V&) is non-const; hashing only reads
            record.fields(*this);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            addFloats({value.x, value.y});
        } else if constexpr (std::is_same_v<T, Vec3>) {
            addFloats({value.x, value.y, value.z});
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            addFloats({value.x, value.y, value.z, value.w});
        } else if constexpr (std::is_same_v<T, Color>) {
            addFloats({value.r, value.g, value.b, value.a});
        } else {
            static_assert(sizeof(T) == 0, "unsupported configured field type");
        }
    }

    void addWord(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (word >> (8 * i)) & 0xffu;
            hash_ *= prime;
        }
    }
    void addText(std::string_view text) {
        addWord(text.size());
        for (unsigned char c : text) {
            hash_ ^= c;
            hash_ *= prime;
        }
    }
    void addFloat(float f) { addWord(std::bit_cast<std::uint32_t>(std::isnan(f) ? NAN : f == 0 ? 0.0f : f)); }

    std::uint64_t value() const { return hash_; }

private:
    static constexpr std::uint64_t prime = 1099511628211ull;

    void addFloats(std::initializer_list<float> values) {
        for (float f : values) addFloat(f);
    }
    static std::uint64_t refSequence(const Transform* target);
    static std::uint64_t refSequence(const Object* target) { return target ? target->sequence() : 0; }

    std::uint64_t hash_;
};

}  // namespace tw
