/*
 * Turns the current player state into an encoded record and swaps it into one of two files, and
 * reads those files back as decoded records. A write first builds and measures the record, then
 * checks the other file and repairs it if need be, and only then sets the marker and replaces the
 * target. The stage that fails fills in a problem text, which ends up in the log and, for the
 * two-file saves, in the player's notice. The pointers and directory set by attach are shared by
 * all of this, so attach has to come first.
 */
#include "core/Ssystem.h"

#include "platform/system/Log.h"
#include "platform/system/Notice.h"

namespace tw {
namespace {

struct Location {
    const char* code;
    const char* fileName;
    const char* marker;  // the marker value set before this file is written
    const char* other;   // the code of the other file
};

// The rows point at each other through their last column, which is how a write finds the file to
// check before its own. A complete local save ends with the backup, so the marker rests at
// "bsaving" and the next start reads the primary.
constexpr Location locations[] = {
    {Ssystem::primary, "/Android_dependencies.ada", "saving", Ssystem::backup},
    {Ssystem::backup, "/AndroidDependencies.bin", "bsaving", Ssystem::primary},
};

// An unknown code is logged here and gives null, so a caller that takes codes from outside has to
// test the result.
const Location* find(const std::string& loc) {
    for (const Location& location : locations)
        if (loc == location.code) return &location;
    Log::error("Unknown save location '" + loc + "'");
    return nullptr;
}

}  // namespace

void Ssystem::attach(FileSystem& files, Preferences& preferences, const std::string& dataDirectory) {
    files_ = &files;
    preferences_ = &preferences;
    directory_ = dataDirectory;
}

std::optional<std::string> Ssystem::path(const std::string& loc) {
    const Location* location = find(loc);
    if (!location) return std::nullopt;
    // No separator is added because the file names begin with one: "/data" and code "b" give
    // "/data/AndroidDependencies.bin".
    return directory_ + location->fileName;
}

bool Ssystem::SV(const std::string& loc) {
    std::string problem;
    return write(loc, problem);
}

bool Ssystem::saveLocally() { return save(1); }

bool Ssystem::saveAfterWin() { return save(2); }

bool Ssystem::save(int primaryAttempts) {
    std::string problem;
    bool saved = false;
    // The loop ends at the first success: with 2 attempts a working primary is written once, a
    // failing one is tried twice.
    for (int attempt = 0; attempt < primaryAttempts && !saved; ++attempt) saved = write(primary, problem);
    // The backup gets a single attempt, made from a fresh copy of the player state.
    if (saved) saved = write(backup, problem);
    if (!saved) tellNotSaved(problem);
    return saved;
}

void Ssystem::tellNotSaved(const std::string& problem) { Notice::show(notSavedText + problem); }

bool Ssystem::write(const std::string& loc, std::string& problem) {
    if (!find(loc)) {
        problem = "unknown save location '" + loc + "'";
        return false;
    }
    if (!files_ || !preferences_) {
        problem = "no data directory is set up";
        Log::error("No data directory is set up; the game was not saved");
        return false;
    }
    const FileSystem::Bytes record = Structure().encode();
    // Checked before the marker or a file is touched. A record of exactly 1048576 bytes still
    // passes, the same limit the reads are given.
    if (record.size() > Structure::maxFileBytes) {
        problem = "the record is " + std::to_string(record.size()) + " bytes, more than a save file may hold";
        Log::error("Did not save: " + problem);
        return false;
    }
    // The repair has to run first: it sets the marker for the other file, and replace then sets it
    // again for this one. A failed repair ends the write with this file untouched.
    return repairOther(loc, problem) && replace(loc, record, problem);
}

// Before `loc`'s file is replaced, the other file must hold a complete
// record; when it does not and this one does, this one is copied over it.
bool Ssystem::repairOther(const std::string& loc, std::string& problem) {
    const std::string other = find(loc)->other;
    if (completeRecord(other)) return true;
    const std::optional<FileSystem::Bytes> good = completeRecord(loc);
    if (!good) return true;  // neither file holds a record: nothing to keep
    Log::warning("Repairing the save file " + *path(other) + " from " + *path(loc) + " before saving");
    return replace(other, *good, problem);
}

// The lookup is used unchecked, so `loc` must be a known code; write tests its own and the table
// supplies the other.
bool Ssystem::replace(const std::string& loc, const FileSystem::Bytes& bytes, std::string& problem) {
    const Location* location = find(loc);
    const std::string file = directory_ + location->fileName;
    if (!preferences_->setString(markerKey, location->marker)) {
        problem = "the save marker could not be stored in " + directory_ + "/" + Preferences::fileName;
        Log::error("Did not write save file " + file + " because " + problem);
        return false;
    }
    const FileResult result = files_->replaceFile(file, bytes);
    if (!result.ok()) {
        problem = file + ": " + result.error;
        Log::error("Cannot write save file " + problem);
        return false;
    }
    return true;
}

// Decodes the file to judge it, yet returns the bytes as read, so a repair copies them unchanged.
std::optional<FileSystem::Bytes> Ssystem::completeRecord(const std::string& loc) {
    FileSystem::Bytes bytes;
    if (!files_->read(*path(loc), bytes, Structure::maxFileBytes).ok()) return std::nullopt;
    Structure record;
    std::string error;
    if (!Structure::decode(bytes, record, error)) return std::nullopt;
    return bytes;
}

std::optional<Structure> Ssystem::LD(const std::string& loc, std::string* problem) {
    std::string why;
    bool missing = false;
    std::optional<Structure> record = read(loc, why, missing);
    if (missing) Log::info("No save file yet: " + why);  // before the first save there is none
    else if (!record) Log::warning("Save not loaded: " + why);
    // On success the text is empty, since decoding clears it.
    if (problem) *problem = why;
    return record;
}

std::optional<Structure> Ssystem::read(const std::string& loc, std::string& why, bool& missing) {
    const std::optional<std::string> file = path(loc);
    if (!file) {
        why = "unknown save location '" + loc + "'";
        return std::nullopt;
    }
    if (!files_) {
        why = "no data directory is set up";
        return std::nullopt;
    }
    FileSystem::Bytes bytes;
    const FileResult result = files_->read(*file, bytes, Structure::maxFileBytes);
    if (result.missing()) {
        missing = true;
        why = "there is no file " + *file;
        return std::nullopt;
    }
    if (!result.ok()) {
        why = "cannot read " + *file + ": " + result.error;
        return std::nullopt;
    }
    Structure record;
    if (!Structure::decode(bytes, record, why)) {
        why = *file + " is not a valid save: " + why;
        return std::nullopt;
    }
    return record;
}

}  // namespace tw
