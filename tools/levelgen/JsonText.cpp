/*
 * Turns a JSON value into text by trying it on one line first and breaking it up only when that
 * line is too long. The choice is made again for each nested value, so a long array can still hold
 * short objects on single lines.
 */
#include "JsonText.h"

#include <cstdio>

namespace tw::levelgen {
namespace {

void indent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth), ' '); }

}  // namespace

std::string JsonText::format(const Json& value) {
    std::string out;
    write(out, value, 0);
    out += '\n';
    return out;
}

// Trailing zeros are cut after rounding: 1.5 prints as 1.5000 and ends as 1.5, while 3.0 also
// loses its point and ends as 3. A tiny negative such as -0.00001 rounds to -0 and is written as
// 0.
std::string JsonText::number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string JsonText::inlined(const Json& value) {
    if (value.is_number_float()) return number(value.get<double>());
    if (!value.is_object() && !value.is_array()) return value.dump();
    std::string out = value.is_array() ? "[" : "{";
    std::size_t i = 0;
    for (const auto& [key, item] : value.items()) {
        if (i++) out += ", ";
        if (value.is_object()) out += Json(key).dump() + ": ";
        out += inlined(item);
    }
    return out + (value.is_array() ? "]" : "}");
}

// Depth counts toward the limit because each level adds one space of indent.
void JsonText::write(std::string& out, const Json& value, int depth) {
    // A long text stays one line: only arrays and objects are broken up.
    if (const std::string line = inlined(value);
        !value.is_structured() || line.size() + static_cast<std::size_t>(depth) <= lineLimit) {
        out += line;
        return;
    }
    const bool array = value.is_array();
    out += array ? "[\n" : "{\n";
    std::size_t i = 0;
    for (const auto& [key, item] : value.items()) {
        indent(out, depth + 1);
        if (!array) out += Json(key).dump() + ": ";
        write(out, item, depth + 1);
        out += ++i < value.size() ? ",\n" : "\n";
    }
    indent(out, depth);
    out += array ? ']' : '}';
}

}  // namespace tw::levelgen
