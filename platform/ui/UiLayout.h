#pragma once
// The UI as drawn: every element (object with a RectTransform) of the enabled
// canvases in drawing order, back to front, with its screen rectangle and the
// alpha and interaction rules of the canvas groups above it. The window
// backend draws from this list; pointer picking walks it front to back.

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

#include <string>
#include <vector>

namespace tw {

class GameObject;
class RectTransform;

struct UiElement {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    Rect screenRect;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class UiLayout {
public:
    // Fills `out` (cleared first) in drawing order.
    static void build(std::vector<UiElement>& out);
    // The frontmost element under `screen` that catches the pointer (it has
    // an enabled Graphic with raycastTarget or an enabled control, and its
    // canvas groups block raycasts), or nullptr.
    static GameObject* pick(const std::vector<UiElement>& elements, Vec2 screen);
    static bool catchesPointer(const UiElement& element);
    // The text of every active, enabled and visible (alpha above 0) non-empty
    // text widget on screen, top to bottom and, on one line, left to right.
    static std::vector<std::string> visibleTexts();
};

}  // namespace tw
