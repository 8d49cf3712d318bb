#pragma once
// The rule for names that become file names under the assets folder (scene
// names of the build list, template names): letters, digits, '_', '-' and
// '.', not starting with '.', and not longer than maxLength. Such a name
// cannot leave its folder or exceed what a file system takes.

#include <cstddef>
#include <optional>
#include <string>

namespace tw {

class PlainName {
public:
    static constexpr std::size_t maxLength = 100;

    // What is wrong with `name` as a `kind` name ("scene", "template"), or none.
    static std::optional<std::string> problem(const std::string& name, const std::string& kind);
};

}  // namespace tw
