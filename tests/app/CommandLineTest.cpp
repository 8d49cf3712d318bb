/*
 * Hands argument lists straight to CommandLine::parse, with no program started, and checks the
 * result it returns. Accepted lists are judged by the fields of `options`, refused ones by
 * `exitCode` and `error`. The tests share no state, so they can run in any order. Error texts are
 * matched by a fragment, so a message may gain words around that fragment but not lose it.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// The list mixes `--name value` with `--name=value`, so a parser that handles just one of the
// forms fails here. URLs and paths must come back unchanged, including the colons in the server's
// address.
TEST(CommandLine, ReadsEveryOptionInBothForms) {
    const auto parsed = CommandLine::parse({"--headless", "--seed", "42", "--scene=multi_1", "--frames", "10",
                                            "--data-dir", "/tmp/d", "--assets=/tmp/a", "--probe", "fail-after:3",
                                            "--server", "https://play.example.org:8420", "--cloud-db=/tmp/c.sqlite"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const Options& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scene, "multi_1");
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.probe, "fail-after:3");
    EXPECT_EQ(o.server, "https://play.example.org:8420");
    EXPECT_EQ(o.cloudDb, "/tmp/c.sqlite");
    // An option that was not given stays empty instead of holding a zero. --seconds is left out of
    // the list because it cannot be combined with --frames.
    EXPECT_FALSE(o.seconds.has_value());
}

TEST(CommandLine, DefaultsToTheMainMenuWithNoLimit) {
    const auto parsed = CommandLine::parse({});
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.options.scene, "main_1");
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_FALSE(parsed.options.frames || parsed.options.seconds || parsed.options.seed);
    EXPECT_DOUBLE_EQ(*CommandLine::parse({"--seconds", "1.5"}).options.seconds, 1.5);
    // The upper limit is inclusive: 1e9 is accepted here, while 1000000001 is refused in the next
    // test. At the other end a tiny value such as 1e-300 still counts as positive.
    EXPECT_DOUBLE_EQ(*CommandLine::parse({"--seconds", "1e9"}).options.seconds, 1e9);
    EXPECT_DOUBLE_EQ(*CommandLine::parse({"--seconds", "1e-300"}).options.seconds, 1e-300);
}

TEST(CommandLine, BadArgumentsGiveExitTwoAndOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Several rows sit on an edge. 99999999999999999999 is larger than a 64-bit integer can hold,
    // so it must be refused, not wrapped or clamped. 1e300 is a finite double and fails by the
    // upper limit, unlike inf and nan. An empty value counts as missing in both forms, as
    // `--scene=` and `--cloud-db` followed by an empty string show.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--seed"}, "--seed expects a value"},
        {{"--seed", "-1"}, "--seed expects a whole number"},
        {{"--seed", "12x"}, "--seed expects a whole number"},
        {{"--seed", "99999999999999999999"}, "--seed expects a whole number"},
        {{"--frames", "0"}, "--frames expects a positive whole number"},
        {{"--frames", "2.5"}, "--frames expects a positive whole number"},
        {{"--seconds", "abc"}, "--seconds expects a positive number"},
        {{"--seconds", "-1"}, "--seconds expects a positive number"},
        {{"--seconds", "inf"}, "--seconds expects a positive number"},
        {{"--seconds", "nan"}, "--seconds expects a positive number"},
        {{"--seconds", "1e300"}, "--seconds expects a positive number of seconds up to 1000000000"},
        {{"--seconds", "1e18"}, "--seconds expects a positive number of seconds up to 1000000000"},
        {{"--seconds", "1000000001"}, "--seconds expects a positive number"},
        {{"--scene="}, "--scene expects a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seconds", "1", "--frames", "5"}, "cannot be combined"},
        {{"--record", "a", "--replay", "b"}, "--record and --replay cannot be combined"},
        {{"--probe", "flaky"}, "--probe expects real, online, offline or fail-after:N"},
        {{"--probe", "fail-after:x"}, "--probe expects real, online, offline or fail-after:N"},
        {{"--server", "ftp://x"}, "--server expects an http:// or https:// URL, or embedded"},
        {{"--cloud-db", ""}, "--cloud-db expects a value"},
        {{"--campaign", "--scene", "jan_22_1"}, "--campaign starts in the main menu"},
        {{"--campaign", "--record", "r.jsonl"}, "--campaign cannot be combined with"},
        {{"--campaign-owned", "o.json"}, "--campaign-owned needs --campaign"},
    };
    for (const Case& c : cases) {
        const auto parsed = CommandLine::parse(c.args);
        EXPECT_EQ(parsed.exitCode, 2) << c.message;
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
        // The message has to stay on one line, so it must not end in a newline either.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

// A campaign runs headless, with ads watched to the end and seed 1 unless told otherwise.
TEST(CommandLine, ACampaignIsHeadlessWithAdsWatchedAndASeed) {
    // Neither --headless, --ads nor --seed is given, so the values checked below come from
    // --campaign alone.
    const Options o = CommandLine::parse({"--campaign", "--campaign-owned", "/tmp/o.json"}).options;
    EXPECT_TRUE(o.campaign && o.headless);
    EXPECT_EQ(o.ads, "finished");
    EXPECT_EQ(o.seed, 1u);
    EXPECT_EQ(o.campaignOwned, "/tmp/o.json");
    // Values given explicitly win over those a campaign fills in.
    const Options given = CommandLine::parse({"--campaign", "--seed", "9", "--ads", "skipAd=failed"}).options;
    EXPECT_EQ(given.seed, 9u);
    EXPECT_EQ(given.ads, "skipAd=failed");
}

TEST(CommandLine, ReadsTheOnlineServiceOptions) {
    const auto parsed = CommandLine::parse(
        {"--ads", "failed,skipAd=finished", "--sign-in=fail", "--config-url", "http://127.0.0.1:9/v1/config"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // The list of ad answers is checked when parsed but kept as one string, not split.
    EXPECT_EQ(parsed.options.ads, "failed,skipAd=finished");
    EXPECT_TRUE(parsed.options.signInFails);
    EXPECT_EQ(parsed.options.configUrl, "http://127.0.0.1:9/v1/config");
    EXPECT_FALSE(CommandLine::parse({"--sign-in", "ok"}).options.signInFails);

    // The first element spells out its pair type because the loop deduces the list's type from it;
    // the other rows are bare braces and convert to that type.
    for (const auto& [args, message] : {std::pair<std::vector<std::string>, std::string>{{"--ads", "maybe"}, "'maybe' is not finished"},
                                        {{"--ads", "skipAd=later"}, "'skipAd=later' is not finished"},
                                        {{"--ads="}, "--ads: expects a value"},
                                        {{"--sign-in", "yes"}, "--sign-in expects ok or fail"},
                                        {{"--config-url", "file:///etc/passwd"}, "--config-url expects an http://"}}) {
        const auto bad = CommandLine::parse(args);
        EXPECT_EQ(bad.exitCode, 2) << message;
        EXPECT_NE(bad.error.find(message), std::string::npos) << bad.error;
    }
}

}  // namespace
}  // namespace tw
