/*
 * Waits by polling, so `then` can run up to one interval late.
 */
#include "towers/LevelEnd.h"

#include "core/levelRelay.h"

namespace tw {

Routine untilLevelEnds(std::function<void()> then) {
    while (!levelRelay::gameEnded) co_await wait(levelRelay::theAllChecker);
    then();
}

}  // namespace tw
