/*
 * Scans the log and adds a non-fatal failure per untolerated error, so one run shows them all.
 */
#include "tests/support/LoggedErrors.h"

#include <gtest/gtest.h>

namespace tw {

void expectNoLoggedErrors(const std::function<bool(const LogLine&)>& tolerated) {
    for (const LogLine& line : Log::lines())
        if (line.level == LogLevel::Error && !(tolerated && tolerated(line)))
            ADD_FAILURE() << "logged error: " << line.text;
}

}  // namespace tw
