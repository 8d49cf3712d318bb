/*
 * Owns a uniquely named temporary folder for its lifetime; when creation fails the path stays
 * empty and the destructor does nothing.
 */
#include "app/ReplayDataDirectory.h"

#include "platform/system/Log.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace tw {

ReplayDataDirectory::ReplayDataDirectory() {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (temp / "tartwall-replay-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern then holds the real name.
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

ReplayDataDirectory::~ReplayDataDirectory() {
    if (path_.empty()) return;
    Log::setFile({});  // the run's log is inside
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tw
