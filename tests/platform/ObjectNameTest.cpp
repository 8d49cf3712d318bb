#include "platform/object/ObjectName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tw {
namespace {

// Bearers of a name share one kept text; the table forgets the name when its
// last bearer is renamed or gone, so names made at run time do not pile up.
TEST(ObjectName, BearersShareOneTextUntilTheLastOneGoes) {
    const std::size_t before = ObjectName::namesInUse();
    std::optional<ObjectName> first(std::in_place, "ant_armoured_p0_t2 (a name past the short-string buffer)");
    ObjectName copy = *first;
    ObjectName again("ant_armoured_p0_t2 (a name past the short-string buffer)");
    EXPECT_EQ(&copy.str(), &first->str());
    EXPECT_EQ(&again.str(), &first->str());
    EXPECT_EQ(ObjectName::namesInUse(), before + 1);

    copy = ObjectName("renamed");  // renaming one leaves the others as they were
    EXPECT_EQ(copy.str(), "renamed");
    EXPECT_EQ(again.str(), "ant_armoured_p0_t2 (a name past the short-string buffer)");
    first.reset();
    EXPECT_EQ(again.str(), "ant_armoured_p0_t2 (a name past the short-string buffer)");
    again = copy;
    again = again;  // self-assignment keeps the name
    EXPECT_EQ(again.str(), "renamed");
    EXPECT_EQ(ObjectName::namesInUse(), before + 1);  // the long name is gone, "renamed" stays

    EXPECT_EQ(ObjectName().str(), "");
    EXPECT_EQ(ObjectName("").str(), "");
    EXPECT_EQ(ObjectName::namesInUse(), before + 1);  // the empty name is not kept
}

}  // namespace
}  // namespace tw
