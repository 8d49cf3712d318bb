#pragma once
// The ants of the levels. Each kind plays differently: ordinary ants, fast
// and frail ones, slow armoured ones, icy and fiery ones that put the level
// into its cold or hot mode when they die, and the golden ant that only taps
// can hurt (the tap bellows slows it). The levels spawn counted copies of the
// first five kinds, one template per kind and path (an ant walks the path its
// template names); the special-ant spawner sends the golden ant and special
// (uncounted) icy and fiery ants along the first path.

#include "Json.h"

#include <string>
#include <vector>

namespace tw::levelgen {

class AntKind {
public:
    std::string name;    // "ordinary", "fast", ...
    std::string sprite;  // its art piece
    double size = 0.6;   // drawn size, world units
    double speed = 1;    // world units per second
    double health = 10;
    int worth = 20;      // coins for killing it
    double turning = 5;  // rotationSpeed
    bool freezes = false;
    bool heats = false;

    enum Counted { ordinary, fast, armoured, icy, fiery };
    static const std::vector<AntKind>& counted();  // indexed by Counted
    static const AntKind& golden();

    // Health of each toughness tier (1, 2, ...) as a multiple of the kind's.
    static constexpr double tierHealth[] = {1, 1.5, 2.25, 3.4, 5};
    static constexpr int tiers = 5;
    // The highest tier whose health multiple does not exceed `toughness`.
    static int tierFor(double toughness);

    // "ant_fast_p2" (tier 1), "ant_fast_p2_t3": a counted fast ant on path 2.
    static std::string templateName(Counted kind, int path, int tier);
    // "super_golden", "super_icy", "super_fiery".
    static std::string specialName(const AntKind& kind);

    // The template file of a counted ant on `path` of `tier`, or of a special ant.
    Json countedTemplate(Counted kind, int path, int tier) const;
    Json specialTemplate() const;

private:
    Json templateOf(const std::string& name, int path, int tier, bool special) const;
};

}  // namespace tw::levelgen
