/*
 * Runs runWindowed with a hidden 1280x720 window and judges it by its return code, its error
 * stream, the frames it ran and the screenshot it saved. The fixture prepares a three-frame run
 * that writes frame.png into a temporary directory. The tests adjust those settings, build what
 * scene they need in code and then start the loop.
 */
#include "platform/sdl/WindowedRun.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "TestScene.h"
#include "platform/system/Application.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Text.h"

namespace tw::sdl {
namespace {

namespace fs = std::filesystem;

// Converts the loaded image to ARGB8888 so that at() can shift the channels out of 32-bit values
// whatever format the file had. surface stays null when loading or converting fails, so it must be
// checked before at() is called.
struct Png {
    SDL_Surface* surface = nullptr;
    explicit Png(const fs::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Png() { SDL_FreeSurface(surface); }
    SDL_Color at(int x, int y) const {
        // pitch counts bytes and may include padding, so y * pitch / 4 is the row's offset in
        // 32-bit pixels. The coordinates are not range-checked.
        Uint32 v = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255};
    }
};

class WindowedRunTest : public ::testing::Test {
protected:
    Engine engine;
    // The process id keeps test programs running side by side out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("tw_windowed_" + std::to_string(::getpid()));
    WindowedRun run;
    std::ostringstream err;

    void SetUp() override {
        fs::create_directories(dir);
        run.window = {.width = 1280, .height = 720, .vsync = false, .hidden = true};
        run.assets = TW_ASSET_DIR;
        run.frames = 3;
        run.screenshot = dir / "frame.png";
        run.framesPerSecond = 1000;
    }
    void TearDown() override { fs::remove_all(dir); }
};

// The screenshot shows the world objects, a beam and the widgets where the
// camera and the layout put them.
TEST_F(WindowedRunTest, DrawsTheSceneAndSavesTheLastFrame) {
    test::addCamera();  // one world unit = 72 px, origin at the screen centre
    test::addWorldObject("Ant", {-3, 0, 0}, "ant");
    test::addWorldObject("Cake", {3, 0, 0}, "cake");
    auto* beam = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    beam->width = 0.2f;
    beam->color = Color(1, 0.8f, 0.2f);
    // World z = -3 lies 3 * 72 = 216 px below the screen centre, so the beam runs along image row
    // 576, from x = 496 to x = 784.
    beam->positions = {{-2, 0, -3}, {2, 0, -3}};
    GameObject* canvas = test::addCanvas();
    test::addWidget(canvas, "Play", {640, 600}, {240, 80})->AddComponent<Button>();
    auto* label = test::addWidget(canvas, "Title", {640, 680}, {600, 60})->AddComponent<Text>();
    label->text = "Tartwall";
    label->color = Color::black();

    ASSERT_EQ(runWindowed(engine, run, err), 0) << err.str();
    Png png(*run.screenshot);
    ASSERT_NE(png.surface, nullptr);
    ASSERT_EQ(png.surface->w, 1280);
    // Neither objects nor widgets reach this corner, so it serves as the reference for the
    // background.
    SDL_Color ground = png.at(5, 5);
    EXPECT_EQ(ground.g, 140);  // the camera's background colour
    auto differs = [&](SDL_Color c) { return c.r != ground.r || c.g != ground.g || c.b != ground.b; };
    EXPECT_TRUE(differs(png.at(640 - 3 * 72, 360))) << "ant";
    EXPECT_TRUE(differs(png.at(640 + 3 * 72, 360))) << "cake";
    SDL_Color beamMiddle = png.at(640, 360 + 3 * 72);
    EXPECT_GT(beamMiddle.r, 200) << "beam";
    // Widgets measure y up from the bottom but image rows count down, so the centre at 600 becomes
    // row 120; the 5 samples just below it.
    SDL_Color button = png.at(640, 720 - 600 + 5);
    EXPECT_GT(button.r, button.g + 60) << "button in the strawberry skin";
    int dark = 0;  // the title's glyphs
    // Scans row 40, the title's centre line, across the widget's full width of 640 ± 300.
    for (int x = 340; x < 940; ++x) dark += png.at(x, 720 - 680).r < 60 ? 1 : 0;
    EXPECT_GT(dark, 10) << "title text";
}

// On its third frame asks to quit: through the application, or as the
// window system does when the window is closed.
class Quitter : public Behaviour {
public:
    std::function<void()> quit;
    int frames = 0;
    void Update() {
        // The exact comparison makes the request fire once; later frames do not repeat it.
        if (++frames == 3) quit();
    }
};

TEST_F(WindowedRunTest, TheLoopEndsWhenTheGameQuitsOrTheWindowCloses) {
    SDL_Event closed{};
    closed.type = SDL_WINDOWEVENT;
    closed.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Application::Quit", [] { Application::Quit(); }},
        {"window closed", [&] { SDL_PushEvent(&closed); }},
        {"SDL quit", [&] { SDL_PushEvent(&quit); }},
    };
    run.frames = 100;  // a bound in case the run does not stop
    run.screenshot.reset();
    for (const auto& [way, call] : ways) {
        // Each way of quitting gets its own engine and a new Quitter, whose frame count starts at
        // zero.
        Engine own;
        auto* quitter = GameObject::Create("Quitter")->AddComponent<Quitter>();
        quitter->quit = call;
        ASSERT_EQ(runWindowed(own, run, err), 0) << err.str();
        // The request comes in frame three; one more frame is allowed for a loop that notices it
        // late. Running on to the bound would give 100.
        EXPECT_LE(quitter->frames, 4) << way;
    }
}

TEST_F(WindowedRunTest, WithoutADisplayItSaysToRunHeadless) {
    // SDL knows no driver of this name, so video cannot start. The hint holds for the whole
    // process and is put back right after the run, because later tests need the dummy driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "no_such_display");
    int code = runWindowed(engine, run, err);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.str().find("--headless"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(*run.screenshot));
}

TEST_F(WindowedRunTest, AnUnwritableScreenshotFailsTheRun) {
    test::addCamera();
    // SetUp created only dir itself, so the parent folders are absent and saving has to fail.
    run.screenshot = dir / "no" / "such" / "folder" / "frame.png";
    EXPECT_EQ(runWindowed(engine, run, err), 1);
}

}  // namespace
}  // namespace tw::sdl
