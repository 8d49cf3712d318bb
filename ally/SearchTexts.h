#pragma once
// The texts of the partner search's message box, by state: headline,
// sub-line and button caption. An empty text clears its field; `keep`
// leaves it as it was.

#include <optional>
#include <string_view>

namespace tw {

struct SearchTexts {
    std::string_view bigText;
    std::string_view smallText;
    std::optional<std::string_view> buttonText;
    bool buttonShown;

    static constexpr std::string_view searchingTitle = "Searching for an ally...";
    static constexpr std::string_view reconnectingTitle = "Reconnecting...";
    static constexpr std::string_view disconnectedTitle = "Disconnected!";
};

namespace searchStates {
inline constexpr SearchTexts searching{SearchTexts::searchingTitle, "This won't take long!", "Cancel", true};
inline constexpr SearchTexts noInternet{"Please make sure you have an active internet connection!", "", "Ok", true};
inline constexpr SearchTexts reconnecting{SearchTexts::reconnectingTitle, "", "Ok", false};
inline constexpr SearchTexts leaving{SearchTexts::disconnectedTitle, "Exiting the level...", std::nullopt, false};
}  // namespace searchStates

}  // namespace tw
