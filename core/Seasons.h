#pragma once
// The seasons, listed once, and the build indices of their levels. A season
// is a month; its key names the level manager's `seasonalLevel` and the
// player's progress fields (KEY_maxLevel, KEY_updGift) in the save file. The
// months with levels come in the build list in this order after the main
// menu (index 0), 20 levels each; the champion's gambit and the tournaments
// follow. The level generator writes the build list and the level scenes
// from this table, the menu generator the season tabs and level buttons.
// Header only and free of engine types, so the generators read it too.

#include <array>
#include <cstdint>
#include <string_view>

namespace tw {

struct Season {
    std::string_view key;    // "oct_21"
    std::string_view title;  // "October 2021": level titles and the menu's tab
    bool hasLevels;          // the build list holds levelsPerSeason levels of it
};

inline constexpr int levelsPerSeason = 20;
inline constexpr int tournamentLevels = 6;

// In calendar order: the save file's order of the progress fields. The menu
// generator (tools/menugen) reads these rows as written: {"key", "Title", bool}.
inline constexpr std::array<Season, 12> seasons = {{
    {"oct_21", "October 2021", true},
    {"nov_21", "November 2021", false},
    {"dec_21", "December 2021", true},
    {"jan_22", "January 2022", true},
    {"feb_22", "February 2022", false},
    {"mar_22", "March 2022", false},
    {"apr_22", "April 2022", false},
    {"may_22", "May 2022", false},
    {"jun_22", "June 2022", false},
    {"jul_22", "July 2022", false},
    {"aug_22", "August 2022", false},
    {"sep_22", "September 2022", false},
}};

// The season whose progress the gambit and the tournaments raise, shown first in the menu.
inline constexpr std::string_view currentSeason = "jan_22";

// A season as the level manager's `seasonalLevel` field holds it: the row of seasons.
enum class SeasonType : std::uint8_t {};

constexpr auto enumNames(SeasonType) {
    std::array<std::string_view, seasons.size()> names{};
    for (std::size_t i = 0; i < seasons.size(); ++i) names[i] = seasons[i].key;
    return names;
}

// The build index of the first level of the season `key`; -1 when it has no levels.
constexpr int firstBuildIndex(std::string_view key) {
    int index = 1;
    for (const Season& season : seasons) {
        if (!season.hasLevels) continue;
        if (season.key == key) return index;
        index += levelsPerSeason;
    }
    return -1;
}

// The gambit comes after the last seasonal level, then the tournaments.
constexpr int gambitBuildIndex() {
    int index = 1;
    for (const Season& season : seasons)
        if (season.hasLevels) index += levelsPerSeason;
    return index;
}

constexpr int firstTournamentBuildIndex() { return gambitBuildIndex() + 1; }

}  // namespace tw
