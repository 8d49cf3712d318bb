#pragma once
// Writing the renderer's current frame to a PNG file.

#include <SDL.h>

#include <filesystem>

namespace tw::sdl {

class Screenshot {
public:
    // Reads the whole render target and writes it to `file` (through a
    // temporary file beside it, so a half-written PNG never replaces a good
    // one). Logs the file and the reason on failure.
    static bool save(SDL_Renderer* renderer, const std::filesystem::path& file);
};

}  // namespace tw::sdl
