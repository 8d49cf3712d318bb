#pragma once
// A small level built in the engine (camera, path, spots, towers, ants, a
// beam, effects, a HUD canvas with widgets), run for a few frames through the
// window backend and saved as PNG: the whole drawing path from engine state.

#include <string>

int runEngineScene(const std::string& out);
