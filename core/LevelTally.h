#pragma once
// What happened in the level being played, for the report after it: coins
// earned from kills, spent on towers, upgrades and spots, and back from
// sales; the ants that reached the cake, by path; the records of towers sold
// on the way; and when the level began. Counted as it happens (runtime state,
// outside every scene field), begun afresh when a level starts.

#include <array>
#include <string>
#include <vector>

namespace tw {

class LevelTally {
public:
    struct TowerRecord {
        std::string title;
        int kills = 0;
        float damage = 0;
    };

    static inline int earned = 0;
    static inline int spent = 0;
    static inline int refunded = 0;
    static inline std::array<int, 4> arrivals{};  // by path index
    static inline std::vector<TowerRecord> sold;
    static inline double startedAt = 0;  // game seconds
    static inline double decidedAt = -1; // game seconds when the level was first decided; -1 while it runs

    // Counts `amount` taken from `purse` when it is the coin purse (not the cakes).
    static void spend(const int& purse, int amount);
    // An ant on path `path` reached the cake; paths outside the table are not counted.
    static void arrived(int path);
    // A new level: zero counts, the clock starts now.
    static void begin();
    // The level is decided now (the first call counts: a skip after a loss
    // keeps the time of the loss); the seconds it was played.
    static double decide(double now);
    static void resetToDefaults();
};

}  // namespace tw
