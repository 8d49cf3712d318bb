#include "Campaign.h"

#include "MapLayout.h"
#include "TutorialLevel.h"
#include "core/Seasons.h"

#include <array>
#include <cmath>

namespace tw::levelgen {
namespace {

using Maps = std::array<const char*, levelsPerSeason>;

// One map per level of each season: one path first, then two, three, four.
constexpr std::array<Maps, 3> seasonMaps = {{
    {"meadow", "switchback", "spiral", "meadow", "fork", "switchback", "hourglass", "spiral", "crossing", "fork",
     "meadow", "trident", "hourglass", "switchback", "crossing", "trident", "spiral", "fourway", "fork", "fourway"},
    {"switchback", "meadow", "fork", "spiral", "hourglass", "meadow", "crossing", "switchback", "trident", "fork",
     "spiral", "hourglass", "crossing", "meadow", "trident", "fourway", "hourglass", "crossing", "trident",
     "fourway"},
    {"meadow", "spiral", "switchback", "fork", "meadow", "crossing", "hourglass", "spiral", "trident", "fork",
     "switchback", "crossing", "fourway", "hourglass", "meadow", "trident", "fork", "fourway", "crossing",
     "fourway"},
}};

// Difficulty of a season's first and last level. A new player starts with the
// current season (January), then plays the earlier ones with what the cakes
// bought meanwhile, so the seasons get harder in that order: October's top
// above January's, December's above October's. Measured with tartwall
// --campaign (see README.md).
constexpr std::array<std::array<double, 2>, 3> seasonDifficulty = {{{0.1, 1.9}, {0.2, 2.0}, {0.1, 1.75}}};

// Cakes for a win: one for every level, three for every fifth, four for the
// last; about what the shop's upgrades cost over the three seasons.
int cakeRewardOf(int n) { return n == levelsPerSeason ? 4 : n % 5 == 0 ? 3 : 1; }

// Indexed by k - 1, as tournaments count from 1.
constexpr std::array<const char*, tournamentLevels> tournamentMaps = {"trident", "fourway", "switchback", "crossing", "spiral",
                                                       "fork"};

bool oneOf(int n, std::initializer_list<int> values) {
    for (int v : values)
        if (v == n) return true;
    return false;
}

}  // namespace

LevelPlan Campaign::seasonLevel(int season, int n) {
    const double t = (n - 1) / double(levelsPerSeason - 1);
    LevelPlan l;
    l.season = seasonKeys().at(static_cast<std::size_t>(season));
    l.lvlId = n;
    l.scene = l.season + "_" + std::to_string(n);
    l.map = seasonMaps.at(static_cast<std::size_t>(season))[static_cast<std::size_t>(n - 1)];
    const auto [easiest, hardest] = seasonDifficulty.at(static_cast<std::size_t>(season));
    l.difficulty = easiest + t * (hardest - easiest);

    l.waves = 5 + season / 2 + static_cast<int>(std::lround(6 * t));
    l.startMoney = n <= 3 ? 250 : 200;
    l.startLives = t < 0.3 ? 5 : t < 0.7 ? 4 : 3;
    l.cakeReward = cakeRewardOf(n);
    l.tappingEquality = oneOf(n, {4, 9, 16});
    l.goldenAnts = oneOf(n, {6, 12, 17});
    const bool lastOfSeason = n == levelsPerSeason;
    l.next = !lastOfSeason                  ? LevelPlan::Next::level
             : l.season != currentSeason ? LevelPlan::Next::season
                                         : LevelPlan::Next::menu;
    return l;
}

LevelPlan Campaign::tournament(int k) {
    LevelPlan l;
    l.scene = "tournament_" + std::to_string(k);
    l.season = std::string(currentSeason);
    l.map = tournamentMaps[k - 1];
    l.difficulty = 2.3 + 0.05 * k;
    l.waves = 12;
    l.startLives = 3;
    l.cakeReward = 2;
    l.tappingEquality = k % 3 == 0;
    l.goldenAnts = k == 2 || k == 5;
    // Needs l.map to be set already, since the lock depends on that map's number of spots.
    l.randomLocks = MapLayout::named(l.map).spotCount >= 10 ? 1 : 0;
    l.next = LevelPlan::Next::menu;
    return l;
}

LevelPlan Campaign::gambit() {
    LevelPlan l;
    l.scene = "gambit_1";
    l.season = std::string(currentSeason);
    l.map = "trident";
    l.difficulty = 2.9;
    l.harderDifficulty = 3.1;
    l.waves = 13;
    l.startLives = 3;
    l.cakeReward = 6;
    l.goldenAnts = true;
    l.next = LevelPlan::Next::menu;
    l.gambit = true;
    l.entryCost = 3;
    l.winsBeforeHarder = 2;
    return l;
}

const std::vector<std::string>& Campaign::seasonKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        // Skipped seasons leave no gap: a season number is a place in this filtered list, not in
        // the seasons table.
        for (const Season& season : seasons)
            if (season.hasLevels) out.emplace_back(season.key);
        return out;
    }();
    return keys;
}

// Sixteen waves on the three-path map, hard enough that the player needs the
// ally's towers beside their own.
LevelPlan Campaign::coop() {
    LevelPlan l;
    l.scene = "multi_1";
    l.season = std::string(currentSeason);
    l.map = "trident";
    l.difficulty = 1.45;
    l.waves = 16;
    l.startLives = 1;  // a co-op level always starts with one life
    l.next = LevelPlan::Next::menu;
    l.coop = true;
    return l;
}

const std::vector<LevelPlan>& Campaign::levels() {
    static const std::vector<LevelPlan> all = [] {
        std::vector<LevelPlan> out;
        for (int s = 0; s < static_cast<int>(seasonKeys().size()); ++s)
            for (int n = 1; n <= levelsPerSeason; ++n) out.push_back(seasonLevel(s, n));
        out.push_back(gambit());
        for (int k = 1; k <= tournamentLevels; ++k) out.push_back(tournament(k));
        out.push_back(coop());
        out.push_back(TutorialLevel::plan());
        return out;
    }();
    return all;
}

std::vector<std::string> Campaign::buildList() {
    // "main_1" takes index 0, so the level at place i of levels() has build index i + 1.
    std::vector<std::string> names = {"main_1"};
    for (const LevelPlan& l : levels()) names.push_back(l.scene);
    return names;
}

}  // namespace tw::levelgen
