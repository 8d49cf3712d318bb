/*
 * Resolves one directory by trying sources in a fixed order, each tested with holdsAssets. A
 * source given explicitly ends the search even when it fails, so a mistyped path is reported
 * instead of being replaced by a fallback.
 */
#include "app/AssetDirectory.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace tw {
namespace {

std::filesystem::path executableDirectory() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // On an error, such as no /proc, the empty path makes find skip both candidates near the
    // executable.
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

bool AssetDirectory::holdsAssets(const std::filesystem::path& directory) {
    std::error_code ec;
    return !directory.empty() && std::filesystem::is_regular_file(directory / "build.json", ec);
}

AssetLookup AssetDirectory::find(const std::optional<std::string>& override, const std::filesystem::path& builtIn) {
    if (override) {
        if (holdsAssets(*override)) return {std::filesystem::absolute(*override), {}, false};
        return {{}, "tartwall: --assets " + *override + ": no build.json there", true};
    }
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("TARTWALL_ASSETS"); env && *env) {
        if (holdsAssets(env)) return {std::filesystem::absolute(env), {}, false};
        return {{}, std::string("tartwall: TARTWALL_ASSETS=") + env + ": no build.json there", false};
    }
    std::vector<std::filesystem::path> candidates;
    if (const auto exe = executableDirectory(); !exe.empty()) {
        candidates.push_back(exe / "assets");
        candidates.push_back(exe / ".." / "share" / "tartwall" / "assets");
    }
    candidates.push_back(builtIn);
    // The first match wins; weakly_canonical then folds the "..", so
    // /opt/bin/../share/tartwall/assets becomes /opt/share/tartwall/assets.
    for (const auto& c : candidates)
        if (holdsAssets(c)) return {std::filesystem::weakly_canonical(c), {}, false};
    return {{}, "tartwall: cannot find the assets folder (give --assets DIR or set TARTWALL_ASSETS)", false};
}

}  // namespace tw
