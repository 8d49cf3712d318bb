#pragma once
// The fixture of the content tests: a fresh log, a scratch data directory for
// the program's save files and preferences (removed at the end), and every
// logged error fails the test unless `tolerated` accepts it. `Base` is
// ::testing::Test or a ::testing::TestWithParam.

#include "platform/system/Log.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tw {

template <class Base = ::testing::Test>
class ContentTest : public Base {
protected:
    void SetUp() override { Log::clear(); }
    void TearDown() override {
        expectNoLoggedErrors([this](const LogLine& line) { return tolerated(line); });
    }
    virtual bool tolerated(const LogLine&) const { return false; }

    TempDirectory scratch{"content"};
    const std::filesystem::path data = scratch.dir();
};

}  // namespace tw
