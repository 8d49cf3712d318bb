#include "towers/LevelEnd.h"

#include "level/Gmanager.h"

namespace tw {

Routine untilLevelEnds(std::function<void()> then) {
    while (!Gmanager::gameEnded) co_await wait(Gmanager::theAllChecker);
    then();
}

}  // namespace tw
