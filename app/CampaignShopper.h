#pragma once
// The campaign's visits to the menu's upgrade shop, made through the shop's
// own operations by name (the ones its tabs and buttons call), so it buys
// exactly as a player pressing them does and the shop's checks and prices
// apply. Its strategy:
//  - Upgrades, in this order, each as often as the shop sells it: the first
//    coin upgrade, the first life upgrade, the bug-spray tower, the second
//    coin upgrade, bug-spray level 2, the second life upgrade, the tap
//    upgrades, bug-spray level 3, the extra bug-spray towers. The visit stops
//    at the first item the cakes do not pay for (the player saves up for it);
//    a refused purchase costs nothing. The speed buttons are never bought:
//    the autoplayer plays at normal speed.
//  - Before the retry of a lost level, the life boost by video, when the
//    shop offers it and the player does not hold one.
//  - When a lost level cannot be skipped for want of cakes, the menu's free
//    cake video, one per call.

#include "app/OwnedUpgrades.h"

#include <array>
#include <string_view>

namespace tw {

class SceneCalls;

class CampaignShopper {
public:
    struct Item {
        std::string_view tab;     // the tab operation that lists it
        std::string_view select;  // its selection operation
        bool (*owned)(const OwnedUpgrades&);  // sold out for this player
    };
    static const std::array<Item, 9> priority;

    static constexpr std::string_view shopType = "upg_shop";

    explicit CampaignShopper(const SceneCalls& calls) : calls_(calls) {}

    // Whether the menu has a shop.
    bool open() const;
    // Buys by the strategy what the cakes pay for; returns the purchases made.
    int buyUpgrades() const;
    // Asks for the life boost by video; false when there is nothing to ask.
    bool lifeBoostByVideo() const;
    // Asks for one cake by video; false when the menu offers none.
    bool cakeByVideo() const;

private:
    bool buy(const Item& item) const;

    const SceneCalls& calls_;
};

}  // namespace tw
