#pragma once
// Numbers as the HUD writes them.
#include <string>

namespace tw {

// The shortest decimal form that reads back as the same single-precision
// value: 2 -> "2", 1.5 -> "1.5", 0 -> "0".
std::string shortFloat(float value);

}  // namespace tw
