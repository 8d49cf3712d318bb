#pragma once
// The two local save files. `SV` writes one of them from the current player
// state, `LD` reads one back; a local save writes the primary and then the
// backup. Before a file is touched the preferences marker "stat" is durably
// set to name it ("saving" for the primary, "bsaving" for the backup), so the
// loader takes the other one first.
//
// At every instant one complete copy of the progress is on disk and the
// marker lets the loader find it:
// - each file is replaced whole (a fresh temporary made durable, then renamed
//   over the file), so a crash or a failed write leaves the old content;
// - before a file is replaced, the other one is read back: when it is not a
//   complete record but this one is, this one's content is first copied over
//   it (a repair), so a save never starts on the only good copy;
// - a failed step stops the save; nothing after it is written.
// A save that fails is told to the player ("Progress could not be saved:
// ...") and the progress stays in the player state for the next save.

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
    static constexpr const char* notSavedText = "Progress could not be saved: ";

    // Where the files live and through what they are written: set at program
    // start (and by tests) before anything is saved or loaded.
    static void attach(FileSystem& files, Preferences& preferences, const std::string& dataDirectory);

    // Writes the file of location code `loc` ("n" or "b"). A failure is
    // logged with the path and the system's error text and returns false.
    static bool SV(const std::string& loc);
    // Reads the file of `loc`; none when it is missing or not a valid save
    // record (logged with the path, and described in `problem` when given).
    static std::optional<Structure> LD(const std::string& loc, std::string* problem = nullptr);
    // The local save: SV("n"), then SV("b"); stops at the first failure and
    // tells the player.
    static bool saveLocally();
    // The save after a win: as saveLocally(), but a failed primary is tried once more.
    static bool saveAfterWin();

    // The file of `loc`: the data directory followed directly by its name.
    static std::optional<std::string> path(const std::string& loc);
    static Preferences* preferences() { return preferences_; }

private:
    static bool save(int primaryAttempts);
    static bool write(const std::string& loc, std::string& problem);
    static bool replace(const std::string& loc, const FileSystem::Bytes& bytes, std::string& problem);
    static bool repairOther(const std::string& loc, std::string& problem);
    static std::optional<FileSystem::Bytes> completeRecord(const std::string& loc);
    static std::optional<Structure> read(const std::string& loc, std::string& why, bool& missing);
    static void tellNotSaved(const std::string& problem);

    static inline FileSystem* files_ = nullptr;
    static inline Preferences* preferences_ = nullptr;
    static inline std::string directory_;
};

}  // namespace tw
