#pragma once
// Small builders for the UI objects of generated scenes: a rectangle anchored
// at a point of its parent, an image, a text, a button calling behaviour
// methods, and a button with a centred caption.

#include "Json.h"

#include <string>
#include <utility>
#include <vector>

namespace tw::levelgen::ui {

struct Anchor {
    double x, y;  // 0..1 of the parent: (0, 0) bottom left, (1, 1) top right
};

// One method call of a button: object path, behaviour type, method, argument.
struct Call {
    std::string object, behaviour, method;
    Json arg = nullptr;
};

Json rect(Anchor anchor, std::pair<double, double> position, std::pair<double, double> size);
Json stretched();
Json image(const std::string& colour, const std::string& sprite = "", bool catches = true);
Json text(const std::string& value, int size, const std::string& colour = "#FFFFFF", bool bold = true);
Json button(const std::vector<Call>& calls);

// A named object with these behaviours and children; hidden when not shown.
Json object(const std::string& name, std::vector<Json> behaviours, std::vector<Json> children = {}, bool shown = true);
Json label(const std::string& name, const std::string& value, int size, Anchor anchor,
           std::pair<double, double> position, std::pair<double, double> size2);
Json captionButton(const std::string& name, const std::string& caption, Anchor anchor,
                   std::pair<double, double> position, std::pair<double, double> size,
                   const std::vector<Call>& calls, const std::string& colour = "#345C8C");

}  // namespace tw::levelgen::ui
