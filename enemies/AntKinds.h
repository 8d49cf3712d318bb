#pragma once
// The ant kinds, listed once. The level generator writes every ant template
// from this table (assets/templates/ant_<kind>_p<path>[_t<tier>].json and
// super_<kind>.json), the ant art draws each kind's sprite, and the
// autoplayer knows the golden ant by its sprite. At run time speed, health
// and worth come from the templates. Each kind plays differently: ordinary
// ants, fast and frail ones, slow armoured ones, icy and fiery ones that put
// the level into its cold or hot mode when they die, and the golden ant that
// only taps can hurt (the tap bellows slows it).
// Header only and free of engine types, so the level generator reads it too.

#include <array>
#include <string_view>

namespace tw {

struct AntKind {
    std::string_view name;    // "ordinary", "fast", ...
    std::string_view sprite;  // its art piece
    double size;              // drawn size, world units
    double speed;             // world units per second
    double health;
    int worth;                // coins for killing it
    double turning;           // rotationSpeed
    bool freezes;             // its death puts the level into its cold mode
    bool heats;               // ... into its hot mode
    bool counted;             // the waves send it (one template per path and tier)
    bool golden;              // tagged "GoldenAnt": only taps hurt it
    int specialChance;        // weight among the special-ant spawner's picks; 0: never sent by it
    std::string_view title;   // its name as the player reads it
    std::string_view note;    // what sets it apart, told when it first appears (none for the common kind)
};

// The special-ant spawner's entries come in this order, golden first.
inline constexpr std::array<AntKind, 6> antKinds = {{
    {"golden", "ant_golden", 0.7, 1.4, 25, 150, 5, false, false, false, true, 8, "Golden ant", "only taps hurt it"},
    {"ordinary", "ant", 0.6, 1.0, 10, 20, 5, false, false, true, false, 0, "Ant", ""},
    {"fast", "ant_fast", 0.5, 2.2, 6, 16, 8, false, false, true, false, 0, "Fast ant", "quick but frail"},
    {"armoured", "ant_armoured", 0.75, 0.7, 30, 40, 3, false, false, true, false, 0, "Armoured ant", "slow and tough"},
    {"icy", "ant_icy", 0.65, 1.2, 18, 30, 5, true, false, true, false, 1, "Icy ant", "its death slows everything down"},
    {"fiery", "ant_fiery", 0.65, 1.2, 18, 30, 5, false, true, true, false, 1, "Fiery ant", "its death speeds everything up"},
}};

// The row drawn as the art piece `sprite`, or nullptr.
constexpr const AntKind* findAntKindBySprite(std::string_view sprite) {
    for (const AntKind& kind : antKinds)
        if (kind.sprite == sprite) return &kind;
    return nullptr;
}

// The row named `name`, or nullptr.
constexpr const AntKind* findAntKind(std::string_view name) {
    for (const AntKind& kind : antKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

}  // namespace tw
