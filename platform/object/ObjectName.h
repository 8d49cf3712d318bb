#pragma once
// A game object's name. Every copy of a template bears the template's name,
// so a name is kept once, in a table of the names in use with a count of the
// objects bearing each: an object holds a pointer (8 bytes instead of a
// std::string's 32, and no heap block of its own when the name is long). A
// name leaves the table when its last bearer is renamed or removed, so names
// made at run time cost nothing once their objects are gone.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tw {

class ObjectName {
public:
    ObjectName() = default;  // the empty name
    explicit ObjectName(std::string_view text);
    ObjectName(const ObjectName& other);
    ObjectName& operator=(const ObjectName& other);
    ~ObjectName() { release(); }

    const std::string& str() const;

    // How many names are in use (for tests).
    static std::size_t namesInUse();

private:
    void release();

    // The name's entry in the table (its text and its number of bearers);
    // nullptr for the empty name.
    std::pair<const std::string, std::uint32_t>* kept_ = nullptr;
};

}  // namespace tw
