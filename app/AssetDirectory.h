#pragma once
// Finds the assets folder (the one holding build.json): --assets DIR, else
// $TARTWALL_ASSETS, else "assets" next to the executable or
// "../share/tartwall/assets" above it, else the source tree's assets/ the
// build was made from.

#include <filesystem>
#include <optional>
#include <string>

namespace tw {

struct AssetLookup {
    std::filesystem::path directory;  // empty when none was found
    std::string error;                // one line when none was found
    bool badArgument = false;         // the error is about --assets
};

class AssetDirectory {
public:
    static AssetLookup find(const std::optional<std::string>& override, const std::filesystem::path& builtIn);
    static bool holdsAssets(const std::filesystem::path& directory);
};

}  // namespace tw
