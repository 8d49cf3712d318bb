#pragma once
// The data directory of a replay that names none: a fresh folder under the
// temporary folder, so the recorded start files never replace the player's
// own progress. It is removed with everything in it (the replay's saves and
// log) when the replay ends, however the run ends short of being killed.

#include <filesystem>

namespace tw {

class ReplayDataDirectory {
public:
    // Creates the folder; path() is empty when it cannot be made.
    ReplayDataDirectory();
    ~ReplayDataDirectory();
    ReplayDataDirectory(const ReplayDataDirectory&) = delete;
    ReplayDataDirectory& operator=(const ReplayDataDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tw
