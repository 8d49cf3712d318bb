/*
 * Holds the shop's table and works out from the current player state whether an item is owned.
 * Rows keep the addresses of the flags, so the table can be built once and still follow every
 * change. Flag and Boost items are judged by their flag, Spray and Tap items by how far a counter
 * is from its maximum.
 */
#include "menus/ShopGood.h"

#include "core/player_stats.h"

namespace tw {

using ps = player_stats;
using L = ShopGood::List;
using K = ShopGood::Kind;

const std::array<ShopGood, ShopGood::count>& ShopGood::all() {
    // Built on the first call. Values follow the declaration order of the fields, and omitted ones
    // keep their defaults: unlockbugSpray stops after its question, so its achievement is -1.
    // Positions restart at 0 in each list. Prerequisites form chains: spraylv3 needs spraylv2,
    // which needs unlockedspray.
    static const std::array<ShopGood, count> goods = {{
        {"life_upg_1", L::enhancementGoods, 0, K::Flag, &ps::life_upg_1, nullptr,
         "You want to purchase first life upgrade for: ", 5},
        {"life_upg_2_button", L::enhancementGoods, 1, K::Flag, &ps::life_upg_2, &ps::life_upg_1,
         "You want to purchase Second life upgrade for: ", 6},
        {"coin_upg_1_button", L::enhancementGoods, 2, K::Flag, &ps::coin_upg_1, nullptr,
         "You want to purchase first coin upgrade for: ", 7},
        {"coin_upg_2_button", L::enhancementGoods, 3, K::Flag, &ps::coin_upg_2, &ps::coin_upg_1,
         "You want to purchase second coin upgrade for: ", 8},
        {"slowMo_button", L::enhancementGoods, 4, K::Flag, &ps::hasSlowmo, nullptr,
         "You want to purchase slow down game effect for: ", 9},
        {"FFW_button", L::enhancementGoods, 5, K::Flag, &ps::hasFastFw, nullptr,
         "You want to purchase speedy game effect for: ", 10},
        {"addSprayTowers", L::enhancementGoods, 6, K::Spray, nullptr, nullptr,
         "You want to add an additional ant spray use for: ", 11},
        {"upgTaps", L::enhancementGoods, 7, K::Tap, nullptr, nullptr, "You want to upgrade your taps for: ", 12},
        {"unlockbugSpray", L::TurretGoods, 0, K::Flag, &ps::unlockedspray, nullptr,
         "You want to purchase Ant repellent 1 for: "},
        {"unlockbugSpray_2", L::TurretGoods, 1, K::Flag, &ps::spraylv2, &ps::unlockedspray,
         "You want to purchase an upgrade for the ant repellent for: "},
        {"unlockbugSpray_3", L::TurretGoods, 2, K::Flag, &ps::spraylv3, &ps::spraylv2,
         "You want to purchase the final upgrade for the ant repellent for: ", 11, false},
        {"lifeboost", L::boostGoods, 0, K::Boost, &ps::haslifeboost, nullptr, ""},
        {"coinboost", L::boostGoods, 1, K::Boost, &ps::hascoineboost, nullptr, ""},
        {"dropboost", L::boostGoods, 2, K::Boost, &ps::hasdropboost, nullptr, ""},
    }};
    return goods;
}

std::optional<int> ShopGood::stepsLeft() const {
    if (kind == Kind::Spray) return ps::maxAllowedSprayes - ps::allowedSprayersToBuild;
    if (kind == Kind::Tap) return ps::maxTapUpg - ps::tapUpgs;
    // No value means that the item has no counter, which differs from 0, a counter at its maximum.
    return std::nullopt;
}

bool ShopGood::owned() const {
    // The condition tests whether there is a count, not whether it is nonzero, so 0 steps left
    // still returns here, as owned. Spray and Tap rows must not reach the line below, because
    // their flag is null.
    if (const auto left = stepsLeft()) return *left == 0;
    return *flag;
}

}  // namespace tw
