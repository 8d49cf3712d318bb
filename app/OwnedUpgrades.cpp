/*
 * Copies the player's shop state into a plain value and back, compares two such values, and turns
 * them to and from JSON. Values come from ofPlayer or fromJson, and apply writes one over the
 * player state. Writing and reading JSON share one field list, so a field added there is handled
 * in both directions, while ofPlayer, apply, purchases and covers name their fields by hand.
 */
#include "app/OwnedUpgrades.h"

#include "core/Seasons.h"
#include "core/player_stats.h"

#include <stdexcept>

namespace tw {
namespace {

using ps = player_stats;

// Every field with its JSON key, for reading and writing alike.
template <class O, class V>
void eachField(O& o, V&& visit) {
    // These keys are the stored format: fromJson demands each one, so a new or renamed key makes
    // it refuse JSON written before.
    visit("life1", o.life1);
    visit("life2", o.life2);
    visit("coin1", o.coin1);
    visit("coin2", o.coin2);
    visit("slowMo", o.slowMo);
    visit("fastForward", o.fastForward);
    visit("spray", o.spray);
    visit("spray2", o.spray2);
    visit("spray3", o.spray3);
    visit("sprayers", o.sprayers);
    visit("taps", o.taps);
    visit("cakes", o.cakes);
    visit("decemberFinished", o.decemberFinished);
}

int one(bool owned) { return owned ? 1 : 0; }

}  // namespace

OwnedUpgrades OwnedUpgrades::ofPlayer() {
    OwnedUpgrades o;
    o.life1 = ps::life_upg_1;
    o.life2 = ps::life_upg_2;
    o.coin1 = ps::coin_upg_1;
    o.coin2 = ps::coin_upg_2;
    o.slowMo = ps::hasSlowmo;
    o.fastForward = ps::hasFastFw;
    o.spray = ps::unlockedspray;
    o.spray2 = ps::spraylv2;
    o.spray3 = ps::spraylv3;
    o.sprayers = ps::allowedSprayersToBuild;
    o.taps = ps::tapUpgs;
    o.cakes = ps::Cupcakes;
    // The flag itself is set when the next level starts.
    o.decemberFinished = ps::finishedMonthlyChallengesdec || ps::dec_21_maxLevel > levelsPerSeason;
    return o;
}

void OwnedUpgrades::apply() const {
    ps::life_upg_1 = life1;
    ps::life_upg_2 = life2;
    ps::coin_upg_1 = coin1;
    ps::coin_upg_2 = coin2;
    ps::hasSlowmo = slowMo;
    ps::hasFastFw = fastForward;
    ps::unlockedspray = spray;
    ps::spraylv2 = spray2;
    ps::spraylv3 = spray3;
    ps::allowedSprayersToBuild = sprayers;
    ps::tapUpgs = taps;
    // Two or more tap upgrades give the second damage value and one gives the first; with none the
    // current damage stays.
    ps::pressDamage = taps >= 2 ? ps::pressDamageUpg2 : taps == 1 ? ps::pressDamageUpg1 : ps::pressDamage;
    ps::Cupcakes = cakes;
    // A finish that ofPlayer took from the level reached comes back as the flag itself;
    // dec_21_maxLevel is not touched.
    ps::finishedMonthlyChallengesdec = decemberFinished;
}

int OwnedUpgrades::purchases() const {
    // One sprayer is the starting allowance, not a purchase: life1 with sprayers 2 and taps 1
    // counts 1 + 1 + 1 = 3.
    return one(life1) + one(life2) + one(coin1) + one(coin2) + one(slowMo) + one(fastForward) + one(spray) +
           one(spray2) + one(spray3) + (sprayers - 1) + taps;
}

bool OwnedUpgrades::covers(const OwnedUpgrades& other) const {
    // Fails only when the other owns it and this one does not.
    const auto has = [](bool mine, bool theirs) { return mine || !theirs; };
    return has(life1, other.life1) && has(life2, other.life2) && has(coin1, other.coin1) &&
           has(coin2, other.coin2) && has(slowMo, other.slowMo) && has(fastForward, other.fastForward) &&
           has(spray, other.spray) && has(spray2, other.spray2) && has(spray3, other.spray3) &&
           sprayers >= other.sprayers && taps >= other.taps && has(decemberFinished, other.decemberFinished);
}

nlohmann::ordered_json OwnedUpgrades::json() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    eachField(*this, [&out](const char* key, const auto& value) { out[key] = value; });
    return out;
}

OwnedUpgrades OwnedUpgrades::fromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("expected an object of upgrades");
    OwnedUpgrades o;
    eachField(o, [&json](const char* key, auto& value) {
        using T = std::remove_reference_t<decltype(value)>;
        const auto found = json.find(key);
        // The end check comes first, as found may not be dereferenced there. A number written as
        // 2.0 is no integer and is refused.
        const bool fits = found != json.end() &&
                          (std::is_same_v<T, bool> ? found->is_boolean() : found->is_number_integer());
        if (!fits)
            throw std::runtime_error(std::string("field \"") + key + "\": expected " +
                                     (std::is_same_v<T, bool> ? "true or false" : "a whole number"));
        value = found->template get<T>();
    });
    return o;
}

}  // namespace tw
