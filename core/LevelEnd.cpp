/*
 * Watches the game-ended flag in two forms: a coroutine for any callback and a shared check that
 * disables its behaviour.
 */
#include "core/LevelEnd.h"

#include "core/levelRelay.h"
#include "platform/object/Behaviour.h"
#include "platform/time/SharedCheck.h"

namespace tw {

Routine untilLevelEnds(std::function<void()> then) {
    while (!levelRelay::gameEnded) co_await wait(levelRelay::theAllChecker);
    then();
}

void disableWhenLevelEnds(Behaviour& b) {
    // Captures nothing, so one constant serves every behaviour; the owner arrives as an argument.
    static constexpr SharedCheck levelStatus{
        .ends = [] { return levelRelay::gameEnded; },
        .interval = [] { return levelRelay::theAllChecker; },
        .then = [](Behaviour& owner) { owner.setEnabled(false); },
    };
    b.StartSharedCheck(levelStatus);
}

}  // namespace tw
