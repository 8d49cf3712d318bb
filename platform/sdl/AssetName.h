#pragma once
// Names of sprites and sound clips come from scene files. They are plain file
// names without extension (letters, digits, '_' and '-'), so a name cannot
// reach outside its asset folder.

#include <string_view>

namespace tw::sdl {

bool isPlainAssetName(std::string_view name);

}  // namespace tw::sdl
