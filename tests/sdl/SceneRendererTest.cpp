#include "platform/sdl/SceneRenderer.h"

#include <gtest/gtest.h>

#include "SoftwareCanvas.h"
#include "TestScene.h"
#include "platform/engine/Engine.h"
#include "platform/render/Light.h"
#include "platform/system/Application.h"
#include "platform/system/Screen.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace tw::sdl {
namespace {

// 200 x 200 pixels showing 10 x 10 world units: 20 pixels per unit.
class RendererTest : public ::testing::Test {
protected:
    Engine engine;
    SoftwareCanvas canvas{200, 200};
    SpriteImages images{canvas.renderer(), TW_ASSET_DIR "/sprites"};
    SpriteDrawer sprites{canvas.painter(), images};
    SceneRenderer scene{canvas.painter(), sprites};
    UiRenderer ui{canvas.painter(), sprites};

    RendererTest() { Screen::setSize(200, 200); }

    Renderer* square(Vec3 at, Color colour, int order) {
        auto* r = test::addWorldObject("Square", at, "")->GetComponent<Renderer>();
        r->shape = RenderShape::Rect;
        r->size = {4, 4};
        r->color = colour;
        r->sortingOrder = order;
        return r;
    }
    void draw() {
        engine.frame(0.02f);
        scene.draw(engine);
        ui.draw();
    }
};

TEST_F(RendererTest, HigherSortingOrderDrawsOnTopWhateverTheCreationOrder) {
    test::addCamera();
    square({0, 0, 0}, Color::red(), 5);
    square({1, 0, 0}, Color::blue(), 1);  // created later, drawn below
    draw();
    Pixel overlap = canvas.at(110, 100);
    EXPECT_EQ(overlap.r, 255);
    EXPECT_EQ(overlap.b, 0);
    EXPECT_EQ(canvas.at(150, 100).b, 255);  // the blue square's own part
}

TEST_F(RendererTest, HiddenRenderersAreNotDrawn) {
    test::addCamera();
    square({-3, 0, 0}, Color::red(), 0)->setEnabled(false);
    square({3, 0, 0}, Color::red(), 0)->gameObject().SetActive(false);
    draw();
    EXPECT_EQ(canvas.at(40, 100).r, canvas.at(5, 5).r);
    EXPECT_EQ(canvas.at(160, 100).r, canvas.at(5, 5).r);
}

// Low and Medium quality leave the lights' glows out; High and Ultra draw them.
TEST_F(RendererTest, LightGlowsNeedHighQuality) {
    test::addCamera();
    auto* light = GameObject::Create("Lamp")->AddComponent<Light>();
    light->color = Color::red();
    light->intensity = 2;
    light->range = 3;
    const Pixel background = [&] {
        light->setEnabled(false);
        draw();
        return canvas.at(110, 100);
    }();
    light->setEnabled(true);
    for (const auto& [quality, glows] : {std::pair{0, false}, {1, false}, {2, true}, {3, true}}) {
        Application::SetQualityLevel(quality);
        draw();
        const Pixel near = canvas.at(110, 100);
        EXPECT_EQ(near.r != background.r || near.g != background.g, glows) << "quality " << quality;
    }
}

TEST_F(RendererTest, WorldZRunsUpTheScreen) {
    test::addCamera();
    square({0, 0, 3}, Color::green(), 0);  // 3 units up: 60 pixels above the centre
    draw();
    EXPECT_EQ(canvas.at(100, 40).g, 255);
    EXPECT_NE(canvas.at(100, 160).g, 255);
}

// A level twice as wide as tall in a square window: bars above and below,
// and objects past the level's edge are cut off at the bar.
TEST_F(RendererTest, BoundsAreLetterboxedAndTheWorldIsClippedToThem) {
    Camera* camera = test::addCamera();
    camera->boundsMin = {-10, -5};
    camera->boundsMax = {10, 5};
    camera->backgroundColor = Color::white();
    camera->letterboxColor = Color::black();
    square({10, 0, 5}, Color::red(), 0);  // on the top-right corner: a quarter shows
    draw();
    EXPECT_EQ(canvas.at(100, 20).r, 0) << "top bar";
    EXPECT_EQ(canvas.at(100, 180).r, 0) << "bottom bar";
    EXPECT_EQ(canvas.at(100, 100).g, 255) << "ground";
    EXPECT_EQ(canvas.at(195, 55).r, 255);
    EXPECT_EQ(canvas.at(195, 55).g, 0) << "the square inside the level";
    EXPECT_EQ(canvas.at(195, 45).r, 0) << "the square's part over the bar";
}

TEST_F(RendererTest, CanvasGroupFadesAndFillAmountCrops) {
    GameObject* root = test::addCanvas();
    GameObject* bar = test::addWidget(root, "Bar", {100, 100}, {100, 40});
    bar->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* image = bar->AddComponent<Image>();
    image->color = Color::white();
    image->type = ImageType::Filled;
    image->setFillAmount(0.5f);
    draw();
    Pixel left = canvas.at(70, 100);  // inside the filled half
    EXPECT_NEAR(left.r, (255 + 0x20) / 2, 3);  // white at half alpha over the empty screen
    EXPECT_EQ(canvas.at(130, 100).r, 0x20);    // the empty half shows nothing
}

}  // namespace
}  // namespace tw::sdl
