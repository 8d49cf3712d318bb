/*
 * Typed characters, backspace and changes from code all go through setText, which cuts the text to
 * characterLimit and notifies only when the result differs. type and key do nothing until
 * ActivateInputField has set the focus; DeactivateInputField clears it and reports the final text.
 * Limits and backspace work in whole UTF-8 characters, while the content filter looks at single
 * bytes.
 */
#include "platform/ui/InputField.h"

#include <cctype>

namespace tw {

namespace {
// Byte length of the last UTF-8 character of a non-empty string.
std::size_t lastCharacterLength(const std::string& s) {
    // Steps back over continuation bytes (10xxxxxx) to the lead byte: for "aé" the last byte is
    // one, so n ends at 2.
    std::size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0) == 0x80) ++n;
    return n;
}

std::size_t characterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

bool InputField::accepts(char c) const {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 && u != '\t') return false;
    switch (contentType) {
        case ContentType::IntegerNumber: return std::isdigit(u) || c == '-';
        case ContentType::DecimalNumber: return std::isdigit(u) || c == '-' || c == '.';
        // Bytes from 0x80 up belong to multi-byte characters and skip isspace, whose answer for
        // them depends on the locale.
        case ContentType::EmailAddress: return u >= 0x80 || !std::isspace(u);
        default: return true;
    }
}

std::string InputField::limited(std::string text) const {
    if (characterLimit <= 0) return text;
    while (characterCount(text) > static_cast<std::size_t>(characterLimit)) text.resize(text.size() - lastCharacterLength(text));
    return text;
}

void InputField::setText(std::string text) {
    text = limited(std::move(text));
    // Compared after the cut, so typing into a full field notifies nobody.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Invoke(text_);
}

std::string InputField::displayText() const {
    if (text_.empty()) return placeholder;
    if (contentType == ContentType::Password) return std::string(characterCount(text_), '*');
    return text_;
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not cause a
    // second onEndEdit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::type(std::string_view typed) {
    if (!focused_) return;
    std::string next = text_;
    for (char c : typed)
        if (accepts(c)) next += c;
    setText(std::move(next));
}

void InputField::key(std::string_view name) {
    if (!focused_) return;
    if (name == "backspace" && !text_.empty()) setText(text_.substr(0, text_.size() - lastCharacterLength(text_)));
    else if (name == "enter" || name == "escape") DeactivateInputField();
}

}  // namespace tw
