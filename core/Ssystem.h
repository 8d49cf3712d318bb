#pragma once
// The two local save files. `SV` writes one of them from the current player
// state, `LD` reads one back; a local save writes the primary and then the
// backup. Before a file is touched the preferences marker "stat" is durably
// set to say which file is being written, and each file is fsynced before the
// marker moves on, so the marker always names a file that may be incomplete
// while the other one is whole.

#include "core/Structure.h"
#include "platform/system/FileSystem.h"
#include "platform/system/Preferences.h"

#include <optional>
#include <string>

namespace tw {

class Ssystem {
public:
    static constexpr const char* markerKey = "stat";
    static constexpr const char* primary = "n";
    static constexpr const char* backup = "b";

    // Where the files live and through what they are written: set at program
    // start (and by tests) before anything is saved or loaded.
    static void attach(FileSystem& files, Preferences& preferences, const std::string& dataDirectory);

    // Writes the file of location code `loc` ("n" or "b"). A failure is
    // logged with the path and the system's error text and returns false.
    static bool SV(const std::string& loc);
    // Reads the file of `loc`; none when it is missing or not a valid save
    // record (logged with the path, and described in `problem` when given).
    static std::optional<Structure> LD(const std::string& loc, std::string* problem = nullptr);
    // The local save: SV("n"), then SV("b"); stops at the first failure.
    static bool saveLocally();

    // The file of `loc`: the data directory followed directly by its name.
    static std::optional<std::string> path(const std::string& loc);
    static Preferences* preferences() { return preferences_; }

private:
    static constexpr std::size_t maxFileBytes = 1 << 20;

    static std::optional<Structure> read(const std::string& loc, std::string& why);

    static inline FileSystem* files_ = nullptr;
    static inline Preferences* preferences_ = nullptr;
    static inline std::string directory_;
};

}  // namespace tw
