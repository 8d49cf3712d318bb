#pragma once
// A single-line text entry. A click focuses it; typed text is appended
// (filtered by the content type, cut at characterLimit when that is above 0),
// "backspace" removes the last character and "enter" (or focusing something
// else) ends the edit. Every change notifies onValueChanged; the end of an
// edit notifies onEndEdit with the text.

#include "platform/object/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/object/Transient.h"

#include <array>
#include <string>
#include <string_view>

namespace tw {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, EmailAddress, Password };
constexpr auto enumNames(ContentType) {
    return std::array<std::string_view, 5>{"Standard", "IntegerNumber", "DecimalNumber", "EmailAddress", "Password"};
}

class InputField : public Selectable {
public:
    std::string placeholder;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    template <class V>
    void fields(V& v) {
        selectableFields(v);
        v("text", text_);
        v("placeholder", placeholder);
        v("characterLimit", characterLimit);
        v("contentType", contentType);
    }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // What is shown: the text (one '*' per character for passwords), or the
    // placeholder when empty.
    std::string displayText() const;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    void type(std::string_view typed);
    void key(std::string_view name);

    void clicked() override { ActivateInputField(); }
    void deselected() override { DeactivateInputField(); }

private:
    bool accepts(char c) const;
    std::string limited(std::string text) const;

    std::string text_;
    Transient<bool> focused_;
};

}  // namespace tw
