/*
 * Loads a JSON object into memory once, at construction, and answers the getters from that copy.
 * Each change is made on a copy of the values and handed to replace, which writes the whole file
 * and adopts the copy only if the write succeeded, so memory never runs ahead of the disk.
 */
#include "platform/system/Preferences.h"

#include "platform/system/Log.h"

#include <cstdint>

namespace tw {

Preferences::Preferences(FileSystem& files, const std::string& directory)
    : files_(files), path_(directory + "/" + fileName) {
    load();
}

void Preferences::load() {
    FileSystem::Bytes bytes;
    const FileResult result = files_.read(path_, bytes, maxFileBytes);
    if (result.missing()) return;
    if (!result.ok()) {
        Log::warning("Cannot read preferences file " + path_ + ": " + result.error + "; using no preferences");
        return;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which is not an object,
    // so broken text and valid JSON of another kind both end in the branch below.
    nlohmann::json parsed = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!parsed.is_object()) {
        Log::warning("Preferences file " + path_ + " is damaged (not a JSON object); using no preferences");
        return;
    }
    values_ = std::move(parsed);
}

bool Preferences::hasKey(const std::string& key) const { return values_.contains(key); }

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->is_string() ? found->get<std::string>() : fallback;
}

int Preferences::getInt(const std::string& key, int fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !found->is_number_integer()) return fallback;
    const auto value = found->get<std::int64_t>();
    // The file may hold an integer wider than int; 3000000000, for example, gives the fallback
    // instead of a wrapped number.
    return value >= INT32_MIN && value <= INT32_MAX ? int(value) : fallback;
}

bool Preferences::setString(const std::string& key, const std::string& value) {
    nlohmann::json values = values_;
    values[key] = value;
    return replace(std::move(values));
}

bool Preferences::setInt(const std::string& key, int value) {
    nlohmann::json values = values_;
    values[key] = value;
    return replace(std::move(values));
}

bool Preferences::deleteKey(const std::string& key) {
    // Deleting an absent key succeeds without touching the file.
    if (!hasKey(key)) return true;
    nlohmann::json values = values_;
    values.erase(key);
    return replace(std::move(values));
}

bool Preferences::deleteAll() {
    if (values_.empty()) return true;
    return replace(nlohmann::json::object());
}

bool Preferences::replace(nlohmann::json values) {
    // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
    // would throw here.
    const std::string text = values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    const FileResult result = files_.replaceFile(path_, {data, text.size()});
    if (!result.ok()) {
        Log::error("Cannot write preferences file " + path_ + ": " + result.error);
        return false;
    }
    values_ = std::move(values);
    return true;
}

}  // namespace tw
