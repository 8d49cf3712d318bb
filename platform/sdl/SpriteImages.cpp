/*
 * Loads sprite textures on demand and owns them until destruction, caching failed lookups as well
 * as good ones.
 */
#include "platform/sdl/SpriteImages.h"

#include <SDL_image.h>

#include "platform/system/Log.h"
#include "platform/sdl/AssetName.h"

namespace tw::sdl {

SpriteImages::SpriteImages(SDL_Renderer* renderer, std::filesystem::path directory)
    : renderer_(renderer), directory_(std::move(directory)) {}

SpriteImages::~SpriteImages() {
    // The renderer must still exist here, because SDL destroys a renderer's textures along with
    // it.
    for (auto& [name, texture] : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

SDL_Texture* SpriteImages::find(std::string_view name) {
    std::string key(name);
    auto found = textures_.find(key);
    if (found != textures_.end()) return found->second;
    SDL_Texture* texture = nullptr;
    if (isPlainAssetName(name)) {
        std::filesystem::path file = directory_ / (key + ".png");
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            texture = IMG_LoadTexture(renderer_, file.c_str());
            if (!texture) Log::warning("Cannot load sprite image " + file.string() + ": " + IMG_GetError());
            if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Storing nullptr too spares the disk on later draws and keeps the load warning to one, but a
    // file added afterwards is not noticed.
    textures_.emplace(std::move(key), texture);
    return texture;
}

}  // namespace tw::sdl
