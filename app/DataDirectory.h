#pragma once
// Where progress, preferences and logs live: --data-dir DIR when given, else
// $XDG_DATA_HOME/tartwall (when that is an absolute path), else
// ~/.local/share/tartwall.

#include <filesystem>
#include <optional>
#include <string>

namespace tw {

class DataDirectory {
public:
    // Empty when none can be found (no override, no XDG_DATA_HOME, no HOME).
    static std::filesystem::path choose(const std::optional<std::string>& override);
};

}  // namespace tw
