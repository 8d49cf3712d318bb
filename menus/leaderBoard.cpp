/*
 * Fills the leaderboard's text columns for one of three views. Each refresh method passes a header
 * and a row list to show, which works out how many rows fit and writes them through showRow.
 */
#include "menus/leaderBoard.h"

#include "platform/ui/Hud.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"

#include <algorithm>
#include <string>

namespace tw {

void leaderBoard::refreshSeasonal() { show(timeHeader, &SeasonalWinnersNames, "SeasonalWinnersNames"); }

void leaderBoard::refreshgambit() { show(streakHeader, &GambitWinnersNames, "GambitWinnersNames"); }

// A null list makes show write the placeholder pair in each row.
void leaderBoard::refreshChallenge() { show(streakHeader, nullptr, ""); }

void leaderBoard::show(std::string_view header, const std::vector<LeadersConstructor>* rows, std::string_view field) {
    hud::setText(time_amount, header);
    const std::size_t wanted = SeasonalWinnersNames.size();
    // The smallest size wins, so no index in the loop runs past an end: 10 wanted rows, 8 name
    // texts, 9 value texts and 5 list rows give 5.
    std::size_t shown = std::min({wanted, WinnersNamesTMP.size(), time.size()});
    if (rows) shown = std::min(shown, rows->size());
    if (shown < wanted) {
        Log::error("leaderBoard on " + gameObject().name() + ": " + std::to_string(wanted) +
                   " rows, but WinnersNamesTMP, time" + (rows ? ", " + std::string(field) : std::string()) +
                   " hold only " + std::to_string(shown));
    }
    // Texts past `shown` are not written and keep what they held.
    for (std::size_t i = 0; i < shown; ++i) {
        if (rows) showRow(i, (*rows)[i].PersonsNAme, (*rows)[i].time);
        else showRow(i, comingSoon, noValue);
    }
}

void leaderBoard::showRow(std::size_t i, std::string_view name, std::string_view value) {
    hud::setText(WinnersNamesTMP[i], name);
    hud::setText(time[i], value);
}

}  // namespace tw
