/*
 * Turns a difficulty into spawner waves. For each wave groupsOf picks kinds, counts, spacing and
 * tiers, overPaths splits every group over the paths, and waveOf writes the parts as JSON and
 * reports how long they take to spawn. plan() keeps the longest of these times, because one gap
 * serves the whole level. Nothing here is random, so equal arguments give equal waves.
 */
#include "WavePlanner.h"

#include "AntTemplates.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tw::levelgen {
namespace {

using Kind = AntTemplates::Counted;

// Toughness (health multiple) of a wave's ants: 1 + difficulty x (start +
// growth x progress through the level).
constexpr double toughnessStart = 0.1, toughnessGrowth = 1.1;

struct Group {
    Kind kind;
    int count;
    double rate;  // seconds between two ants
    int tier = 1;
    int path = 0;
};

// Spacing shrinks with difficulty down to a floor: fast ants come every 0.6 s at 0.4 and every
// 0.35 s from 1.4 on.
double rateOf(Kind kind, double d) {
    switch (kind) {
        case AntTemplates::fast: return std::max(0.35, 0.7 - 0.25 * d);
        case AntTemplates::armoured: return std::max(0.8, 1.6 - 0.5 * d);
        case AntTemplates::icy:
        case AntTemplates::fiery: return 1.2;
        default: return std::max(0.5, 1.1 - 0.4 * d);
    }
}

// Kinds of wave w of `waves` and the share of the wave's ants each brings.
std::vector<std::pair<Kind, double>> mixOf(int w, int waves, double d) {
    // The first waves let the player build up before the harder kinds come.
    const bool fast = d >= 0.2 && w >= 2, armoured = d >= 0.35 && w >= 3;
    // A level of one wave does not come here; its wave 0 takes the ordinary mix below.
    if (waves > 1 && w == waves - 1) {
        std::vector<std::pair<Kind, double>> all = {{AntTemplates::ordinary, 0.4}};
        if (fast) all.push_back({AntTemplates::fast, 0.3});
        if (armoured) all.push_back({AntTemplates::armoured, 0.3});
        return all;
    }
    // The mixes repeat every four waves, and a case whose kinds are not allowed yet falls back to
    // ordinary ants: wave 1 is too early for fast ones, wave 5 is not. Case 3 may add fast ants
    // unchecked, since the conditions for armoured ones include those for fast.
    switch (w % 4) {
        case 1:
            if (fast) return {{AntTemplates::fast, 0.6}, {AntTemplates::ordinary, 0.4}};
            break;
        case 2:
            if (armoured) return {{AntTemplates::ordinary, 0.6}, {AntTemplates::armoured, 0.4}};
            if (fast) return {{AntTemplates::ordinary, 0.7}, {AntTemplates::fast, 0.3}};
            break;
        case 3:
            if (armoured) return {{AntTemplates::armoured, 0.5}, {AntTemplates::fast, 0.5}};
            if (fast) return {{AntTemplates::fast, 0.5}, {AntTemplates::ordinary, 0.5}};
            break;
        default: break;
    }
    return {{AntTemplates::ordinary, 1.0}};
}

std::vector<Group> groupsOf(int w, int waves, double d, double crowd) {
    // A single wave counts as the end of the level, which also avoids a division by zero.
    const double f = waves > 1 ? w / double(waves - 1) : 1;
    const bool last = waves > 1 && w == waves - 1;
    // At difficulty 0.5 and crowd 1 the totals run from 4.5 ants in the first wave to 12 x 1.2 =
    // 14.4 in the last.
    const double first = 3 + 3 * d, biggest = 6 + 12 * d;
    const double total = (first + (biggest - first) * f) * (last ? 1.2 : 1) * crowd;
    // Ants get tougher through the level, the more so the harder it is: a
    // toughness between two tiers sends some ants of each, in proportion.
    const double toughness = 1 + d * (toughnessStart + toughnessGrowth * f);
    const int tier = AntTemplates::tierFor(toughness);
    // Tiers count from 1 but tierHealth from 0, so the entries read are this tier's and the next
    // one's. Were they 1 and 1.5, a toughness of 1.2 would send 0.4 of the ants one tier up. The
    // top tier has no next one, and 0 keeps tier + 1 from being used.
    const double above = tier < AntTemplates::tiers ? (toughness - AntTemplates::tierHealth[tier - 1]) /
                                                     (AntTemplates::tierHealth[tier] - AntTemplates::tierHealth[tier - 1])
                                               : 0;
    std::vector<Group> groups;
    const auto add = [&](Kind kind, int count) {
        const int tougher = static_cast<int>(std::lround(count * above));
        if (count > tougher) groups.push_back({kind, count - tougher, rateOf(kind, d), tier});
        if (tougher > 0) groups.push_back({kind, tougher, rateOf(kind, d), tier + 1});
    };
    // At least one ant of each kind in the mix comes, however small its share; this also leaves
    // waveOf a first part to read.
    for (const auto& [kind, share] : mixOf(w, waves, d)) add(kind, std::max(1, static_cast<int>(std::lround(share * total))));
    // These come on top of the total: icy in wave 2, fiery in wave 5, icy again in wave 8.
    if (d >= 0.5 && w % 3 == 2) add((w / 3) % 2 == 0 ? AntTemplates::icy : AntTemplates::fiery, d > 1 ? 2 : 1);
    return groups;
}

// Every group in `paths` parts, one per path (parts without ants dropped).
std::vector<Group> overPaths(const std::vector<Group>& groups, int paths) {
    std::vector<Group> parts;
    for (const Group& g : groups)
        for (int p = 0; p < paths; ++p) {
            // The first paths take the remainder: 7 ants on 3 paths become 3, 2 and 2. There must
            // be at least one path.
            const int count = g.count / paths + (p < g.count % paths ? 1 : 0);
            if (count > 0) parts.push_back({g.kind, count, g.rate, g.tier, p});
        }
    return parts;
}

double round2(double v) { return std::round(v * 100) / 100; }

Json waveOf(const std::vector<Group>& parts, double& seconds) {
    const Group& main = parts.front();
    Json wave = {
        {"enemyTemplate", {AntTemplates::templateName(main.kind, main.path, main.tier)}},
        {"enemyCountMin", main.count},
        {"enemyCountMax", main.count},
        {"enemySRateMin", round2(main.rate)},
        {"enemySRateMax", round2(main.rate)},
        {"spawnPointEntry", main.path},
    };
    // Times of all parts are added up, with the rounded rates the spawner gets: 6 ants at 0.9 s
    // and 4 at 0.5 s make 7.4 s.
    seconds = main.count * round2(main.rate);
    if (parts.size() == 1) return wave;
    wave["additionalSpawns"] = true;
    wave["addsUseMultiSpawnPoint"] = true;
    // The four lists run in step: the same index in each describes one part.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const Group& g = parts[i];
        wave["additionalEnemiesTemplate"].push_back(AntTemplates::templateName(g.kind, g.path, g.tier));
        wave["addSpawnPointEntry"].push_back(g.path);
        wave["amountOfSpawns"].push_back(g.count);
        wave["addsRate"].push_back(round2(g.rate));
        seconds += g.count * round2(g.rate);
    }
    return wave;
}

}  // namespace

WavePlan WavePlanner::plan(int waves, double difficulty, int paths, double crowd) {
    WavePlan plan;
    double longest = 0;
    for (int w = 0; w < waves; ++w) {
        double seconds = 0;
        plan.waves.push_back(waveOf(overPaths(groupsOf(w, waves, difficulty, crowd), paths), seconds));
        longest = std::max(longest, seconds);
    }
    // A longest wave of 20.3 s gives ceil(23.3) = 24 s; short waves still get 10 s.
    plan.timeBetweenWaves = std::max(10.0, std::ceil(longest + slack));
    return plan;
}

}  // namespace tw::levelgen
