/*
 * Static counters for one level: begin() clears them and stamps the start, decide() fixes the end
 * once.
 */
#include "core/LevelTally.h"

#include "core/player_stats.h"
#include "platform/time/Time.h"

namespace tw {

void LevelTally::spend(const int& purse, int amount) {
    // Compared by address, so another purse holding an equal amount is not counted.
    if (&purse == &player_stats::Money) spent += amount;
}

void LevelTally::arrived(int path) {
    if (path >= 0 && path < static_cast<int>(arrivals.size())) ++arrivals[static_cast<std::size_t>(path)];
}

void LevelTally::begin() {
    // Must come first: it also zeroes startedAt.
    resetToDefaults();
    startedAt = Time::time();
}

double LevelTally::decide(double now) {
    if (decidedAt < 0) decidedAt = now;
    return decidedAt - startedAt;
}

void LevelTally::resetToDefaults() {
    earned = spent = refunded = 0;
    arrivals = {};
    sold.clear();
    startedAt = 0;
    decidedAt = -1;
}

}  // namespace tw
