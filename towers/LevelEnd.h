#pragma once
// The level status check shared by the build manager, towers and
// projectiles: look at the level manager's `gameEnded` at once and then every
// `Gmanager::theAllChecker` seconds of scaled time; once it is set, run `then`
// and end.

#include "platform/time/Routine.h"

#include <functional>

namespace tw {

Routine untilLevelEnds(std::function<void()> then);

}  // namespace tw
