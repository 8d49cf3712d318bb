/*
 * Brings a save file's record into the player state, either once at program start or on request by
 * location code. Awake() goes through loadAtProgramStart(), which lets loadFiles() run a single
 * time until resetToDefaults(); loadFiles() tries both files in the order the save marker gives.
 * Every load passes through loadFrom(), which restores a whole record and then corrects the
 * profile indices.
 */
#include "core/Updater.h"

#include "core/ProfileItems.h"
#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "platform/system/Log.h"

namespace tw {
namespace {

const char* fileKind(const std::string& loc) { return loc == Ssystem::primary ? "primary" : "backup"; }

// A saved index that names no item (an edited or damaged file) would be used
// to pick a sprite from the lists: it falls back to the default item 0.
void keepIndexInRange(int& index, bool (*valid)(int), const char* field, std::size_t count, const std::string& loc) {
    // With 12 pictures, 0 to 11 pass; a saved 12 or -1 is logged and becomes 0.
    if (valid(index)) return;
    Log::warning("Save file " + Ssystem::path(loc).value_or(loc) + ": " + field + " " + std::to_string(index) +
                 " is not between 0 and " + std::to_string(count - 1) + "; 0 is used");
    index = 0;
}

}  // namespace

void Updater::keepProfileInRange(const std::string& loc) {
    keepIndexInRange(player_stats::currentImgSprite, isPictureIndex, "currentImgSprite", profilePictures.size(), loc);
    keepIndexInRange(player_stats::currentFrameSprite, isFrameIndex, "currentFrameSprite", profileFrames.size(), loc);
}

void Updater::Awake() {
    loadAtProgramStart();
    // The flag stays set while initUI is empty, so a later instance that has the panel can still
    // show it.
    if (!firstRunPanelDue_ || !initUI) return;
    initUI->SetActive(true);
    firstRunPanelDue_ = false;
}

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
    // Has to follow the restore, because it corrects the player_stats fields and not the record.
    keepProfileInRange(loc);
    return true;
}

Updater::StartLoad Updater::loadAtProgramStart() {
    if (loaded_) return StartLoad::AlreadyLoaded;
    // Set before the load, so a load that fails is not repeated by the next menu visit.
    loaded_ = true;
    const StartLoad outcome = loadFiles();
    firstRunPanelDue_ = outcome == StartLoad::FirstRun;
    return outcome;
}

Updater::StartLoad Updater::loadFiles() {
    const Preferences* preferences = Ssystem::preferences();
    // Without preferences the marker counts as "first", which like "bsaving" leads to the primary
    // file.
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
    // Either marker value means a save was once begun, so this is no first run: nothing is written
    // over the files and the first-run panel stays hidden.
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
