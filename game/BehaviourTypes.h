#pragma once
// The table of every behaviour type a scene file may name: the engine's own
// (platform/engine/EngineTypes.cpp) and the game's (BehaviourTypes.cpp).

#include "platform/object/BehaviourRegistry.h"

namespace tw {

// Registers the game's behaviour types only.
void registerGameTypes(BehaviourRegistry& registry);

// Fills `registry` with the engine's and the game's types.
void registerAllTypes(BehaviourRegistry& registry);

}  // namespace tw
