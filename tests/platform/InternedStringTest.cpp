#include "platform/object/InternedString.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// Texts are kept once: equal texts, from whatever buffer, name the same kept
// string, which outlives the buffer it was made from.
TEST(InternedString, EqualTextsShareOneKeptCopy) {
    std::string built = "Ene";
    built += "my";
    const InternedString fromBuilt(built);
    built = "overwritten, and longer than any short-string buffer";
    const InternedString fromLiteral("Enemy");
    EXPECT_EQ(fromBuilt, fromLiteral);
    EXPECT_EQ(&fromBuilt.str(), &fromLiteral.str());
    EXPECT_EQ(fromBuilt.str(), "Enemy");

    EXPECT_FALSE(InternedString("Enemy") == InternedString("enemy"));
    EXPECT_EQ(InternedString(), InternedString(""));
    EXPECT_EQ(InternedString().str(), "");
    const InternedString copy = fromBuilt;
    EXPECT_EQ(&copy.str(), &fromLiteral.str());
}

}  // namespace
}  // namespace tw
