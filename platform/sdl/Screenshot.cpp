/*
 * Copies the renderer's pixels into a 32-bit surface, saves that as a PNG under a temporary name
 * and renames it into place; a failed step logs its reason through fail and makes save return
 * false.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>

#include <string>
#include <system_error>

#include "platform/system/Log.h"

namespace tw::sdl {
namespace {

bool fail(const std::filesystem::path& file, const std::string& reason) {
    Log::error("Cannot write screenshot " + file.string() + ": " + reason);
    return false;
}

}  // namespace

bool Screenshot::save(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return fail(file, SDL_GetError());
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    if (!frame) return fail(file, SDL_GetError());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, frame->pixels, frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        return fail(file, SDL_GetError());
    }
    std::filesystem::path temporary = file;
    // Appending to the full name keeps the file in the target's directory: shot.png is first
    // written as shot.png.tmp, and the rename need not cross file systems.
    temporary += ".tmp";
    int saved = IMG_SavePNG(frame, temporary.c_str());
    SDL_FreeSurface(frame);
    if (saved != 0) {
        std::filesystem::remove(temporary);
        return fail(file, IMG_GetError());
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary);
        return fail(file, error.message());
    }
    return true;
}

}  // namespace tw::sdl
