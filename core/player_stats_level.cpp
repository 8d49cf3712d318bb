// The per-level part of player_stats: the behaviour on a level scene's player
// object (starting coins and lives, boosts, the cake, the speed controls); the
// process-wide player state is in player_stats.cpp.

#include "core/LevelTally.h"
#include "core/player_stats.h"
#include "platform/math/Mathf.h"

#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/ui/Hud.h"

namespace tw {

// ---- level start ----

void player_stats::Awake() {
    money_upgCheck();
    life_upgCheck();
    Money = startMoney;
    lives = startLives;
    for (const auto* button : {&normalMoButton, &slowMoButton, &FFWButton}) hud::setInteractable(*button, false);
    if (dec_21_maxLevel > 20) finishedMonthlyChallengesdec = true;
}

void player_stats::Start() {
    LevelTally::begin();
    cake_spawn();
    ingameSpeedUps();
    builtsprays = 0;
    for (const auto* indicator : {&lifeBoostUi, &coinBoostUi, &dropBoostUi}) hud::show(*indicator, false);
}

bool player_stats::inCoopLevel() const { return GM && GM->multiPlayer(); }

void player_stats::updateStats() {
    money_upgCheck();
    life_upgCheck();
}

void player_stats::money_upgCheck() {
    if (inCoopLevel()) startMoney = 200;
    else if (coin_upg_2) startMoney = coin_upg_2_amount;
    else if (coin_upg_1) startMoney = coin_upg_1_amount;
}

void player_stats::life_upgCheck() {
    if (inCoopLevel()) startLives = 1;
    else if (life_upg_2) startLives = life_upg_2_amount;
    else if (life_upg_1) startLives = life_upg_1_amount;
}

void player_stats::cake_spawn() {
    const Template& cake = chosenCake();
    if (!cake) {
        if (GM) Log::warning("Player object '" + gameObject().name() + "': no cake template to place");
        return;
    }
    if (!cake_spawn_loc) {
        Object::Instantiate(cake);
        return;
    }
    const Transform& at = cake_spawn_loc->transform();
    Object::Instantiate(cake, at.position(), at.rotation());
}

// The draw happens even when the chosen variant is not configured, so the
// sequence of random draws does not depend on the scene's wiring.
const Template& player_stats::chosenCake() const {
    if (life_upg_2) {
        const Template* variants[] = {&cake_1_1, &cake_1_2, &cake_1_3};
        return *variants[Random::Range(0, 3)];
    }
    if (life_upg_1) {
        const Template* variants[] = {&cake_1, &cake_2};
        return *variants[Random::Range(0, 2)];
    }
    return nCake;
}

void player_stats::ingameSpeedUps() {
    if (hasSlowmo) {
        hud::setInteractable(slowMoButton, true);
        hud::setInteractable(normalMoButton, true);
    }
    if (hasFastFw) {
        hud::setInteractable(FFWButton, true);
        hud::setInteractable(normalMoButton, true);
    }
}

// ---- boosts ----

void player_stats::checkBoosts() { StartCoroutine(boostsAfterDelay()); }

Routine player_stats::boostsAfterDelay() {
    co_await wait(boostDelay);
    checkforboosts();
}

// The assignments are absolute: coins earned before the boosts apply are
// replaced, by design of the boost.
void player_stats::checkforboosts() {
    if (hascoineboost) {
        Money = Mathf::AddClamped(startMoney, coinboost);
        hud::show(coinBoostUi, true);
    }
    if (haslifeboost) {
        lives = startLives + lifeboost;
        hud::show(lifeBoostUi, true);
    }
    if (hasdropboost) hud::show(dropBoostUi, true);
}

// With the drop boost the gain is coinMulti × amount in single precision,
// truncated toward zero (5 pays 7, 50 pays 75 at 1.5).
void player_stats::getMoney(int amount) {
    const int paid = hasdropboost && boostingAllowed ? Mathf::ClampToInt(coinMulti * static_cast<float>(amount)) : amount;
    const int before = Money;
    Money = Mathf::AddClamped(Money, paid);
    LevelTally::earned += Money - before;
}

}  // namespace tw
