/*
 * Checks Window on hidden 640x360 windows: the sizes it reports, the key events it claims through
 * handleEvent's return value, and the windowed size it keeps. Events are built by hand and passed
 * straight to handleEvent, so the SDL event queue plays no part.
 */
#include "platform/sdl/Window.h"

#include <gtest/gtest.h>

namespace tw::sdl {
namespace {

// The event starts zeroed, so key.repeat is 0 and it counts as a first press unless a test changes
// that.
SDL_Event keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

TEST(Window, OpensAtTheRequestedSizeWithARenderer) {
    Window window({.width = 640, .height = 360, .vsync = false, .hidden = true});
    ASSERT_NE(window.renderer(), nullptr);
    EXPECT_EQ(window.pointSize(), (Vec2{640, 360}));
    EXPECT_EQ(window.pixelSize(), (Vec2{640, 360}));  // no high-DPI scaling on the dummy display
    EXPECT_EQ(window.pixelsPerPoint(), (Vec2{1, 1}));
}

TEST(Window, FullscreenKeysAreItsOwnAndOthersPassThrough) {
    Window window({.width = 640, .height = 360, .vsync = false, .hidden = true});
    EXPECT_TRUE(window.handleEvent(keyDown(SDLK_F11)));
    // Alt decides here: the same key without it is expected to pass through on the next line.
    EXPECT_TRUE(window.handleEvent(keyDown(SDLK_RETURN, KMOD_LALT)));
    EXPECT_FALSE(window.handleEvent(keyDown(SDLK_RETURN)));
    EXPECT_FALSE(window.handleEvent(keyDown(SDLK_ESCAPE)));
    SDL_Event repeat = keyDown(SDLK_F11);
    repeat.key.repeat = 1;  // holding the key down does not flicker the mode
    EXPECT_FALSE(window.handleEvent(repeat));
}

TEST(Window, RemembersTheLastWindowedSize) {
    Window window({.width = 640, .height = 360, .vsync = false, .hidden = true});
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 800;
    resized.window.data2 = 450;
    window.handleEvent(resized);
    EXPECT_EQ(window.windowedSize(), (Vec2{800, 450}));
}

}  // namespace
}  // namespace tw::sdl
