#pragma once
// Reading the program's JSON data files (scenes, templates, build list) with
// errors that name the file.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace tw {

class JsonFile {
public:
    // Parses the whole file; throws SceneError "FILE: ..." when it is missing
    // or not valid JSON (with the parser's position). FILE is `displayName`
    // when given, else the path.
    static nlohmann::json read(const std::filesystem::path& file, const std::string& displayName = {});
    // The JSON kind as used in error messages: "number", "string", "array", ...
    static std::string kindOf(const nlohmann::json& value);
};

}  // namespace tw
