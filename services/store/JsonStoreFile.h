#pragma once
// A small JSON document kept in a file of the data directory by a service
// (the local game-services state, the last remote configuration). Reading
// opens the file without following a link and only if it is a regular file,
// bounded in size; writing replaces the file atomically. Problems are logged
// naming the file.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tw {

class JsonStoreFile {
public:
    static constexpr std::size_t maxBytes = 1 << 20;

    explicit JsonStoreFile(std::filesystem::path path) : path_(std::move(path)) {}

    // The document, or none when the file is missing (silently) or cannot be
    // used (logged as a warning).
    std::optional<nlohmann::json> read() const;
    // Writes the document; a failure is logged and returns false.
    bool write(const nlohmann::json& document) const;

    const std::filesystem::path& path() const { return path_; }

private:
    std::optional<std::string> readBytes(std::string& problem) const;

    std::filesystem::path path_;
};

}  // namespace tw
