#pragma once
// Scene files keep their keys in the order written ("name" first, then
// "position", "behaviours", "children"), so the generator uses ordered JSON.

#include <nlohmann/json.hpp>

namespace tw::levelgen {

using Json = nlohmann::ordered_json;

}  // namespace tw::levelgen
