/*
 * Gives the tower descriptions, refusals and panel labels as constants. BuildFlow reads
 * sprayLimit, mustPurchaseUpgrade, sellFor and upgradeFor straight from here, so a change to them
 * reaches both managers; descriptions and the other refusals it takes through the manager's
 * members.
 */
#pragma once
// The fixed wording of the build flow. `buildManager` holds these as
// class-wide texts and `buildManager1` as per-object fields; both start from
// the constants here so the wording lives in one place.

namespace tw::BuildTexts {

inline constexpr const char* slipperD_1 =
    "A light projctile shooting tower, has a normal shooting speed, medium range, with normal damage";
inline constexpr const char* bootD_1 =
    "A heavy cannon that shoots deadly prjectiles, very slow shooting speed, and short ranged but guarenteed to kill";
// Adjacent literals are joined as they stand, so the space before a closing quote keeps two words
// apart.
inline constexpr const char* magD_1 =
    "A magnifying glass used to concentrate the sun rays and burn the enemy, has a long range and slightly low "
    "damage but may leave the enemy with a burn";
inline constexpr const char* fluD_1 =
    "A wind device used to blow cold air, has a medium range and low damage but will slow down the enemy while "
    "under it's effect";
inline constexpr const char* tapfluD_1 =
    "A special turret, that will only target the golden ants! Although it does not damage them it slows them "
    "significantly";
inline constexpr const char* poisonD_1 =
    "The ultimate ant killing tower, Will permanently slow and poison the enemy to lose life over time";
// Shown when coins do not cover a build; not_enough_money_msg is the counterpart for upgrades.
inline constexpr const char* not_enough_money = "Not enough money to build this tower";
// SelectNode shows this for each spot it is given.
inline constexpr const char* cant_build_here_error_msg =
    "Can't build here! Choose an empty space Or click on the turret to upgrade it";
inline constexpr const char* not_enough_money_msg = "Not enough money to upgrade tower!";
// Also the answer for a tower flagged as upgradable that has no successor template.
inline constexpr const char* tower_cant_be_upg = "Tower can not be upgraded!";
inline constexpr const char* not_enough_cupcakes_upg = "Not enough Cupcakes to upgrade tower!";
inline constexpr const char* not_enough_cupcakes_bld = "Not enough Cupcakes to build tower!";

// Messages without a configurable field.
inline constexpr const char* sprayLimit =
    "Build limit for this turret reached! to build more please upgrade your spray build limit.";
inline constexpr const char* mustPurchaseUpgrade = "Must purchase corresponding tower upgrade first!";
// {0} and {1} are placeholders to be filled in, so rewording must keep both.
inline constexpr const char* unlockQuestion = "Do you want to unlock this building position for {0} {1} ?";
inline constexpr const char* insufficientCoins = "Insufficent Coins to unlock!";
inline constexpr const char* insufficientCakes = "Insufficent Cakes to unlock!";
// The trailing space matters: the number is appended directly, giving "Sell for 37". The same
// holds for upgradeFor.
inline constexpr const char* sellFor = "Sell for ";
inline constexpr const char* upgradeFor = "Upgrade for ";
inline constexpr const char* antCoins = "Ant Coins";
inline constexpr const char* cakes = "Cakes";
inline constexpr const char* moreThanOne = "More than 1 build manager in scene.";

}  // namespace tw::BuildTexts
