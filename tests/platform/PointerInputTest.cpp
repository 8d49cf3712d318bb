/*
 * Sends taps and moves to the engine and checks which object gets the pointer hooks or the click.
 * The fixture provides one camera and one canvas, and its helpers place UI by screen pixels and
 * world objects by ground position, so that a test can stack both under one point. Hooks and click
 * listeners write to a shared journal. A typical test builds its scene, runs a frame, sends input,
 * has it delivered by a frame or a flush, and compares the journal with the expected entries.
 */
#include "EngineFixture.h"

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/physics/SphereCollider.h"

namespace tw::test {
namespace {

// Notes the pointer hooks it receives, and whether the pointer was over UI.
class Tappable : public Behaviour {
public:
    // The first name is the object whose hook runs, the second the object hit. They differ when a
    // press comes up from a child, as in "tower down on part".
    void OnPointerDown(const PointerEvent& e) {
        note(gameObject().name() + " down on " + e.target->name() +
             (EventSystem::IsPointerOverGameObject() ? " over ui" : ""));
    }
    void OnPointerUp(const PointerEvent& e) {
        note(gameObject().name() + " up" + (e.isOver(gameObject()) ? " over it" : ""));
    }
    void OnPointerEnter(const PointerEvent&) { note(gameObject().name() + " enter"); }
    void OnPointerExit(const PointerEvent&) { note(gameObject().name() + " exit"); }
};

// A cover that steps aside (hides itself) when the pointer enters it.
class ShyCover : public Behaviour {
public:
    void OnPointerEnter(const PointerEvent&) { gameObject().SetActive(false); }
};

class PointerInput : public EngineTest {
protected:
    // The screen's 720 pixels show 10 units, so one unit is 72 pixels and the world origin lies at
    // the screen centre, (640, 360).
    PointerInput() {
        GameObject::Create("camera")->AddComponent<Camera>();  // 10 world units tall, centred on the origin
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
    }

    // A UI element: `size` pixels with its top-left corner at `topLeft` (screen, y down).
    GameObject* panel(const std::string& name, Vec2 topLeft, Vec2 size, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, &(parent ? parent : canvas)->transform());
        auto* rt = go->AddComponent<RectTransform>();
        // Anchor and pivot both sit in the top-left corner, so the offset runs from the parent's
        // corner to the element's. Anchored y grows upwards and screen y downwards, hence the
        // minus sign below: (600, 320) on the canvas becomes (600, -320).
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        const float parentTop = parent ? parent->GetComponent<RectTransform>()->screenRect().y : 0;
        const float parentLeft = parent ? parent->GetComponent<RectTransform>()->screenRect().x : 0;
        rt->anchoredPosition = {topLeft.x - parentLeft, -(topLeft.y - parentTop)};
        rt->sizeDelta = size;
        return go;
    }
    Button* button(const std::string& name, Vec2 topLeft, Vec2 size) {
        GameObject* go = panel(name, topLeft, size);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        // The name is captured by value, since the listener can outlive the caller's string.
        b->onClick.AddListener([name] { note(name + " clicked"); });
        return b;
    }
    // A tappable world object (sphere collider) at a ground point.
    GameObject* thing(const std::string& name, Vec3 at, float radius = 0.5f) {
        GameObject* go = GameObject::Create(name);
        go->transform().setPosition(at);
        go->AddComponent<SphereCollider>()->setRadius(radius);
        go->AddComponent<Tappable>();
        return go;
    }
    void tap(Vec2 at) {
        Input::tap(at);
        engine.frame(0.02f);
    }

    GameObject* canvas;
};

TEST_F(PointerInput, TheUiIsPickedBeforeTheWorld) {
    thing("ant", {0, 0, 0});
    button("pause", {600, 320}, {80, 80});  // covers the ant at the screen centre
    engine.frame(0.02f);
    tap({640, 360});
    EXPECT_EQ(journal(), std::vector<std::string>{"pause clicked"});
    journal().clear();
    // Three units are 216 pixels, so x is 640 + 216 = 856, well clear of the button's right edge
    // at 680.
    const Vec2 beside = Input::screenPointOf({3, 0, 0});
    thing("other", {3, 0, 0});
    engine.frame(0.02f);
    tap(beside);
    EXPECT_EQ(notes("other"), (std::vector<std::string>{"other enter", "other down on other", "other up over it"}));
}

// The move before a press and a release hovers what lies there; a hook run
// by that hover can change it, and the press then goes to what lies there after.
TEST_F(PointerInput, APressGoesToWhatLiesUnderThePointerAfterTheHoverHooks) {
    button("buy", {600, 320}, {80, 80});
    // Made after the button with the same rectangle, so it lies on top until its enter hook hides
    // it.
    GameObject* cover = panel("cover", {600, 320}, {80, 80});
    cover->AddComponent<Image>();
    cover->AddComponent<ShyCover>();
    engine.frame(0.02f);
    tap({640, 360});
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(journal(), std::vector<std::string>{"buy clicked"});
}

TEST_F(PointerInput, IsPointerOverGameObjectTellsUiFromWorld) {
    button("panel", {0, 0}, {200, 100});
    engine.frame(0.02f);
    Input::pointerMove({100, 50});
    Input::flush();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::pointerMove({640, 360});
    Input::flush();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

// The collider is on the child, the hooks are on the parent. The child stays the target while the
// parent's hook runs, and isOver holds for the parent when the pointer is over the child.
TEST_F(PointerInput, PressesBubbleUpToTheNearestObjectWithAHook) {
    GameObject* tower = GameObject::Create("tower");
    tower->AddComponent<Tappable>();
    GameObject* part = GameObject::Create("part", &tower->transform());
    part->AddComponent<SphereCollider>();
    engine.frame(0.02f);
    tap({640, 360});
    EXPECT_EQ(notes("tower"), (std::vector<std::string>{"tower enter", "tower down on part", "tower up over it"}));
}

TEST_F(PointerInput, ReleaseGoesToThePressedObjectButClicksOnlyWhereItWasPressed) {
    thing("ant", {0, 0, 0});
    button("sell", {0, 0}, {100, 100});
    engine.frame(0.02f);
    Input::pointerDown({640, 360});
    // The move to the release point comes first, so the ant gets its exit before its up, and that
    // up lacks "over it".
    Input::pointerUp({50, 50});  // released over the button
    engine.frame(0.02f);
    EXPECT_EQ(notes("ant"), (std::vector<std::string>{"ant enter", "ant down on ant", "ant exit", "ant up"}));
    EXPECT_TRUE(notes("sell").empty());
}

TEST_F(PointerInput, TheTopmostObjectUnderThePointerIsPicked) {
    thing("low", {0, 0, 0}, 1)->transform().setPosition({0, 0, 0});
    // Both spheres share x and z and so cover the same pixels; the one with the greater y wins.
    thing("high", {0, 2, 0}, 1);
    engine.frame(0.02f);
    tap({640, 360});
    EXPECT_EQ(count("high down on high"), 1);
    EXPECT_TRUE(notes("low").empty());
}

TEST_F(PointerInput, NonInteractableControlsBlockTheWorldWithoutClicking) {
    thing("ant", {0, 0, 0});
    Button* b = button("upgrade", {600, 320}, {80, 80});
    b->interactable = false;
    engine.frame(0.02f);
    tap({640, 360});
    EXPECT_TRUE(journal().empty());
    b->interactable = true;
    // The button's own flag is on again, so only the group can hold back the click. The group
    // fills the screen from (0, 0), so the button's offset from the top-left corner is the same
    // under either parent.
    GameObject* group = panel("group", {0, 0}, {1280, 720});
    b->transform().SetParent(&group->transform());
    group->AddComponent<CanvasGroup>()->interactable = false;
    tap({640, 360});
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(b->IsInteractable());
}

TEST_F(PointerInput, AGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    thing("ant", {0, 0, 0});
    GameObject* overlay = panel("overlay", {0, 0}, {1280, 720});
    overlay->AddComponent<Image>();
    auto* group = overlay->AddComponent<CanvasGroup>();
    // The overlay still covers the tap point, but with this off picking passes over it and the
    // press reaches the ant.
    group->blocksRaycasts = false;
    group->alpha = 0.5f;
    engine.frame(0.02f);
    tap({640, 360});
    EXPECT_EQ(count("ant down on ant"), 1);
}

TEST_F(PointerInput, LaterSiblingsAndHigherCanvasesAreOnTop) {
    button("first", {0, 0}, {100, 100});
    button("second", {0, 0}, {100, 100});
    engine.frame(0.02f);
    tap({50, 50});
    EXPECT_EQ(journal(), std::vector<std::string>{"second clicked"});

    GameObject* popup = GameObject::Create("popup");
    popup->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* ok = panel("ok", {0, 0}, {100, 100}, nullptr);
    ok->transform().SetParent(&popup->transform());
    ok->AddComponent<Button>()->onClick.AddListener([] { note("ok clicked"); });
    // Order 5 beats 1, so the popup's button is picked although "second" covers the same pixels.
    canvas->GetComponent<Canvas>()->sortingOrder = 1;
    journal().clear();
    tap({50, 50});
    EXPECT_EQ(journal(), std::vector<std::string>{"ok clicked"});
}

TEST_F(PointerInput, TheCameraMapsScreenAndGroundBothWays) {
    Camera* cam = Camera::main();
    cam->transform().setPosition({10, 20, -5});
    const Rect shown = cam->worldRect();
    EXPECT_NEAR(shown.height, 10, 1e-4f);
    EXPECT_NEAR(shown.width, 10 * 1280.0f / 720.0f, 1e-4f);
    const Vec3 topLeft = cam->ScreenToWorldPoint({0, 0});
    EXPECT_NEAR(topLeft.x, shown.x, 1e-4f);
    EXPECT_NEAR(topLeft.z, shown.yMax(), 1e-4f);  // z runs up the screen
    // Two units right of the camera and one up the screen gives (640 + 144, 360 - 72) = (784,
    // 288), which has to map back to the same ground point.
    const Vec2 back = cam->WorldToScreenPoint({12, 0, -4});
    const Vec3 ground = cam->ScreenToWorldPoint(back);
    EXPECT_NEAR(ground.x, 12, 1e-4f);
    EXPECT_NEAR(ground.z, -4, 1e-4f);
    EXPECT_NEAR(cam->pixelsPerUnit(), 72, 1e-4f);
}

TEST_F(PointerInput, EnterAndExitFollowTheHoveredObject) {
    thing("a", {-3, 0, 0});
    thing("b", {3, 0, 0});
    engine.frame(0.02f);
    Input::pointerMove(Input::screenPointOf({-3, 0, 0}));
    Input::pointerMove(Input::screenPointOf({3, 0, 0}));
    // The three moves share one frame, yet each is hovered in turn. This last one hits neither
    // sphere, as a radius of 0.5 reaches only 36 pixels.
    Input::pointerMove({640, 360});
    engine.frame(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a enter", "a exit", "b enter", "b exit"}));
}

}  // namespace
}  // namespace tw::test
