/*
 * Keeps one constant table that ties items to flags in the player state, and answers lookups by
 * scanning it. Rows hold the addresses of the flags, not copies, so isOwned sees their current
 * values. Nothing here calls a row's condition or sets a flag: an item whose condition already
 * holds is still not owned until its unlocked flag is set.
 */
#include "menus/ProfileUnlocks.h"

#include "core/player_stats.h"

#include <array>
#include <charconv>

namespace tw {
namespace {

using ps = player_stats;

bool always() { return true; }
bool never() { return false; }

// Where a condition names a purchased flag, the purchase or the milestone is enough: F_2 holds
// once bought, or at 35 used coin boosts without a purchase. The lambdas capture nothing, which
// lets them convert to the plain function pointer in the row.
const std::array<ProfileUnlock, 12> unlocks = {{
    {"I_2", &ps::unlockedImgOfCake, always, &ps::purchasedImgOfCake},
    {"I_3", &ps::unlockedImgOfchampaign, [] { return ps::purchasedImgOfchampaign || ps::jan_22_maxLevel >= 21; },
     &ps::purchasedImgOfchampaign},
    {"I_4", &ps::unlockedImgOfchristmasHat, always, nullptr},
    {"I_5", &ps::unlockedImgOfchmastree, [] { return ps::purchasedImgOfchmastree || ps::dec_21_maxLevel >= 21; },
     &ps::purchasedImgOfchmastree},
    {"I_6", &ps::unlockedImgOfcoin, [] { return ps::purchasedImgOfcoin || ps::coin_upg_2; }, &ps::purchasedImgOfcoin},
    {"I_7", &ps::unlockedImgOfcoins, [] { return ps::coinBoostUsed >= 25; }, nullptr},
    {"I_8", &ps::unlockedImgOfking, never, nullptr},
    {"I_9", &ps::unlockedImgOfmask, always, nullptr},
    {"I_10", &ps::unlockedImgOfmilkshake, [] { return ps::purchasedImgOfmilkshake || ps::life_upg_1; },
     &ps::purchasedImgOfmilkshake},
    {"I_11", &ps::unlockedImgOficecream, [] { return ps::purchasedImgOficecream || ps::life_upg_2; },
     &ps::purchasedImgOficecream},
    {"F_1", &ps::unlockedpurplishFrameSimple, always, &ps::purchasedpurplishFrameSimple},
    {"F_2", &ps::unlockedGoldenFrameSimple, [] { return ps::purchasedGoldenFrameSimple || ps::coinBoostUsed >= 35; },
     &ps::purchasedGoldenFrameSimple},
}};

constexpr std::string_view defaults[] = {"I_0", "I_1", "F_0"};

}  // namespace

std::span<const ProfileUnlock> ProfileUnlocks::table() { return unlocks; }

const ProfileUnlock* ProfileUnlocks::of(std::string_view item) {
    for (const ProfileUnlock& row : unlocks)
        if (row.item == item) return &row;
    return nullptr;
}

bool ProfileUnlocks::isDefault(std::string_view item) {
    for (std::string_view d : defaults)
        if (d == item) return true;
    return false;
}

bool ProfileUnlocks::isOwned(std::string_view item) {
    const ProfileUnlock* row = of(item);
    // An unknown identifier has no row, so the null test must come before the flag is read; the
    // result is then false.
    return isDefault(item) || (row && *row->unlocked);
}

std::optional<int> ProfileUnlocks::indexOf(std::string_view item) {
    if (!item.starts_with("I_") && !item.starts_with("F_")) return std::nullopt;
    const std::string_view digits = item.substr(2);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number must fill the whole rest of the identifier: "I_10" gives 10, while "I_1x" stops
    // before the x and gives none.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return index;
}

}  // namespace tw
