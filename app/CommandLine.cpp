/*
 * Turns the program's arguments into an Options value or a one-line error. Each argument's name is
 * looked up in one of two tables, flags without a value and options with one, and the setter found
 * there checks the text and stores the result. Any check that fails throws BadArgument, which
 * CommandLine::parse catches and turns into the exit code and message. Rules that concern several
 * options together run only after every argument has been read, so the order of the arguments does
 * not matter to them.
 */
#include "app/CommandLine.h"

#include "services/ads/AdScript.h"
#include "services/probe/ScriptedProbe.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace tw {
namespace {

// Carries the message for the user from any depth of the parsing to the single catch in
// CommandLine::parse, which adds the program name and the help hint.
struct BadArgument : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::uint64_t parseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "7x" parses as 7 and is
    // refused only because end falls short of the text's end. A minus sign, a plus sign or leading
    // space gives an error code, as does a number too big for 64 bits.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw BadArgument("--seed expects a whole number from 0 to 18446744073709551615, got '" + text + "'");
    return value;
}

std::int64_t parseFrames(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The signed parse accepts "-5" and "0", so the range needs its own test.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value <= 0)
        throw BadArgument("--frames expects a positive whole number, got '" + text + "'");
    return value;
}

// Longer runs would overflow the frame count they are turned into.
constexpr double maxSeconds = 1e9;

double parseSeconds(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        // stod also takes exponents, so "1e3" is 1000 seconds, and it reports through used how
        // much of the text it read.
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        // stod throws on text without a number and on values out of range; a used count of 0
        // cannot match the size of a non-empty text, so both end in the same message below.
        used = 0;
    }
    // stod accepts "nan" and "inf". The finite test is needed for NaN in particular, since both
    // range comparisons are false for it.
    if (text.empty() || used != text.size() || !std::isfinite(value) || value <= 0 || value > maxSeconds)
        throw BadArgument("--seconds expects a positive number of seconds up to 1000000000, got '" + text + "'");
    return value;
}

std::string probeMode(const std::string& text) {
    // The parse only validates here; the text itself is stored and its result dropped.
    if (text == "real" || ScriptedProbe::parse(text)) return text;
    throw BadArgument("--probe expects real, online, offline or fail-after:N, got '" + text + "'");
}

std::string serverUrl(const std::string& text) {
    if (text == "embedded" || text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0) return text;
    throw BadArgument("--server expects an http:// or https:// URL, or embedded, got '" + text + "'");
}

// Takes the option's name for the message. An empty text gets here from the form "--scene=" or
// from an empty next argument.
std::string nonEmpty(const std::string& option, const std::string& text) {
    if (text.empty()) throw BadArgument(option + " expects a value");
    return text;
}

std::string parseAds(const std::string& text) {
    std::string error;
    // The script is checked now, so that a mistake in it ends as a bad argument; the text is what
    // gets stored. The parser's own error is passed on to the user.
    if (text.empty() || !AdScript::parse(text, error)) throw BadArgument("--ads: " + (text.empty() ? "expects a value" : error));
    return text;
}

bool parseSignInFails(const std::string& text) {
    // The result answers whether sign-in fails, so "ok" gives false.
    if (text != "ok" && text != "fail") throw BadArgument("--sign-in expects ok or fail, got '" + text + "'");
    return text == "fail";
}

std::string parseUrl(const std::string& text) {
    if (text.rfind("http://", 0) != 0 && text.rfind("https://", 0) != 0)
        throw BadArgument("--config-url expects an http:// or https:// address, got '" + text + "'");
    return text;
}

using ValueSetter = std::function<void(Options&, const std::string&)>;
using FlagSetter = std::function<void(Options&)>;

// The table is built at the first call and shared by later ones. A new flag needs an entry here
// and a line in usage().
const std::map<std::string, FlagSetter>& flags() {
    static const std::map<std::string, FlagSetter> table = {
        {"--help", [](Options& o) { o.help = true; }},
        {"-h", [](Options& o) { o.help = true; }},
        {"--version", [](Options& o) { o.version = true; }},
        {"--headless", [](Options& o) { o.headless = true; }},
        {"--fullscreen", [](Options& o) { o.fullscreen = true; }},
        {"--autoplay", [](Options& o) { o.autoplay = true; }},
        {"--campaign", [](Options& o) { o.campaign = true; }},
    };
    return table;
}

// Each setter receives the raw text and must throw BadArgument to refuse it. Setters overwrite the
// field, so when an option is repeated the last value wins.
const std::map<std::string, ValueSetter>& valued() {
    static const std::map<std::string, ValueSetter> table = {
        {"--data-dir", [](Options& o, const std::string& v) { o.dataDir = nonEmpty("--data-dir", v); }},
        {"--assets", [](Options& o, const std::string& v) { o.assetsDir = nonEmpty("--assets", v); }},
        {"--seed", [](Options& o, const std::string& v) { o.seed = parseSeed(v); }},
        {"--scene", [](Options& o, const std::string& v) { o.scene = nonEmpty("--scene", v); }},
        {"--seconds", [](Options& o, const std::string& v) { o.seconds = parseSeconds(v); }},
        {"--frames", [](Options& o, const std::string& v) { o.frames = parseFrames(v); }},
        {"--screenshot", [](Options& o, const std::string& v) { o.screenshot = nonEmpty("--screenshot", v); }},
        {"--ads", [](Options& o, const std::string& v) { o.ads = parseAds(v); }},
        {"--sign-in", [](Options& o, const std::string& v) { o.signInFails = parseSignInFails(v); }},
        {"--config-url", [](Options& o, const std::string& v) { o.configUrl = parseUrl(v); }},
        {"--probe", [](Options& o, const std::string& v) { o.probe = probeMode(v); }},
        {"--record", [](Options& o, const std::string& v) { o.record = nonEmpty("--record", v); }},
        {"--replay", [](Options& o, const std::string& v) { o.replay = nonEmpty("--replay", v); }},
        {"--server", [](Options& o, const std::string& v) { o.server = serverUrl(v); }},
        {"--cloud-db", [](Options& o, const std::string& v) { o.cloudDb = nonEmpty("--cloud-db", v); }},
        {"--campaign-owned", [](Options& o, const std::string& v) { o.campaignOwned = nonEmpty("--campaign-owned", v); }},
    };
    return table;
}

// A campaign is played headless from the main menu; ads answer as watched to
// the end unless --ads says otherwise, and the seed is 1 unless given.
void settleCampaign(Options& o) {
    // Tested before the early return, because this mistake can only occur when no campaign was
    // asked for.
    if (o.campaignOwned && !o.campaign) throw BadArgument("--campaign-owned needs --campaign");
    if (!o.campaign) return;
    // Compares the value, not whether the option was given, so an explicit "--scene main_1" is
    // accepted.
    if (o.scene != "main_1") throw BadArgument("--campaign starts in the main menu; it cannot be combined with --scene");
    // The general screenshot check in CommandLine::parse runs before headless is forced on below,
    // so the conflict has to be refused here.
    if (o.screenshot || o.record || o.replay)
        throw BadArgument("--campaign cannot be combined with --screenshot, --record or --replay");
    o.headless = true;
    if (o.ads.empty()) o.ads = "finished";
    // Tests whether a seed was given, not its value: "--seed 0" stays 0.
    if (!o.seed) o.seed = 1;
}

// Handles the argument at i, and moves i forward by one when it also uses up the next argument as
// a value.
void parseOne(const std::vector<std::string>& args, std::size_t& i, Options& options) {
    const std::string& arg = args[i];
    // Only the first '=' separates, so "--ads=skipAd=finished" gives the name "--ads" and the
    // value "skipAd=finished". Without '=' the position is npos and substr returns the whole
    // argument.
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    if (const auto flag = flags().find(name); flag != flags().end()) {
        // Refuses "--headless=0", which would otherwise switch the flag on.
        if (eq != std::string::npos) throw BadArgument(name + " takes no value");
        flag->second(options);
        return;
    }
    const auto option = valued().find(name);
    // A leading '-' decides only the wording of the message; both cases are errors.
    if (option == valued().end())
        throw BadArgument(arg.rfind('-', 0) == 0 ? "unknown option '" + arg + "'"
                                                 : "unexpected argument '" + arg + "'");
    if (eq != std::string::npos) {
        option->second(options, arg.substr(eq + 1));
        return;
    }
    if (i + 1 >= args.size()) throw BadArgument(name + " expects a value");
    // The next argument is taken whatever it looks like: "--data-dir --headless" names a directory
    // "--headless" and does not set the flag.
    option->second(options, args[++i]);
}

}  // namespace

// Stops at the first error. Options set before it remain in the result, so callers must check ok()
// before using them. "--help" does not end the parsing, so a bad argument after it is still an
// error.
ParsedCommandLine CommandLine::parse(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) parseOne(args, i, result.options);
        if (result.options.seconds && result.options.frames)
            throw BadArgument("--seconds and --frames cannot be combined");
        if (result.options.screenshot && result.options.headless)
            throw BadArgument("--screenshot needs the window; it cannot be combined with --headless");
        if (result.options.record && result.options.replay)
            throw BadArgument("--record and --replay cannot be combined");
        // Comes last because it changes options as well as checking them: the checks above see
        // only what the user gave.
        settleCampaign(result.options);
    } catch (const BadArgument& e) {
        result.exitCode = badArgument;
        result.error = std::string("tartwall: ") + e.what() + " (see tartwall --help)";
    }
    return result;
}

std::string CommandLine::usage() {
    // The defaults and accepted values here are plain text, not taken from the parsers, so a
    // change to a parser, a table or an Options default must be repeated by hand.
    return "Usage: tartwall [options]\n"
           "       tartwall save show FILE     print a save file as JSON\n"
           "       tartwall save write FILE    write a save file from JSON on standard input\n"
           "\n"
           "Options:\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --data-dir DIR      keep progress, preferences and logs in DIR\n"
           "                      (default $XDG_DATA_HOME/tartwall, else ~/.local/share/tartwall)\n"
           "  --assets DIR        read scenes and templates from DIR (also $TARTWALL_ASSETS)\n"
           "  --seed N            seed the random source with N for a repeatable run\n"
           "  --scene NAME        start in scene NAME instead of \"main_1\"\n"
           "  --headless          run without a window, as fast as possible, 1/60 s per frame\n"
           "  --seconds S         run S seconds of unscaled time, then exit\n"
           "  --frames N          run N frames, then exit\n"
           "  --record FILE       write the run's inputs to FILE (JSON lines) for --replay\n"
           "  --replay FILE       play a recorded run again (windowed, or with --headless) to\n"
           "                      the same state hash\n"
           "  --fullscreen        start in fullscreen (F11 or Alt+Enter toggles it)\n"
           "  --screenshot FILE   save the last frame drawn as a PNG (with --frames N)\n"
           "  --autoplay          let the autoplayer play the level through the pointer\n"
           "  --campaign          play every level of the seasons from the main menu, headless,\n"
           "                      as a player would (shop, skips, gifts); prints what it took\n"
           "                      (ads answer \"finished\" unless --ads is given; seed 1 unless --seed)\n"
           "  --campaign-owned FILE  with --campaign: write what the player owned when each\n"
           "                      season's last level was won, and at the end, to FILE (JSON)\n"
           "  --ads SCRIPT        answer ads as scripted instead of showing the ad screen:\n"
           "                      finished, skipped, failed or unavailable, for every placement\n"
           "                      and/or per placement (skipAd=finished,rewardedVideo=failed)\n"
           "  --sign-in ok|fail   what the local game services answer to a sign-in (default ok)\n"
           "  --config-url URL    fetch the remote configuration from URL (default: the file\n"
           "                      remote_config.json of the assets)\n"
           "  --probe MODE        the co-op connectivity check: real (the network, the\n"
           "                      default with a window), online (the headless default),\n"
           "                      offline, or fail-after:N (N checks pass, then all fail)\n"
           "  --server URL        keep accounts and cloud saves on the tartwall-server at URL\n"
           "                      (remembered; \"embedded\" goes back to the built-in store)\n"
           "  --cloud-db FILE     the built-in account store's file (default cloud.sqlite in\n"
           "                      the data directory); data directories may share one\n"
           "\n"
           "A headless run prints one JSON line describing the final state at exit; in a\n"
           "level it also gives the result (\"won\", \"lost\" or \"running\"), the waves\n"
           "reached, the lives and the coins, and it ends a few frames after the level is decided.\n"
           "Exit codes: 0 success, 1 failure (e.g. a scene that cannot be loaded), 2 bad argument.\n";
}

}  // namespace tw
