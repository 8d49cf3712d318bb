#pragma once
// Walks every leaf value of a behaviour's or record's configured fields,
// descending into vectors and nested records, and hands each leaf to `leaf`.
// Used where only some kinds of field matter, e.g. remapping every Ref of a
// copied object tree:
//     FieldWalker walk([&](auto& value) { if constexpr (isRef<std::decay_t<decltype(value)>>) remap(value); });
//     visitFields(behaviour, walk);

#include "platform/fields/Fields.h"

#include <string_view>
#include <utility>

namespace tw {

template <class Leaf>
class FieldWalker {
public:
    explicit FieldWalker(Leaf leaf) : leaf_(std::move(leaf)) {}

    template <class T>
    void operator()(std::string_view, T& value) {
        walk(value);
    }

    template <class T>
    void walk(T& value) {
        if constexpr (isVector<T>) {
            for (auto& element : value) walk(element);
        } else if constexpr (HasFields<T>) {
            value.fields(*this);
        } else {
            leaf_(value);
        }
    }

private:
    Leaf leaf_;
};

}  // namespace tw
