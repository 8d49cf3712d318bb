#pragma once
// Sprites that are image files: assets/sprites/NAME.png, loaded into a
// texture on first use and kept.

#include <SDL.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tw::sdl {

class SpriteImages {
public:
    SpriteImages(SDL_Renderer* renderer, std::filesystem::path directory);
    ~SpriteImages();
    SpriteImages(const SpriteImages&) = delete;
    SpriteImages& operator=(const SpriteImages&) = delete;

    // The texture of NAME.png, or nullptr when there is no such image (or the
    // name is not a plain file name). A file that exists but cannot be read
    // is reported once, naming it.
    SDL_Texture* find(std::string_view name);

private:
    SDL_Renderer* renderer_;
    std::filesystem::path directory_;
    std::unordered_map<std::string, SDL_Texture*> textures_;  // nullptr: looked for, not there
};

}  // namespace tw::sdl
