// The shipped scenes' UI at every window size from 800x600 to 3840x2160 and
// ultra-wide: every widget (a text or a control) lies inside the window, and
// no two widgets overlap unless one of them belongs to a panel shown over the
// others (a lock badge lies over the control it locks). The panels (the layers the scene hides at its start or switches as
// pop-ups: the tower panel, the end-of-level panel, the menu's windows) are
// opened one at a time and checked inside themselves the same way. The build
// preview's card, drawn beside a hovered spot, lies inside the world's view,
// beside the spot and clear of the widgets on screen.
#include "GameRun.h"

#include "menus/PanelSwitch.h"
#include "platform/object/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectBoard.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "towers/nodes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

namespace tw {
namespace {

namespace fs = std::filesystem;

struct WindowSize {
    int width, height;
};

const WindowSize sizes[] = {{800, 600},   {1024, 640},  {900, 600},   {1280, 720},
                            {1920, 1080}, {2560, 1080}, {3440, 1440}, {3840, 2160}};

std::string pathOf(const GameObject& o) {
    std::string path = o.name();
    for (const Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

bool isWidget(const UiElement& e) {
    const GameObject& o = *e.object;
    const Text* text = o.GetComponent<Text>();
    return (text && text->enabled()) || o.GetComponent<Selectable>() || o.GetComponent<Slider>();
}

// The child of the canvas that holds `o` (its layer: the HUD, the palette, a panel).
const GameObject* layerOf(const GameObject& o) {
    const GameObject* layer = &o;
    while (layer->transform().parent() && layer->transform().parent()->parent()) layer = &layer->transform().parent()->gameObject();
    return layer;
}

bool isAncestor(const GameObject& a, const GameObject& b) {
    for (const Transform* t = b.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &a) return true;
    return false;
}

// A lock badge lies over its control by design: the control's parts may be under it.
const GameObject* lockOf(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (t->gameObject().name() == "Lock") return &t->gameObject();
    return nullptr;
}

bool underLock(const GameObject& a, const GameObject& b) {
    const GameObject* lock = lockOf(a);
    return lock && lock->transform().parent() && isAncestor(lock->transform().parent()->gameObject(), b);
}

bool overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0.5f && h > 0.5f;
}

// Faults of the widgets on screen; with `only` set, just pairs inside that layer.
std::string faults(const WindowSize& size, const GameObject* only) {
    std::vector<UiElement> elements;
    UiLayout::build(elements);
    std::vector<const UiElement*> widgets;
    for (const UiElement& e : elements)
        if (isWidget(e) && e.screenRect.width > 0 && e.screenRect.height > 0 && (!only || layerOf(*e.object) == only))
            widgets.push_back(&e);
    std::ostringstream out;
    for (const UiElement* e : widgets) {
        const Rect& r = e->screenRect;
        if (r.x < -0.5f || r.y < -0.5f || r.x + r.width > size.width + 0.5f || r.y + r.height > size.height + 0.5f)
            out << "\n  " << pathOf(*e->object) << " lies outside the window";
    }
    for (std::size_t i = 0; i < widgets.size(); ++i)
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const GameObject& a = *widgets[i]->object;
            const GameObject& b = *widgets[j]->object;
            if (isAncestor(a, b) || isAncestor(b, a) || underLock(a, b) || underLock(b, a)) continue;
            if (overlap(widgets[i]->screenRect, widgets[j]->screenRect))
                out << "\n  " << pathOf(a) << " overlaps " << pathOf(b);
        }
    return out.str();
}

// Faults of the preview card of every spot: outside the view, over its spot or
// over what the UI draws (a place clear of it exists for every spot).
std::string cardFaults() {
    if (!Camera::main()) return "";
    const std::vector<Rect> drawn = EffectBoard::drawnUi();
    const Camera& camera = *Camera::main();
    const Rect view = camera.viewport();
    const float spotHalf = 0.5f * camera.pixelsPerUnit();
    std::ostringstream out;
    for (const GameObject* o : Engine::current().objects()) {
        const nodes* spot = o->isPrototype() ? nullptr : o->GetComponent<nodes>();
        if (!spot) continue;
        const Vec2 at = camera.WorldToScreenPoint(spot->transform().position());
        const Rect card = EffectBoard::previewCard(view, at, 0.6f * camera.pixelsPerUnit(), drawn);
        if (card.x < view.x - 0.5f || card.y < view.y - 0.5f || card.xMax() > view.xMax() + 0.5f ||
            card.yMax() > view.yMax() + 0.5f)
            out << "\n  the card of " << o->name() << " leaves the view";
        if (overlap(card, {at.x - spotHalf, at.y - spotHalf, 2 * spotHalf, 2 * spotHalf}))
            out << "\n  the card of " << o->name() << " covers its spot";
        for (const Rect& r : drawn)
            if (overlap(card, r))
                out << "\n  the card of " << o->name() << " overlaps the UI at " << r.x << "," << r.y;
    }
    return out.str();
}

class UiLayoutRules : public ::testing::TestWithParam<const char*> {};

TEST_P(UiLayoutRules, WidgetsFitTheWindowAndNeverOverlapOutsidePanels) {
    const fs::path data = fs::temp_directory_path() / ("tartwall-layout-" + std::to_string(::getpid()) + GetParam());
    fs::remove_all(data);
    {
        GameRun run(data);
        run.start(GetParam());
        run.frames(3);
        GameObject& canvas = GameRun::find("Canvas");
        std::vector<GameObject*> panels;
        for (const GameObject* o : Engine::current().objects())
            if (const PanelSwitch* popups = o->GetComponent<PanelSwitch>())
                for (const Ref<GameObject>& panel : popups->panels)
                    if (panel && layerOf(*panel) == panel.get()) panels.push_back(panel.get());
        for (Transform* child : canvas.transform().children())
            if (!child->gameObject().activeSelf()) panels.push_back(&child->gameObject());
        for (GameObject* panel : panels) panel->SetActive(false);
        for (const WindowSize& size : sizes) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
            Screen::setSize(size.width, size.height);
            EXPECT_EQ(faults(size, nullptr), "");
            EXPECT_EQ(cardFaults(), "");
            for (GameObject* panel : panels) {
                panel->SetActive(true);
                EXPECT_EQ(faults(size, panel), "") << panel->name();
                panel->SetActive(false);
            }
        }
    }
    fs::remove_all(data);
}


INSTANTIATE_TEST_SUITE_P(Shipped, UiLayoutRules, ::testing::Values("main_1", "jan_22_5", "oct_21_1", "multi_1", "gambit_1"));

}  // namespace
}  // namespace tw
