#pragma once
// The windowed frame loop: opens the window, plugs the SDL sound, drawing
// and input into the engine, and runs frames until the program quits (or for
// a set number of frames, optionally saving the last one as a PNG).
//
//     tw::sdl::WindowedRun run;
//     run.assets = assetDir;                 // audio/ and sprites/ inside
//     run.window.fullscreen = options.fullscreen;
//     run.frames = 120;                      // -1: until quit
//     run.screenshot = "out.png";
//     return tw::sdl::runWindowed(engine, run, std::cerr);

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "platform/sdl/Vec2.h"
#include "platform/sdl/WindowOptions.h"

namespace tw {
class Engine;
}

namespace tw::sdl {

struct WindowedRun {
    WindowOptions window;
    std::filesystem::path assets;                    // the assets folder
    std::int64_t frames = -1;                        // frames to run; -1 runs until quit
    std::optional<std::filesystem::path> screenshot; // the last frame drawn, as PNG
    float framesPerSecond = 60;                      // held when vsync does not hold it
    // Told when the window's size (in points, while not fullscreen) or its
    // fullscreen mode changes, so they can be remembered.
    std::function<void(Vec2 windowedSize, bool fullscreen)> onWindowChanged;
    // Called once the sound, drawing and input are plugged in and before the
    // first frame: the place to load the first scene, so that what it plays
    // when it is created (its music) is heard.
    std::function<void()> onStart;
    // Set to play a recorded run: called before each frame, it queues the
    // frame's recorded input and sets its recorded screen size, and returns
    // its recorded length. The window's size and the clock then do not reach
    // the engine (the frames still show at the pace above).
    std::function<float()> replayFrame;
};

// 0 when the run ended normally; 1 when the window could not be opened (the
// message, written to `err`, suggests --headless) or the screenshot could
// not be written.
int runWindowed(Engine& engine, const WindowedRun& run, std::ostream& err);

}  // namespace tw::sdl
