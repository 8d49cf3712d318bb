/*
 * Loads the save into the player state once per process and reports which file supplied it. Awake
 * runs that load and then shows the first-run panel if the load called for it. The two static
 * flags outlive any single menu object, which is how a later menu knows that the work is done.
 */
#include "core/Updater.h"

#include "core/Ssystem.h"
#include "platform/system/Log.h"

namespace tw {
namespace {

const char* fileKind(const std::string& loc) { return loc == Ssystem::primary ? "primary" : "backup"; }

}  // namespace

void Updater::Awake() {
    loadAtProgramStart();
    // Without a panel assigned the flag stays set, so a later menu that has one can still show it.
    if (!firstRunPanelDue_ || !initUI) return;
    initUI->SetActive(true);
    firstRunPanelDue_ = false;
}

// Clears only the loader's flags; the player state is left alone.
void Updater::resetToDefaults() {
    loaded_ = false;
    firstRunPanelDue_ = false;
}

bool Updater::Load(const std::string& loc) {
    std::string problem;
    return loadFrom(loc, problem);
}

bool Updater::save(const std::string& loc) { return Ssystem::SV(loc); }

bool Updater::loadFrom(const std::string& loc, std::string& problem) {
    const std::optional<Structure> record = Ssystem::LD(loc, &problem);
    if (!record) return false;
    record->restorePlayerState();
    return true;
}

Updater::StartLoad Updater::loadAtProgramStart() {
    if (loaded_) return StartLoad::AlreadyLoaded;
    // Set before the outcome is known, so a failed load is not repeated either.
    loaded_ = true;
    const StartLoad outcome = loadFiles();
    firstRunPanelDue_ = outcome == StartLoad::FirstRun;
    return outcome;
}

Updater::StartLoad Updater::loadFiles() {
    const Preferences* preferences = Ssystem::preferences();
    // Without attached preferences or a stored marker, the primary is tried first.
    const std::string marker = preferences ? preferences->getString(Ssystem::markerKey, "first") : "first";
    // "saving": the primary may be cut short, so the backup is the whole one.
    const std::string chosen = marker == "saving" ? Ssystem::backup : Ssystem::primary;
    const std::string other = chosen == Ssystem::primary ? Ssystem::backup : Ssystem::primary;
    const auto outcome = [](const std::string& loc) {
        return loc == Ssystem::primary ? StartLoad::Primary : StartLoad::Backup;
    };

    std::string problem;
    if (loadFrom(chosen, problem)) {
        Log::info("Loaded the " + std::string(fileKind(chosen)) + " save file " + Ssystem::path(chosen).value());
        return outcome(chosen);
    }
    std::string otherProblem;
    if (loadFrom(other, otherProblem)) {
        Log::warning("Loaded the " + std::string(fileKind(other)) + " save file " + Ssystem::path(other).value() +
                     " instead of the " + fileKind(chosen) + " one: " + problem);
        return outcome(other);
    }
    // Either marker shows that a save was begun before, so this is no first run and the files are
    // not overwritten with defaults.
    if (marker == "saving" || marker == "bsaving") {
        Log::error("Neither save file could be loaded (" + problem + "; " + otherProblem +
                   "); the player state keeps its defaults");
        return StartLoad::NothingLoaded;
    }
    Log::info("First game session.");
    Ssystem::saveLocally();
    return StartLoad::FirstRun;
}

}  // namespace tw
