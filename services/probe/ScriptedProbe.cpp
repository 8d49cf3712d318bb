/*
 * Turns a mode text into a probe and answers each check on the spot by comparing a running count
 * with the limit.
 */
#include "services/probe/ScriptedProbe.h"

#include <charconv>

namespace tw {

std::optional<ScriptedProbe> ScriptedProbe::parse(const std::string& mode) {
    if (mode == "online") return online();
    if (mode == "offline") return offline();
    const std::string prefix = "fail-after:";
    if (mode.rfind(prefix, 0) != 0) return std::nullopt;
    const char* first = mode.data() + prefix.size();
    const char* last = mode.data() + mode.size();
    int n = -1;
    const auto [end, ec] = std::from_chars(first, last, n);
    // The whole rest must be a number: "fail-after:3x" stops before the end, "fail-after:" has no
    // digits, and "fail-after:-1" parses but is negative.
    if (ec != std::errc() || end != last || first == last || n < 0) return std::nullopt;
    return ScriptedProbe(n);
}

std::shared_ptr<ProbeCheck> ScriptedProbe::send(const std::string& url) {
    ++sent_;
    auto check = std::make_shared<ProbeCheck>(url);
    // The count already includes this check: with a limit of 2, checks 1 and 2 pass and the third
    // fails.
    const bool fails = failAfter_ && sent_ > *failAfter_;
    check->finish(fails, fails ? offlineError : "");
    return check;
}

}  // namespace tw
