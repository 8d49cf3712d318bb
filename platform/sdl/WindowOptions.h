#pragma once
// How the game window opens.

#include <string>

namespace tw::sdl {

struct WindowOptions {
    std::string title = "Tartwall";
    int width = 1280;   // window size in screen points (not pixels on high-DPI screens)
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false;  // for tools that only render to a file
};

}  // namespace tw::sdl
