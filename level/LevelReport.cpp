/*
 * Builds the end-of-level text from LevelTally's shared counts and the towers' own tallies.
 * Enabling the panel collects the tower lines, joins them to the time, coins and arrivals, and
 * replaces the field's text.
 */
#include "level/LevelReport.h"

#include "core/LevelTally.h"
#include "platform/time/Time.h"
#include "towers/TowerFacts.h"
#include "towers/turrete.h"

#include <algorithm>
#include <cmath>

namespace tw {

void LevelReport::OnEnable() {
    // Without a linked text field, LevelTally::decide is not called from here either.
    if (Text* field = text.get()) field->text = compose(LevelTally::decide(Time::time()), towerLines());
}

std::vector<LevelReport::TowerLine> LevelReport::towerLines() {
    std::vector<TowerLine> lines;
    for (const turrete* tower : turrete::playersInPlay())
        lines.push_back({TowerFacts::title(*tower), tower->kills, tower->damageDone, false});
    for (const LevelTally::TowerRecord& gone : LevelTally::sold) lines.push_back({gone.title, gone.kills, gone.damage, true});
    return lines;
}

std::string LevelReport::compose(double seconds, const std::vector<TowerLine>& towers) {
    std::string report = "Time taken: " + clock(seconds) + "\n";
    report += "Coins: " + std::to_string(LevelTally::earned) + " earned, " + std::to_string(LevelTally::spent) + " spent";
    if (LevelTally::refunded > 0) report += ", " + std::to_string(LevelTally::refunded) + " back from sales";
    report += "\n" + arrivals() + "\n";
    // Sold towers are in the list too, so this means none standing and none sold.
    if (towers.empty()) return report + "No towers built";
    for (const TowerLine& t : towers)
        report += "\n" + t.title + (t.sold ? " (sold): " : ": ") + TowerFacts::tally(t.kills, t.damage);
    return report;
}

std::string LevelReport::clock(double seconds) {
    // Rounds before splitting, so 59.6 gives 1:00 and not 0:60; negative times give 0:00.
    const long whole = std::lround(std::max(seconds, 0.0));
    const long s = whole % 60;
    return std::to_string(whole / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

std::string LevelReport::arrivals() {
    std::string parts;
    for (std::size_t p = 0; p < LevelTally::arrivals.size(); ++p) {
        const int ants = LevelTally::arrivals[p];
        // Skipped paths keep their number: counts 0, 3, 2 give "3 on path 2, 2 on path 3".
        if (ants == 0) continue;
        parts += (parts.empty() ? "" : ", ") + std::to_string(ants) + " on path " + std::to_string(p + 1);
    }
    return parts.empty() ? "No ant reached the cake" : "Ants at the cake: " + parts;
}

}  // namespace tw
