/*
 * Holds the content and style of a UI label as plain data, which fields hands to a visitor by name
 * after the shared graphic ones.
 */
#pragma once
// A UI text field.

#include "platform/ui/Graphic.h"

#include <array>
#include <string>
#include <string_view>

namespace tw {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// The names follow the order of the enumerators, so a value's number is also the index of its
// name; a new anchor needs both lists and the array size changed.
constexpr auto enumNames(TextAnchor) {
    return std::array<std::string_view, 9>{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
}

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 24;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    template <class V>
    void fields(V& v) {
        graphicFields(v);
        v("text", text);
        v("fontSize", fontSize);
        v("bold", bold);
        v("alignment", alignment);
    }
};

}  // namespace tw
