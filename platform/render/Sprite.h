#pragma once
// Sprites and audio clips are named assets: the name of an art piece the
// window backend draws (or an image file in assets/sprites/) and of a sound
// in assets/audio/. An empty name is "none".

#include <string>

namespace tw {

using Sprite = std::string;
using AudioClip = std::string;

}  // namespace tw
