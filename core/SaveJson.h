#pragma once
// The save record as a JSON object keyed by member name, in record order:
// numbers for Int32 members, true/false for Boolean members, a string or
// null for string members.

#include "core/NrbfObject.h"

#include <nlohmann/json.hpp>
#include <string>

namespace tw {

class SaveJson {
public:
    static nlohmann::ordered_json toJson(const NrbfObject& object);
    // Members of `json` as record members (class name and library left
    // empty); a value that is none of the three kinds, or an integer outside
    // the Int32 range, is an error naming the member.
    static bool toObject(const nlohmann::ordered_json& json, NrbfObject& object, std::string& error);
};

}  // namespace tw
