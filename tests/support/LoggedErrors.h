#pragma once
// "A logged error fails the test": a hook that fails (an empty reference, say)
// is logged as an error by the engine and would otherwise go unnoticed.

#include "platform/system/Log.h"

#include <functional>

namespace tw {

// Adds a test failure for every error line in the log that `tolerated` (if
// given) does not accept, naming the line.
void expectNoLoggedErrors(const std::function<bool(const LogLine&)>& tolerated = {});

}  // namespace tw
