#pragma once
// Writes generated scene and template files in the layout of the hand-written
// ones (one key per line, indented by one space), except that any object or
// array that fits on a line of lineLimit characters is written on one line,
// and numbers are rounded to four decimals, so the files stay short and diff
// well.

#include "Json.h"

#include <string>

namespace tw::levelgen {

class JsonText {
public:
    static constexpr std::size_t lineLimit = 160;
    static std::string format(const Json& value);

private:
    static void write(std::string& out, const Json& value, int depth);
    static std::string inlined(const Json& value);
    static std::string number(double value);
};

}  // namespace tw::levelgen
