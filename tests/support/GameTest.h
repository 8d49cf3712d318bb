#pragma once
// The base of the game test fixtures, one per test folder: before the test the
// game's statics are back at their program-start values and the log is empty;
// after it every logged error fails the test (a hook that fails, an empty
// reference say, is only logged by the engine) unless the test expects errors
// or `tolerated` accepts the line, and the statics are reset again.

#include "platform/system/Log.h"

#include <gtest/gtest.h>

namespace tw {

class GameTest : public ::testing::Test {
protected:
    GameTest() { resetStatics(); }
    ~GameTest() override { resetStatics(); }

    void TearDown() override;
    // A logged error the fixture lets pass; none unless a fixture says so.
    virtual bool tolerated(const LogLine&) const { return false; }

    static void resetStatics();
    // The save system's refusal to save when no data directory is attached,
    // for fixtures that build levels without one.
    static bool unsaved(const LogLine& line);

    bool errorsExpected = false;  // the test provokes logged errors
};

}  // namespace tw
