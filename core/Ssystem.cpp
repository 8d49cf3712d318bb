#include "core/Ssystem.h"

#include "platform/system/Log.h"

namespace tw {
namespace {

struct Location {
    const char* code;
    const char* fileName;
    const char* marker;  // the marker value set before this file is written
};

constexpr Location locations[] = {
    {Ssystem::primary, "/Android_dependencies.ada", "saving"},
    {Ssystem::backup, "/AndroidDependencies.bin", "bsaving"},
};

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
    return directory_ + location->fileName;
}

bool Ssystem::SV(const std::string& loc) {
    const Location* location = find(loc);
    if (!location) return false;
    if (!files_ || !preferences_) {
        Log::error("No data directory is set up; the game was not saved");
        return false;
    }
    const std::string file = directory_ + location->fileName;
    if (!preferences_->setString(markerKey, location->marker)) {
        Log::error("Did not write save file " + file + " because the save marker could not be stored");
        return false;
    }
    const FileResult result = files_->writeFile(file, Structure().encode());
    if (!result.ok()) {
        Log::error("Cannot write save file " + file + ": " + result.error);
        return false;
    }
    return true;
}

std::optional<Structure> Ssystem::LD(const std::string& loc, std::string* problem) {
    std::string why;
    std::optional<Structure> record = read(loc, why);
    if (!record) Log::warning("Save not loaded: " + why);
    if (problem) *problem = why;
    return record;
}

std::optional<Structure> Ssystem::read(const std::string& loc, std::string& why) {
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
    const FileResult result = files_->read(*file, bytes, maxFileBytes);
    if (result.missing()) {
        Log::error("Error");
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

bool Ssystem::saveLocally() { return SV(primary) && SV(backup); }

}  // namespace tw
