#pragma once
// The key-value preferences store: strings and integers kept across runs in
// one JSON file in the data directory. Every change is written through at
// once and atomically (temporary file, fsync, rename, fsync of the directory),
// so after a crash the file holds either the previous or the new values.

#include "platform/system/FileSystem.h"

#include <nlohmann/json.hpp>
#include <string>

namespace tw {

class Preferences {
public:
    // The file's name inside the data directory.
    static constexpr const char* fileName = "preferences.json";

    // Reads the store from `directory`; a missing file is an empty store, a
    // damaged one is logged (naming the file) and treated as empty.
    Preferences(FileSystem& files, const std::string& directory);

    bool hasKey(const std::string& key) const;
    // The stored value, or `fallback` when the key is absent or holds the other type.
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;

    // Store and write the file. On a write failure the error is logged with
    // the path and the system's text, the store keeps its previous value and
    // false is returned.
    bool setString(const std::string& key, const std::string& value);
    bool setInt(const std::string& key, int value);
    bool deleteKey(const std::string& key);
    // Removes every key (the window size and the save marker among them).
    bool deleteAll();

private:
    static constexpr std::size_t maxFileBytes = 1 << 20;

    void load();
    bool replace(nlohmann::json values);

    FileSystem& files_;
    std::string path_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace tw
