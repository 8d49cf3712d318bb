/*
 * Checks that the static log keeps entries in order with level and text, finds substrings, and
 * comes out empty after clear.
 */
#include "platform/system/Log.h"

#include <gtest/gtest.h>

namespace tw {

TEST(Log, KeepsLinesInOrderWithTheirLevel) {
    Log::clear();
    Log::info("one");
    Log::warning("two");
    Log::error("three");
    ASSERT_EQ(Log::lines().size(), 3u);
    EXPECT_EQ(Log::lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(Log::lines()[2].text, "three");
    EXPECT_TRUE(Log::contains("hre"));
    Log::clear();
    EXPECT_TRUE(Log::lines().empty());
}

}  // namespace tw
