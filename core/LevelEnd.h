#pragma once
// The level status check shared by the build manager, ants, towers and
// projectiles: look at the level manager's `gameEnded` at once and then every
// `Gmanager::theAllChecker` seconds of scaled time; once it is set, run `then`
// and end.

#include "platform/time/Routine.h"

#include <functional>

namespace tw {

class Behaviour;

Routine untilLevelEnds(std::function<void()> then);
// Disables `b` as untilLevelEnds would, started now: by one check shared
// with every behaviour started in the same frame (see SharedCheck), which
// keeps no routine per behaviour and costs nothing per behaviour until the
// level ends. For the ants, towers and projectiles, which are many.
void disableWhenLevelEnds(Behaviour& b);

}  // namespace tw
