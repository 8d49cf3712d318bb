#pragma once
// What a player owns from the shop, and the cakes in hand: the permanent
// enhancements (life and coin upgrades, the speed buttons, extra bug-spray
// towers, tap upgrades) and the bug-spray tower with its two upgrades, as
// the player state holds them. The campaign reads it when it starts a level
// for the first time; the level tests put a recorded one back.
//
// As JSON: {"life1":true,"life2":false,"coin1":true,...,"sprayers":2,
// "taps":1,"cakes":3,"decemberFinished":false}.

#include <nlohmann/json.hpp>

#include <string>

namespace tw {

struct OwnedUpgrades {
    bool life1 = false, life2 = false, coin1 = false, coin2 = false;
    bool slowMo = false, fastForward = false;
    bool spray = false, spray2 = false, spray3 = false;
    int sprayers = 1;  // bug-spray towers allowed per level
    int taps = 0;      // tap upgrades bought
    int cakes = 0;
    bool decemberFinished = false;  // the last December level won: opens the gold bellows

    // From the player state / onto it (the tap damage follows the tap upgrades).
    static OwnedUpgrades ofPlayer();
    void apply() const;

    // The shop purchases these stand for (cakes and progress aside).
    int purchases() const;
    // Whether every upgrade of `other` is owned here too (cakes aside).
    bool covers(const OwnedUpgrades& other) const;

    nlohmann::ordered_json json() const;
    // Throws std::runtime_error naming the field that is missing or of the wrong type.
    static OwnedUpgrades fromJson(const nlohmann::json& json);
};

}  // namespace tw
