/*
 * Flattens the canvas trees into one back-to-front list and answers pointer and text queries from
 * such a list. build sorts the root canvases, then a depth-first walk adds each parent before its
 * children and carries the rectangle and group rules down. pick scans from the end, so what is
 * drawn last wins. The entries hold raw pointers, so a list must not be used after its objects are
 * gone.
 */
#include "platform/ui/UiLayout.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/system/ScreenState.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// Walks one root canvas; the scale stays that of the root, for canvases nested inside it too.
struct Walk {
    std::vector<UiElement>& out;
    float scale;
    float screenHeight;

    // inherited is passed by value, so a group's changes reach its subtree but not its siblings.
    void visit(GameObject& go, const Rect& parent, UiElement inherited) {
        if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
        if (const auto* g = go.GetComponent<CanvasGroup>(); g && g->enabled()) {
            // Resets before the group's own values apply: alpha 0.5 under a parent of 0.5 then
            // gives 0.5 instead of 0.25.
            if (g->ignoreParentGroups) inherited = {nullptr, nullptr, {}, 1, true, true};
            inherited.alpha *= g->alpha;
            inherited.interactable = inherited.interactable && g->interactable;
            inherited.blocksRaycasts = inherited.blocksRaycasts && g->blocksRaycasts;
        }
        Rect own = parent;
        // A canvas object adds no element and, like an object without a RectTransform, passes the
        // parent rectangle on to its children.
        if (auto* rt = go.GetComponent<RectTransform>(); rt && !go.GetComponent<Canvas>()) {
            own = rt->rectIn(parent);
            UiElement e = inherited;
            e.object = &go;
            e.rect = rt;
            // Flips y: on a screen 600 high at scale 2, a top edge at 100 lands at 600 - 200 =
            // 400.
            e.screenRect = {own.x * scale, screenHeight - own.yMax() * scale, own.width * scale, own.height * scale};
            out.push_back(e);
        }
        for (Transform* child : go.transform().children()) visit(child->gameObject(), own, inherited);
    }
};

bool nestedCanvas(const Canvas& c) {
    const Transform* up = c.transform().parent();
    return up && up->gameObject().GetComponentInParent<Canvas>() != nullptr;
}

}  // namespace

void UiLayout::build(std::vector<UiElement>& out) {
    out.clear();
    std::vector<Canvas*> roots;
    // Nested canvases are left out because the walk of their root reaches them; listing them here
    // would add their elements twice.
    for (Canvas* c : Engine::current().screen().canvases)
        if (c->isActiveAndEnabled() && !nestedCanvas(*c)) roots.push_back(c);
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        // The sequence breaks ties, so canvases of equal sortingOrder keep a definite order.
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->sequence() < b->sequence();
    });
    const float screenHeight = static_cast<float>(Engine::current().screen().height);
    for (Canvas* c : roots) {
        const Vec2 size = c->size();
        Walk walk{out, c->scaleFactor(), screenHeight};
        walk.visit(c->gameObject(), {0, 0, size.x, size.y}, UiElement{});
    }
}

// interactable is not consulted, so a disabled-looking control still covers what lies behind it.
bool UiLayout::catchesPointer(const UiElement& e) {
    if (!e.blocksRaycasts) return false;
    for (const auto& b : e.object->behaviours()) {
        if (!b->enabled()) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(b.get()); g && g->raycastTarget) return true;
        if (dynamic_cast<const Selectable*>(b.get())) return true;
    }
    return false;
}

std::vector<std::string> UiLayout::visibleTexts() {
    std::vector<UiElement> elements;
    build(elements);
    // Points into elements, which must not grow or shrink from here on.
    std::vector<std::pair<const UiElement*, const Text*>> shown;
    for (const UiElement& e : elements) {
        const auto* text = e.object->GetComponent<Text>();
        if (text && text->isActiveAndEnabled() && e.alpha > 0 && !text->text.empty()) shown.emplace_back(&e, text);
    }
    // Whole pixels, so texts on one line sort by their left edge.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        // Tops at 9.8 and 10.2 both round to 10 and are then ordered by x.
        const float ay = std::round(a.first->screenRect.y), by = std::round(b.first->screenRect.y);
        return ay != by ? ay < by : a.first->screenRect.x < b.first->screenRect.x;
    });
    std::vector<std::string> texts;
    for (const auto& entry : shown) texts.push_back(entry.second->text);
    return texts;
}

GameObject* UiLayout::pick(const std::vector<UiElement>& elements, Vec2 screen) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->screenRect.contains(screen) && catchesPointer(*it)) return it->object;
    return nullptr;
}

}  // namespace tw
