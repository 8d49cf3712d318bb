#pragma once
// The start-up loader: restores the local save into the player state when
// the program starts, choosing the file by the save marker, and handles the
// very first run. When the file the marker chooses cannot be loaded it falls
// back to the other one; the first-run path runs only when neither loads.

#include <string>

namespace tw {

class Updater {
public:
    // What the program-start load did.
    enum class StartLoad { Primary, Backup, FirstRun, NothingLoaded };

    // Reads the file of `loc` and copies it into the player state; on failure
    // no field changes and false is returned.
    static bool Load(const std::string& loc);
    // Writes the file of `loc` from the player state.
    static bool save(const std::string& loc);

    // The program-start load. On FirstRun both files have been written with
    // the current (default) state and the first-run panel is to be shown.
    static StartLoad loadAtProgramStart();

private:
    static bool loadFrom(const std::string& loc, std::string& problem);
};

}  // namespace tw
