/*
 * Feeds hand-made SDL events to the input translator and checks what the engine and its scene make
 * of them. Events pass from the translator into the engine's input and take effect in the next
 * frame, so the tests hand over events, run a frame and then look. They cover key names, click
 * targets, pointer scaling, typing into a field and window state.
 */
#include "platform/sdl/InputTranslator.h"

#include <gtest/gtest.h>

#include "TestScene.h"
#include "platform/system/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/system/Screen.h"

namespace tw::sdl {
namespace {

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that belongs to the event type may be filled:
    // motion and button events keep their coordinates in different structures.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

// Counts presses that reach a world object.
class PressCounter : public Behaviour {
public:
    int presses = 0;
    void OnPointerDown(const PointerEvent&) { ++presses; }
};

class InputTranslatorTest : public ::testing::Test {
protected:
    Engine engine;
    InputTranslator input;

    // Press and release are handed over before a single frame, so a whole click fits into that
    // frame.
    void click(int x, int y) {
        input.handle(mouse(SDL_MOUSEBUTTONDOWN, x, y));
        input.handle(mouse(SDL_MOUSEBUTTONUP, x, y));
        engine.frame(0.02f);
    }
};

TEST(InputTranslatorKeys, NamesTheKeysTheGameUses) {
    // Keypad and main keys share a name, so the game need not tell them apart. A key without a
    // name, such as left shift, gives an empty optional.
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_ESCAPE, "escape"}, {SDLK_SPACE, "space"}, {SDLK_1, "1"},       {SDLK_3, "3"},
        {SDLK_KP_2, "2"},        {SDLK_RETURN, "enter"}, {SDLK_KP_ENTER, "enter"}, {SDLK_a, "a"},
        {SDLK_F11, "f11"},       {SDLK_BACKSPACE, "backspace"}};
    for (auto [sym, name] : cases) EXPECT_EQ(InputTranslator::keyName(sym), name) << name;
    EXPECT_FALSE(InputTranslator::keyName(SDLK_LSHIFT).has_value());
}

// A click reaches the widget under the pointer before the world object
// beneath it, and the world object where no widget is.
TEST_F(InputTranslatorTest, ClickReachesTheWidgetBeforeTheWorldObjectBelowIt) {
    test::addCamera();
    auto* counter = test::addWorldObject("Ant", {0, 0, 0}, "ant")->AddComponent<PressCounter>();
    auto* wide = test::addWorldObject("Spot", {2, 0, 0}, "spot_free");
    wide->GetComponent<SphereCollider>()->setRadius(1);
    auto* spotCounter = wide->AddComponent<PressCounter>();
    GameObject* canvas = test::addCanvas();
    // Centred on x 640 and 200 wide, the button covers x 540 to 740.
    auto* button = test::addWidget(canvas, "Play", {640, 360}, {200, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    engine.frame(0.02f);

    click(640, 360);  // the screen centre: the button covers the ant there
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter->presses, 0);

    // One world unit is 72 px here, so the spot at x = 2 appears at 640 + 144 = 784, which is 44
    // px past the button's right edge.
    click(640 + 2 * 72, 360);  // over the spot, clear of the button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(spotCounter->presses, 1);
}

TEST_F(InputTranslatorTest, PointerPositionsArriveInPixels) {
    // Mouse events carry window points, which differ from pixels on dense displays. With 2 pixels
    // per point, (100, 50) becomes (200, 100).
    input.setPixelsPerPoint({2, 2});
    input.handle(mouse(SDL_MOUSEMOTION, 100, 50));
    engine.frame(0.02f);
    EXPECT_EQ(Input::mousePosition().x, 200);
    EXPECT_EQ(Input::mousePosition().y, 100);
}

TEST_F(InputTranslatorTest, KeysReachTheSceneUnlessAFieldIsBeingTyped) {
    input.handle(key(SDLK_SPACE));
    engine.frame(0.02f);
    EXPECT_TRUE(Input::GetKeyDown("space"));

    GameObject* canvas = test::addCanvas();
    auto* field = test::addWidget(canvas, "Name", {640, 360}, {300, 40})->AddComponent<InputField>();
    engine.frame(0.02f);
    click(640, 360);
    ASSERT_TRUE(field->isFocused());
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The size limit keeps the copy within SDL's fixed text array, including the closing zero.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "ab1");
    input.handle(typed);
    // Characters come from the text event alone. If this key press also typed a "1", the field
    // would hold "ab11" and the backspace would leave "ab1" instead of "ab".
    input.handle(key(SDLK_1));
    input.handle(key(SDLK_BACKSPACE));
    engine.frame(0.02f);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_FALSE(Input::GetKeyDown("1"));
    EXPECT_FALSE(Input::GetKeyDown("backspace")) << "the field took it";
}

TEST_F(InputTranslatorTest, WindowEventsBecomeApplicationState) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Like all input, they reach the game at the next frame (a recording holds them).
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.handle(e);
    engine.frame(0.02f);
    EXPECT_FALSE(Application::isFocused());
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    input.handle(e);
    engine.frame(0.02f);
    EXPECT_TRUE(Application::isPaused());
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    input.handle(e);
    engine.frame(0.02f);
    EXPECT_FALSE(Application::isPaused());
    // A quit request shows up without a frame, unlike the focus and pause changes above.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.handle(quit);
    EXPECT_TRUE(Application::isQuitRequested());
}

}  // namespace
}  // namespace tw::sdl
