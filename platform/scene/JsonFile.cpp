/*
 * Reads a whole file into memory and parses it, turning open and parse failures into SceneError
 * with the file's name in front. It also names JSON kinds for the messages of other checks.
 */
#include "platform/scene/JsonFile.h"

#include "platform/scene/SceneError.h"

#include <fstream>
#include <sstream>

namespace tw {

nlohmann::json JsonFile::read(const std::filesystem::path& file, const std::string& displayName) {
    const std::string name = displayName.empty() ? file.string() : displayName;
    // Binary mode keeps the bytes unchanged, so positions in parser messages match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneError(name + ": cannot open file");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // An empty file arrives here as an empty string, which the parser rejects, so it is also
        // reported as invalid JSON.
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw SceneError(name + ": not valid JSON (" + e.what() + ")");
    }
}

std::string JsonFile::kindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "boolean";
        // The parser stores 3 as unsigned and -3 as signed; both are called integer, while 3.0 is
        // a number.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "integer";
        case nlohmann::json::value_t::number_float: return "number";
        case nlohmann::json::value_t::string: return "string";
        case nlohmann::json::value_t::array: return "array";
        case nlohmann::json::value_t::object: return "object";
        default: return "unknown value";
    }
}

}  // namespace tw
