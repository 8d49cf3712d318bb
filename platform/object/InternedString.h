#pragma once
// A string drawn from a small set that many objects share (tags, template
// names): the text is kept once for the program's life and each holder keeps
// a pointer to it, 8 bytes instead of a std::string's 32 (and its heap block
// when long). Copies share the text; equal texts have the same address.
// Only for values that come from scenes, templates and code, never for text
// built at run time without bound. It reads as a const std::string& or a
// std::string_view wherever one is wanted, and is assigned from either.

#include <iosfwd>
#include <string>
#include <string_view>

namespace tw {

class InternedString {
public:
    // The empty string.
    InternedString();
    explicit InternedString(std::string_view text);
    InternedString& operator=(std::string_view text) { return *this = InternedString(text); }

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }
    operator std::string_view() const { return *text_; }
    bool empty() const { return text_->empty(); }

    bool operator==(const InternedString& other) const { return text_ == other.text_; }
    friend bool operator==(const InternedString& a, std::string_view b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const InternedString& s);

private:
    const std::string* text_;
};

}  // namespace tw
