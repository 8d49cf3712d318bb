#pragma once
// The start-up loader, a behaviour of the menu scene: when it is first
// created in a run it restores the local save into the player state,
// choosing the file by the save marker, and handles the very first run. When
// the file the marker chooses cannot be loaded it falls back to the other
// one; the first-run path runs only when neither loads. The save is loaded
// once per run: later visits to the menu keep the progress in memory, which
// may be newer than the files when a save failed.

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

#include <string>

namespace tw {

class Updater : public Behaviour {
public:
    // What the program-start load did.
    enum class StartLoad { Primary, Backup, FirstRun, NothingLoaded, AlreadyLoaded };

    Ref<GameObject> initUI;  // the first-run panel

    template <class V>
    void fields(V& v) {
        v("initUI", initUI);
    }
    template <class M>
    static void methods(M& m) {
        m("Load", &Updater::Load);
        m("save", &Updater::save);
    }

    // Creation hook: the program-start load (if it has not run yet); the
    // first menu of a first run shows the first-run panel.
    void Awake();

    // Reads the file of `loc` and copies it into the player state; on failure
    // no field changes and false is returned.
    bool Load(const std::string& loc);
    // Writes the file of `loc` from the player state.
    bool save(const std::string& loc);

    // The program-start load; AlreadyLoaded once it has run in this process.
    // On FirstRun both files have been written with the current (default)
    // state and the first-run panel is to be shown.
    static StartLoad loadAtProgramStart();
    // A new process: the next loadAtProgramStart() loads again.
    static void resetToDefaults();

private:
    // Out-of-range saved picture and frame indices become 0 (logged with the file).
    static void keepProfileInRange(const std::string& loc);
    static bool loadFrom(const std::string& loc, std::string& problem);
    static StartLoad loadFiles();

    static inline bool loaded_ = false;
    static inline bool firstRunPanelDue_ = false;
};

}  // namespace tw
