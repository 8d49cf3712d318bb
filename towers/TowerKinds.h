#pragma once
// The tower kinds, listed once. Whatever names a tower kind reads this table:
// a tower's `tower_type` field (the row's index), the build manager (build
// limit, description), the palette (order, unlocks), the level generator (the
// palette entries and prices it writes into every scene), the tower art and
// the autoplayer. At run time prices and tuning come from the scene's palette
// and the tower templates; the prices here are what the generator writes.
// Header only and free of engine types, so the level generator reads it too.

#include <array>
#include <cstdint>
#include <string_view>

namespace tw {

// What makes a palette entry usable when the level starts.
enum class TowerUnlock {
    open,                // always
    boughtSpray,         // player_stats::unlockedspray
    decemberChallenges,  // player_stats::finishedMonthlyChallengesdec
};

struct TowerKind {
    std::string_view name;         // "slipper": turret_type, tur_type; templates and art "tower_<name>"
    std::string_view button;       // its palette button, named as the canvas names it
    int paletteIndex;              // its entry in the shop's `turretes`
    int price;                     // build price the generator writes
    bool paidInCakes;              // bought (and upgraded) with cakes instead of coins
    TowerUnlock unlock;
    bool buildLimited;             // counted against player_stats::allowedSprayersToBuild
    bool againstGoldenAnts;        // the kind that hurts golden ants
    int levels;                    // upgrade chain: tower_<name>, tower_<name>_2, ... tower_<name>_<levels>
    std::string_view description;  // the build manager's field that describes it
};

// In `tower_type` order: the templates store the name, the state hash the index.
inline constexpr std::array<TowerKind, 6> towerKinds = {{
    {"slipper", "Slipper", 0, 100, false, TowerUnlock::open, false, false, 3, "slipperD_1"},
    {"boot", "Boot", 1, 200, false, TowerUnlock::open, false, false, 3, "bootD_1"},
    {"mag", "Mag", 2, 150, false, TowerUnlock::open, false, false, 3, "magD_1"},
    {"flu", "Bellows", 3, 120, false, TowerUnlock::open, false, false, 3, "fluD_1"},
    {"tapflu", "TapBellows", 5, 2, true, TowerUnlock::decemberChallenges, false, true, 3, "tapfluD_1"},
    {"poison", "Spray", 4, 250, false, TowerUnlock::boughtSpray, true, false, 3, "poisonD_1"},
}};

// The one line a locked palette entry shows: what opens it.
constexpr std::string_view lockedReason(TowerUnlock unlock) {
    switch (unlock) {
        case TowerUnlock::open: return "";
        case TowerUnlock::boughtSpray: return "Buy it in the shop";
        case TowerUnlock::decemberChallenges: return "Finish December 2021";
    }
    return "";
}

// A tower's kind as its `tower_type` field holds it: the row of towerKinds.
enum class TowerType : std::uint8_t {};

constexpr auto enumNames(TowerType) {
    std::array<std::string_view, towerKinds.size()> names{};
    for (std::size_t i = 0; i < towerKinds.size(); ++i) names[i] = towerKinds[i].name;
    return names;
}

// The row named `name`, or nullptr.
constexpr const TowerKind* findTowerKind(std::string_view name) {
    for (const TowerKind& kind : towerKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

// Whether towers of kind `name` count against the build limit.
constexpr bool buildLimited(std::string_view name) {
    const TowerKind* kind = findTowerKind(name);
    return kind && kind->buildLimited;
}

// The kind of `name`; an unknown name is a compile error where constant.
consteval TowerType towerType(std::string_view name) {
    for (std::size_t i = 0; i < towerKinds.size(); ++i)
        if (towerKinds[i].name == name) return TowerType{static_cast<std::uint8_t>(i)};
    throw "no tower kind of this name";
}

// The kinds in palette order.
constexpr std::array<const TowerKind*, towerKinds.size()> paletteOrder() {
    std::array<const TowerKind*, towerKinds.size()> order{};
    for (const TowerKind& kind : towerKinds) order[static_cast<std::size_t>(kind.paletteIndex)] = &kind;
    return order;
}

}  // namespace tw
