/*
 * Checks the log after a test and puts the shared statics and the log back; a fixture that
 * overrides TearDown must call this one to keep the check.
 */
#include "tests/support/GameTest.h"

#include "game/GameStatics.h"
#include "tests/support/LoggedErrors.h"

namespace tw {

void GameTest::TearDown() {
    if (!errorsExpected) expectNoLoggedErrors([this](const LogLine& line) { return tolerated(line); });
}

bool GameTest::unsaved(const LogLine& line) {
    return line.text == "No data directory is set up; the game was not saved" ||
           line.text == "Progress could not be saved: no data directory is set up";
}

void GameTest::resetStatics() {
    GameStatics::resetAll();
    Log::clear();
}

}  // namespace tw
