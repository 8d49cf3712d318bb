#pragma once
// What the built-in ad provider does with each placement: play the ad screen
// and let the viewer decide (the default), or answer as scripted, for tests
// and headless runs: "finished", "skipped", "failed" or "unavailable" (never
// ready). Written on the command line as one outcome for every placement
// ("finished") and/or per placement ("skipAd=failed,rewardedVideo=skipped").

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

enum class AdOutcome { Played, Finished, Skipped, Failed, Unavailable };
constexpr auto enumNames(AdOutcome) {
    return std::array<std::string_view, 5>{"played", "finished", "skipped", "failed", "unavailable"};
}

class AdScript {
public:
    AdOutcome outcome(const std::string& placementId) const;
    void setDefault(AdOutcome outcome) { default_ = outcome; }
    void set(const std::string& placementId, AdOutcome outcome) { perPlacement_[placementId] = outcome; }

    // Parses the command-line form; on a bad word, none and `error` says which.
    static std::optional<AdScript> parse(std::string_view text, std::string& error);

private:
    AdOutcome default_ = AdOutcome::Played;
    std::map<std::string, AdOutcome, std::less<>> perPlacement_;
};

}  // namespace tw
