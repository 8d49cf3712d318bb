/*
 * Turns JSON arrays and colour strings into the math types, for the readMath calls that
 * FieldReader::read falls back to. The readMath overloads pass a local float buffer to readFloats,
 * which checks shape and element kinds, and assign the field only after that succeeds. Failures
 * leave through FieldReadContext::fail, defined at the end, which throws.
 */
#include "platform/fields/FieldReader.h"

#include "platform/scene/SceneError.h"

#include <cstdlib>

namespace tw {
namespace {

bool parseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1 and stays so for the seven-character form: "#FF8000" gives 1, 128/255
    // (about 0.502), 0 and alpha 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        char* end = nullptr;
        const std::string pair = text.substr(i, 2);
        const long v = std::strtol(pair.c_str(), &end, 16);
        // strtol stops at the first character it cannot use, so "1G" ends one short and the colour
        // is refused with `out` untouched.
        if (end != pair.c_str() + 2) return false;
        channels[c] = static_cast<float>(v) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace

// Accepts from count - optional to count numbers and writes only those present, so a caller with
// optional entries must fill `out` with defaults first.
void FieldReader::readFloats(const nlohmann::json& json, float* out, std::size_t count, std::size_t optional,
                             const std::string& path, std::string_view what) const {
    if (!json.is_array() || json.size() < count - optional || json.size() > count) expected(path, what, json);
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_number()) expected(path + "[" + std::to_string(i) + "]", "number", json[i]);
        out[i] = json[i].get<float>();
    }
}

void FieldReader::readMath(const nlohmann::json& json, Vec2& value, const std::string& path) const {
    float v[2];
    readFloats(json, v, 2, 0, path, "[x, y]");
    value = Vec2(v[0], v[1]);
}

void FieldReader::readMath(const nlohmann::json& json, Vec3& value, const std::string& path) const {
    float v[3];
    readFloats(json, v, 3, 0, path, "[x, y, z]");
    value = Vec3(v[0], v[1], v[2]);
}

void FieldReader::readMath(const nlohmann::json& json, Quaternion& value, const std::string& path) const {
    float v[3];
    readFloats(json, v, 3, 0, path, "Euler angles [x, y, z] in degrees");
    // The file holds three angles, not the four quaternion components.
    value = Quaternion::Euler(v[0], v[1], v[2]);
}

void FieldReader::readMath(const nlohmann::json& json, Color& value, const std::string& path) const {
    if (json.is_string()) {
        if (!parseHexColor(json.get<std::string>(), value))
            context_.fail(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got '" + json.get<std::string>() + "'");
        return;
    }
    // One optional entry: [1, 0, 0] leaves the preset alpha of 1.
    float v[4] = {1, 1, 1, 1};
    readFloats(json, v, 4, 1, path, "colour [r, g, b] or [r, g, b, a]");
    value = Color(v[0], v[1], v[2], v[3]);
}

}  // namespace tw

namespace tw {

void FieldReadContext::fail(const std::string& field, const std::string& message) const {
    throw SceneError(describe(field) + ": " + message);
}

}  // namespace tw
