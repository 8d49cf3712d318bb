#pragma once
// The shipped levels in build-list order: the seasons with levels (of the
// seasons table, core/Seasons.h) of 20 levels each, the champion's gambit and
// the tournament levels. Each season starts easy (a new player can win its first level
// without upgrades) and gets harder level by level: more waves, more and
// faster ants, tougher kinds, more paths, fewer lives. Every level pays a
// cake, every fifth more; some levels tap for the same damage for every player, some send
// golden ants; the gambit and the tournaments are the hardest. The co-op
// level "multi_1" comes last: appended after the tournaments, it keeps every
// other level's build index, and as the last tournament has no next level,
// nothing leads into it but the partner search. The tutorial level follows
// it (TutorialLevel), loaded from the menu by name.

#include "LevelPlan.h"

#include <string>
#include <vector>

namespace tw::levelgen {

class Campaign {
public:
    // The keys of the seasons with levels, in build-list order.
    static const std::vector<std::string>& seasonKeys();

    static const std::vector<LevelPlan>& levels();
    // "main_1" followed by every level's scene name.
    static std::vector<std::string> buildList();

private:
    static LevelPlan seasonLevel(int season, int n);
    static LevelPlan tournament(int k);
    static LevelPlan gambit();
    static LevelPlan coop();
};

}  // namespace tw::levelgen
