// The top-down view fitted to a level's bounds: letterboxing, screen <-> world
// mapping and pointer picking at several window shapes.
#include "EngineFixture.h"

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/system/Screen.h"
#include "platform/physics/SphereCollider.h"

namespace tw::test {
namespace {

class Pickable : public Behaviour {
public:
    void OnPointerDown(const PointerEvent&) { note(gameObject().name() + " down"); }
};

// A 16 x 9 level whose corners are off the origin, so that an offset lost in
// the mapping shows.
constexpr Vec2 levelMin{2, -3};
constexpr Vec2 levelMax{18, 6};

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->boundsMin = levelMin;
        camera->boundsMax = levelMax;
    }
    Camera* camera;
};

void expectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

TEST_F(CameraTest, TheLevelFillsTheLargestCentredRectangleThatFits) {
    struct Case {
        int width, height;
        Rect viewport;
        float pixelsPerUnit;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}, 80},      // same shape: no bars
        {1920, 1080, {0, 0, 1920, 1080}, 120},
        {800, 600, {0, 75, 800, 450}, 50},       // taller: bars above and below
        {2560, 1080, {320, 0, 1920, 1080}, 120}, // wider: bars on the sides
        {720, 1280, {0, 437.5f, 720, 405}, 45},  // portrait
    };
    for (const Case& c : cases) {
        Screen::setSize(c.width, c.height);
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        const Rect view = camera->viewport();
        EXPECT_EQ(view, c.viewport) << at;
        EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), c.pixelsPerUnit) << at;
        EXPECT_EQ(camera->worldRect(), (Rect{2, -3, 16, 9})) << at;
        // x to the right, z up the screen: the level's lower-left corner is
        // the viewport's bottom-left, its upper-right the viewport's top-right.
        expectNear(camera->WorldToScreenPoint({levelMin.x, 0, levelMin.y}), {view.x, view.yMax()}, at + " min corner");
        expectNear(camera->WorldToScreenPoint({levelMax.x, 0, levelMax.y}), {view.xMax(), view.y}, at + " max corner");
        expectNear(camera->WorldToScreenPoint({10, 0, 1.5f}), {c.width / 2.0f, c.height / 2.0f}, at + " centre");
        const Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint({5.5f, 0, 4}));
        expectNear({back.x, back.z}, {5.5f, 4}, at + " round trip");
    }
}

TEST_F(CameraTest, BarsHoldNoWorldButTheUiStaysAnchoredToTheWindow) {
    Screen::setSize(800, 600);  // bars 75 px high above and below
    GameObject* inside = GameObject::Create("inside");
    inside->transform().setPosition({10, 0, 5.5f});  // 25 px under the top edge of the level
    GameObject* beyond = GameObject::Create("beyond");
    beyond->transform().setPosition({10, 0, 7});     // above the level, on the top bar
    for (GameObject* go : {inside, beyond}) {
        go->AddComponent<SphereCollider>()->setRadius(0.4f);
        go->AddComponent<Pickable>();
    }
    // A button in the window's top-right corner of a canvas laid out for 1280 x 720.
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>()->referenceResolution = {1280, 720};
    GameObject* menu = GameObject::Create("menu", &canvas->transform());
    auto* rt = menu->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->sizeDelta = {100, 100};
    menu->AddComponent<Image>();
    menu->AddComponent<Button>()->onClick.AddListener([] { note("menu clicked"); });
    engine.frame(0.02f);

    Input::tapWorld({10, 0, 5.5f});
    Input::tapWorld({10, 0, 7});
    Input::tap({790, 10});  // on the bar, where the corner button sits
    engine.frame(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"inside down", "menu clicked"}));
    EXPECT_FALSE(camera->viewportContains(Input::screenPointOf({10, 0, 7})));
    EXPECT_TRUE(camera->viewportContains(Input::screenPointOf({10, 0, 5.5f})));
}

TEST_F(CameraTest, WithoutUsableBoundsTheViewFillsTheScreenAroundTheCamera) {
    camera->setEnabled(false);
    camera->boundsMax = {levelMin.x, levelMax.y};  // no width
    camera->transform().setPosition({1, 0, 2});
    camera->setEnabled(true);
    EXPECT_TRUE(Log::contains("'camera': boundsMax must lie above boundsMin")) << "a rectangle with no area is a mistake";
    Log::clear();
    EXPECT_EQ(camera->viewport(), (Rect{0, 0, 1280, 720}));
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 72);  // orthographicSize 5: 10 units over 720 px
    expectNear(camera->WorldToScreenPoint({1, 0, 2}), {640, 360}, "centre");
}

}  // namespace
}  // namespace tw::test
