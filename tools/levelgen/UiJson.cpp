/*
 * Builds scene JSON from the bottom up. The small builders each return one behaviour as a type
 * with its fields, object() gathers behaviours and children under a name, and label and
 * captionButton combine these into ready objects. No state is kept between calls.
 */
#include "UiJson.h"

namespace tw::levelgen::ui {

// One anchor serves as both anchor corners and as the pivot, so the size stays fixed and the
// position runs from that point of the parent to the same point of the rectangle: anchor (1, 1)
// with position (-10, -10) leaves a gap of 10 at the top and right.
Json rect(Anchor anchor, std::pair<double, double> position, std::pair<double, double> size) {
    return {{"type", "RectTransform"},
            {"fields",
             {{"anchorMin", {anchor.x, anchor.y}},
              {"anchorMax", {anchor.x, anchor.y}},
              {"pivot", {anchor.x, anchor.y}},
              {"anchoredPosition", {position.first, position.second}},
              {"sizeDelta", {size.first, size.second}}}}};
}

// Anchors in opposite corners with a zero sizeDelta make the rectangle follow its parent's size.
Json stretched() {
    return {{"type", "RectTransform"},
            {"fields",
             {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 0.5}}, {"anchoredPosition", {0, 0}},
              {"sizeDelta", {0, 0}}}}};
}

Json image(const std::string& colour, const std::string& sprite, bool catches) {
    return {{"type", "Image"}, {"fields", {{"sprite", sprite}, {"color", colour}, {"raycastTarget", catches}}}};
}

// Text is no raycast target, so a caption does not take the clicks meant for the button under it.
Json text(const std::string& value, int size, const std::string& colour, bool bold) {
    return {{"type", "Text"},
            {"fields",
             {{"text", value},
              {"fontSize", size},
              {"bold", bold},
              {"alignment", "MiddleCenter"},
              {"color", colour},
              {"raycastTarget", false}}}};
}

Json button(const std::vector<Call>& calls) {
    Json list = Json::array();
    for (const Call& c : calls) {
        Json call = {{"object", c.object}, {"behaviour", c.behaviour}, {"method", c.method}};
        // A call without an argument gets no "arg" key at all, rather than a null one.
        if (!c.arg.is_null()) call["arg"] = c.arg;
        list.push_back(call);
    }
    return {{"type", "Button"}, {"fields", Json::object()}, {"events", {{"onClick", list}}}};
}

// The lists are taken as vectors: a braced list of one element would make
// some compilers build that element instead of an array.
Json object(const std::string& name, std::vector<Json> behaviours, std::vector<Json> children, bool shown) {
    Json o = {{"name", name}};
    if (!shown) o["active"] = false;
    o["behaviours"] = Json(std::move(behaviours));
    if (!children.empty()) o["children"] = Json(std::move(children));
    return o;
}

Json label(const std::string& name, const std::string& value, int size, Anchor anchor,
           std::pair<double, double> position, std::pair<double, double> size2) {
    return object(name, {rect(anchor, position, size2), text(value, size)});
}

Json captionButton(const std::string& name, const std::string& caption, Anchor anchor,
                   std::pair<double, double> position, std::pair<double, double> size,
                   const std::vector<Call>& calls, const std::string& colour) {
    return object(name, {rect(anchor, position, size), image(colour), button(calls)},
                  {object("Label", {stretched(), text(caption, 20)})});
}

}  // namespace tw::levelgen::ui
