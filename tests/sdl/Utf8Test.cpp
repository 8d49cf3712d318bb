/*
 * Runs decodeUtf8 over a table of named byte strings and compares the UTF-32 result, covering
 * sequences of one to four bytes as well as malformed input, where U+FFFD takes the place of what
 * cannot be decoded.
 */
#include "platform/sdl/Utf8.h"

#include <gtest/gtest.h>

namespace tw::sdl {
namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, DecodesOrReplacesEachSequence) { EXPECT_EQ(decodeUtf8(GetParam().bytes), GetParam().expected); }

// In these malformed rows each bad byte gives its own U+FFFD: ED A0 80 gives three, and the
// cut-off E2 82 after "a" gives two.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Decoding,
    ::testing::Values(Utf8Case{"ascii", "Cakes", U"Cakes"},
                      Utf8Case{"two_bytes", "\xC3\x84", U"\u00C4"},
                      Utf8Case{"three_bytes", "\xE2\x82\xAC", U"\u20AC"},
                      Utf8Case{"four_bytes", "\xF0\x9F\x8E\x82", U"\U0001F382"},
                      Utf8Case{"truncated_at_end", "a\xE2\x82", U"a\uFFFD\uFFFD"},
                      Utf8Case{"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                      Utf8Case{"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"stray_continuation", "\x80z", U"\uFFFDz"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tw::sdl
