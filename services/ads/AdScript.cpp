/*
 * Turns the command-line script into a default outcome plus exceptions by placement, and looks
 * them up. parse cuts the text at commas and gives up at the first bad item; an empty text leaves
 * the default, which plays the ad.
 */
#include "services/ads/AdScript.h"

namespace tw {

namespace {
std::optional<AdOutcome> outcomeNamed(std::string_view word) {
    const auto names = enumNames(AdOutcome{});
    // The index becomes the enum value, so both lists must keep the same order. Starting at 1
    // refuses "played" as a word.
    for (std::size_t i = 1; i < names.size(); ++i)
        if (names[i] == word) return static_cast<AdOutcome>(i);
    return std::nullopt;
}
}  // namespace

AdOutcome AdScript::outcome(const std::string& placementId) const {
    const auto it = perPlacement_.find(placementId);
    return it == perPlacement_.end() ? default_ : it->second;
}

std::optional<AdScript> AdScript::parse(std::string_view text, std::string& error) {
    AdScript script;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const std::size_t equals = item.find('=');
        // In "skipAd=failed" equals is 6 and the word is "failed"; a bare "finished" is itself the
        // word.
        const std::string_view word = equals == std::string_view::npos ? item : item.substr(equals + 1);
        const auto outcome = outcomeNamed(word);
        if (!outcome || (equals != std::string_view::npos && equals == 0)) {
            error = "'" + std::string(item) + "' is not finished, skipped, failed or unavailable (or PLACEMENT=one of them)";
            return std::nullopt;
        }
        if (equals == std::string_view::npos) script.setDefault(*outcome);
        else script.set(std::string(item.substr(0, equals)), *outcome);
    }
    return script;
}

}  // namespace tw
