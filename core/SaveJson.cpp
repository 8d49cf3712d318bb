/*
 * Converts between a record's members and a JSON object with one key per member, keeping their
 * order both ways. Class and library names are not part of the JSON, so a caller of toObject sets
 * them itself.
 */
#include "core/SaveJson.h"

#include <cstdint>
#include <limits>

namespace tw {
namespace {

nlohmann::ordered_json toJsonValue(const NrbfValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    const NrbfString& text = std::get<NrbfString>(value);
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

// Expects an integer. The unsigned case comes first because a value above 2^63 - 1 would not
// survive the conversion to a signed 64-bit number. 2147483647 fits, 2147483648 does not.
bool fitsInt32(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max());
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

// A number written with a fraction or exponent is stored as floating point, so 3.0 is refused
// although it is whole. On false, value is left unchanged.
bool toValue(const nlohmann::ordered_json& json, NrbfValue& value) {
    if (json.is_boolean()) value = json.get<bool>();
    else if (json.is_null()) value = NrbfString();
    else if (json.is_string()) value = NrbfString(json.get<std::string>());
    else if (json.is_number_integer() && fitsInt32(json)) value = std::int32_t(json.get<std::int64_t>());
    else return false;
    return true;
}

}  // namespace

nlohmann::ordered_json SaveJson::toJson(const NrbfObject& object) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // Assigning by name would merge members that share one; objects from NrbfReader have distinct
    // names.
    for (const NrbfMember& member : object.members) json[member.name] = toJsonValue(member.value);
    return json;
}

bool SaveJson::toObject(const nlohmann::ordered_json& json, NrbfObject& object, std::string& error) {
    if (!json.is_object()) {
        error = "the save must be a JSON object of member names and values";
        return false;
    }
    // Members from earlier use are dropped, while the class and library names stay. After a
    // failure the members before the refused one remain in the object.
    object.members.clear();
    for (const auto& [name, jsonValue] : json.items()) {
        NrbfValue value;
        if (!toValue(jsonValue, value)) {
            error = "member '" + name + "' is " +
                    (jsonValue.is_number() ? "the number " + jsonValue.dump() + ", not a whole number in the Int32 range"
                                           : std::string("an ") + jsonValue.type_name() +
                                                 ", not a number, true/false, string or null");
            return false;
        }
        object.members.push_back({name, std::move(value)});
    }
    return true;
}

}  // namespace tw

