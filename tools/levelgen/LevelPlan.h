#pragma once
// The settings of one level scene, as the campaign table decides them.

#include <string>

namespace tw::levelgen {

struct LevelPlan {
    // Where "Next level" leads after a win: the next scene of the build list
    // (the next level of the season, or the first of the next season), or
    // back to the main menu (the last level of the current season, the
    // gambit and the tournaments, where the next scene of the list is no
    // level to go on with).
    enum class Next { level, season, menu };

    std::string scene;      // "oct_21_3"
    std::string season;     // the season whose progress a win raises
    int lvlId = 0;          // number within the season; 0 for the gambit and tournaments
    std::string map;        // a MapLayout name
    double difficulty = 0;  // 0 for the first level; about 1.7 for the hardest waves
    int waves = 5;
    int startMoney = 200;
    int startLives = 3;
    int cakeReward = 0;     // cakes for a win; 0: the level pays none
    bool tappingEquality = false;
    bool goldenAnts = false;  // the special-ant spawner sends golden ants
    int randomLocks = 0;      // spots locked at random when the level starts
    Next next = Next::level;
    // The champion's gambit: paid entry, counted wins and a second, harder
    // spawner for players who have won it before.
    bool gambit = false;
    int entryCost = 0;
    int winsBeforeHarder = 0;
    double harderDifficulty = 0;
    // The co-op level: the computer ally builds beside the player.
    bool coop = false;
    // The tutorial level: the waves wait for the tutorial's pages.
    bool tutorial = false;
};

}  // namespace tw::levelgen
