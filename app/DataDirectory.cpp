/*
 * Picks a path from the override or the environment; it creates nothing and does not check that
 * the directory exists.
 */
#include "app/DataDirectory.h"

#include <cstdlib>

namespace tw {
namespace {

std::filesystem::path absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    // A relative value counts as unset, so XDG_DATA_HOME=data falls through to HOME.
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path DataDirectory::choose(const std::optional<std::string>& override) {
    if (override) return std::filesystem::absolute(*override);
    if (auto xdg = absoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "tartwall";
    if (auto home = absoluteEnv("HOME"); !home.empty()) return home / ".local" / "share" / "tartwall";
    return {};
}

}  // namespace tw
