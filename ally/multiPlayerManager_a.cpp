/*
 * Runs the partner's building, selling and revenge as coroutines that share its credits, its
 * tallies and the turret held by each spot. Start draws the tier and the tolerances, and after a
 * pause one routine looks for a first building spot while another evaluates the situation again
 * and again. An evaluation can start a revenge sale, a jinx box or a new search for a spot, which
 * leads through a delay to build(). The game goes on during the waits, so state seen before a wait
 * has to be tested again after it. Once the partner is spiteful, a loop of random sales replaces
 * the evaluations.
 */
#include "ally/multiPlayerManager_a.h"

#include "ally/RandomPick.h"
#include "level/Gmanager.h"
#include "platform/render/Renderer.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Hud.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "towers/nodes.h"
#include "towers/turrete.h"
#include "waves/waveSpawner.h"

#include <algorithm>
#include <sstream>

namespace tw {

// ---- set-up ----

void multiPlayerManager_a::Start() {
    choosePlayer2Profile();
    resetConversation();
    // The upper bound is excluded: with the default limits 5 and 10 the tolerance is 5 to 9 sales.
    SellingTolerance = Random::Range(minSellingTolerance, MaxSellingTolerance);
    // One slot for each entry of AllNode; PlayerBuiltTurret takes this size as the record's limit.
    playerNodesWithTurs.assign(AllNode.size(), Ref<nodes>());
    turArryCounter = 0;
    drawTier();
    StartCoroutine(lateStart());
}

void multiPlayerManager_a::choosePlayer2Profile() {
    if (const auto f = RandomPick::index(P2Framesprt.size())) hud::setSprite(P2Frame, P2Framesprt[*f]);
    if (const auto p = RandomPick::index(P2Imgsprt.size())) hud::setSprite(P2Img, P2Imgsprt[*p]);
}

// 8 and 9 give noob, 4 to 7 expert, 0 to 3 intermedeate.
void multiPlayerManager_a::drawTier() {
    const int t = Random::Range(0, 10);
    AI = t >= 8 ? typing::noob : t >= 4 ? typing::expert : typing::intermedeate;
}

Routine multiPlayerManager_a::lateStart() {
    co_await wait(2.42f);
    if (levelEnded()) co_return;
    greet();
    StartCoroutine(checkNodeAvailability());
    StartCoroutine(recurringActions());
}

// ---- what the level manager relays ----

void multiPlayerManager_a::getMoney(int n) { credits = Mathf::AddClamped(credits, n); }

void multiPlayerManager_a::getMoneyFromSale(int money) { credits = Mathf::AddClamped(credits, money); }

// The tally steers the revenge branches of evaluate and, on reaching SellingTolerance, ends the
// loop in recurringActions.
void multiPlayerManager_a::towerSold() { ++myTurretsSold; }

// The record has one slot per spot: a spot already recorded is not recorded
// again, and a full record takes no more (a later revenge sale empties it).
void multiPlayerManager_a::PlayerBuiltTurret(Ref<nodes> node) {
    // Counted before the checks, so a tower rebuilt on a recorded spot still raises the number.
    ++playerbuiltturrs;
    if (!node || std::find(playerNodesWithTurs.begin(), playerNodesWithTurs.end(), node) != playerNodesWithTurs.end())
        return;
    // The lower bound protects the cast below: -1 would become a huge index.
    if (turArryCounter < 0 || turArryCounter >= static_cast<int>(playerNodesWithTurs.size())) return;
    playerNodesWithTurs[static_cast<std::size_t>(turArryCounter)] = node;
    ++turArryCounter;
}

void multiPlayerManager_a::PlayerSoldTurrets() { --playerbuiltturrs; }

// Counts from the spots themselves instead of keeping a tally, so a tower that is gone or leaving
// drops out without any bookkeeping.
int multiPlayerManager_a::towersStanding() const {
    int towers = 0;
    for (const Ref<nodes>& spot : AllNode) {
        const turrete* t = spot && spot->turret ? spot->turret->GetComponent<turrete>() : nullptr;
        if (t && !t->leaving() && t->Turowner == ownerTag) ++towers;
    }
    return towers;
}

// ---- the evaluation loop ----

bool multiPlayerManager_a::levelEnded() { return Gmanager::gameEnded; }

int multiPlayerManager_a::waveIndex() const { return WS ? WS->waveIndex : 0; }

int multiPlayerManager_a::enemiesAlive() const { return WS ? WS->enemiesAlive : 0; }

Routine multiPlayerManager_a::recurringActions() {
    co_await wait(1.0f);
    while (!levelEnded() && myTurretsSold < SellingTolerance && !spiteful) {
        // The first round uses evalTime as configured, since a new value is drawn only inside
        // evaluate. With the default 7.0 the first evaluation comes 8 s after this routine starts.
        co_await wait(evalTime);
        // A noob that gives up leaves here, so neither the spite draw nor setEnabled(false) below
        // is reached.
        if (!evaluate()) co_return;
    }
    // Reaching the tolerance gives one chance of spite: with the default threshold 3 the draws 0,
    // 1 and 2 succeed, which is 30%. If the partner is not spiteful after this, it switches itself
    // off.
    if (myTurretsSold >= SellingTolerance && Random::Range(0, 10) < spitnessThreshold) {
        spiteful = true;
        co_await wait(1.0f);
    }
    if (spiteful) {
        co_await spiteLoop();
        co_return;
    }
    setEnabled(false);
}

bool multiPlayerManager_a::evaluate() {
    // True does not keep the loop going here, because its own condition tests the level's end
    // next.
    if (levelEnded()) return true;
    getevalTime();
    const int wave = waveIndex();
    // The late revenge needs an earlier one that ran to its end, as only the end of
    // sellFromPlayerTurrets sets the flag.
    if (wave >= 8 && myTurretsSold >= 4 && soldPlayerTurretsForInitRevenger) {
        spiteful = true;
        StartCoroutine(sellFromPlayerTurrets());
    }
    if (wave <= 4 && myTurretsSold >= 2 && !soldPlayerTurretsForInitRevenger) {
        const int a = Random::Range(0, 10);
        const int b = Random::Range(0, 10);
        // A draw of 0 to 3 (40%) makes the partner spiteful, and for tiers above noob b adds a
        // sale in half of those cases, 20% overall. In the other 60% a noob gives up, while the
        // other tiers start the sale without turning spiteful.
        if (a <= 3) {
            spiteful = true;
            if (b <= 4 && AI != typing::noob) startRevengeSale();
        } else if (AI == typing::noob) {
            return false;
        } else {
            startRevengeSale();
        }
    }
    if (Random::Range(0, 10) <= 1 && AI != typing::noob) Jinx();
    evaluateSelftalking(wave);
    considerBuilding();
    return true;
}

void multiPlayerManager_a::startRevengeSale() {
    Jinx();
    StartCoroutine(sellFromPlayerTurrets());
}

// Called in each evaluation while the level runs, so the pause before the next one varies within
// the tier's limits.
void multiPlayerManager_a::getevalTime() {
    switch (AI) {
        case typing::noob: evalTime = Random::Range(evalTimeMin_N, evalTimeMax_N); break;
        case typing::intermedeate: evalTime = Random::Range(evalTimeMin_I, evalTimeMax_I); break;
        case typing::expert: evalTime = Random::Range(evalTimeMin_E, evalTimeMax_E); break;
    }
}

int multiPlayerManager_a::buildingChanceCalculator() const {
    // Despite their names, the buildChanceMax values are the lowest possible draw. With the
    // defaults and a threshold of 5, the draws 6 to 9 lead to building: 4 of 5 for a noob, 4 of 7
    // for an intermedeate and 4 of 6 for an expert.
    const int floor = AI == typing::noob ? buildChanceMax_N : AI == typing::intermedeate ? buildChanceMax_I : buildChanceMax_E;
    return Random::Range(floor, 10);
}

void multiPlayerManager_a::considerBuilding() {
    if (buildingChanceCalculator() > buildingThreshold) StartCoroutine(checkNodeAvailability());
    else Log::info("not going to build");
}

// The result is the wait in seconds between choosing a spot and building on it; a shorter one
// leaves the player less time to take the spot.
float multiPlayerManager_a::DeterminBuildSpeed() const {
    switch (AI) {
        case typing::noob: return Random::Range(2.2f, 4.5f);
        case typing::intermedeate: return Random::Range(1.7f, 3.5f);
        case typing::expert: break;
    }
    return Random::Range(1.2f, 2.5f);
}

// ---- choosing a spot ----

bool multiPlayerManager_a::isFree(const nodes* spot) { return spot && !spot->isLocked && !spot->turret; }

// In the opening phase a taken spot means a new draw 1.2 s later; later on a
// taken spot may get another action instead.
Routine multiPlayerManager_a::checkNodeAvailability() {
    for (;;) {
        co_await wait(1.2f);
        if (levelEnded()) co_return;
        const auto i = RandomPick::index(InitGameNode.size());
        const auto j = RandomPick::index(AllNode.size());
        if (waveIndex() <= 4) {
            const bool noob = AI == typing::noob;
            // A noob draws from all spots, the other tiers from InitGameNode. The index is valid
            // only for its own array, so the builder started below has to read the same one.
            const auto pick = noob ? j : i;
            if (!pick) co_return;
            // Goes back to the 1.2 s wait. With no free spot the search repeats until the level
            // ends or the wave passes 4, where the single attempt below takes over.
            if (!isFree((noob ? AllNode : InitGameNode)[*pick].get())) continue;
            StartCoroutine(noob ? InitGeneralTurrBuilder(*pick) : initSpacesTurrBuilder(*pick));
            co_return;
        }
        if (!j) co_return;
        if (isFree(AllNode[*j].get())) StartCoroutine(GeneralTurrBuilder(*j));
        else if (otherActionAllowed()) considerOtherActionExp(*j);
        co_return;
    }
}

// Chance of using a taken spot for something else: 30% for a noob (0 to 2), 60% for an
// intermedeate (0 to 5), and certain for an expert.
bool multiPlayerManager_a::otherActionAllowed() {
    switch (AI) {
        case typing::noob: return Random::Range(0, 10) <= 2;
        case typing::intermedeate: return Random::Range(0, 10) <= 5;
        case typing::expert: break;
    }
    return true;
}

// ---- building ----

std::size_t multiPlayerManager_a::buildableKinds() const {
    // The shorter list sets the limit, so each kind below it has both a template and a price.
    return std::min(turretToBuild.size(), turretToBuildCost.size());
}

// The spot is looked at again when the tower is placed: the player may have
// built there (or it may have gone) during the build delay, and then nothing
// is built or paid.
bool multiPlayerManager_a::build(std::size_t kind, nodes* spot) {
    if (kind >= buildableKinds() || !turretToBuild[kind]) return false;
    if (!isFree(spot)) {
        Log::info("the spot was taken meanwhile");
        return false;
    }
    GameObject* tower = Object::Instantiate(turretToBuild[kind], spot->GetBuildPosition(), Quaternion::identity());
    if (!tower) return false;
    // Paid only once the tower exists, so a failed attempt costs nothing. The price is not
    // compared with the credits here: callers do that right before the call, with no wait in
    // between.
    credits -= turretToBuildCost[kind];
    spot->turret = Ref<GameObject>(tower);
    if (turrete* t = tower->GetComponent<turrete>()) {
        t->turNode = Ref<nodes>(spot);
        // towersStanding recognises the partner's towers by this tag.
        t->Turowner = ownerTag;
    }
    markAsAllys(*tower);
    Log::info("im building!");
    return true;
}

// The noob's opening move: one try with the first kind and no follow-up, so the next tower has to
// come from a later evaluation.
Routine multiPlayerManager_a::InitGeneralTurrBuilder(std::size_t spot) {
    co_await wait(DeterminBuildSpeed());
    if (levelEnded() || buildableKinds() == 0) co_return;
    if (credits >= turretToBuildCost[0]) build(0, AllNode[spot].get());
    else Log::info("no money");
}

Routine multiPlayerManager_a::initSpacesTurrBuilder(std::size_t spot) {
    co_await wait(DeterminBuildSpeed());
    if (levelEnded() || buildableKinds() == 0) co_return;
    const bool canPay = credits >= turretToBuildCost[0];
    if (AI == typing::intermedeate) {
        if (!canPay) {
            Jinx();
            Log::info("no money");
            co_return;
        }
        const int c = Random::Range(0, 10);
        build(0, InitGameNode[spot].get());
        // A draw of 0 to 6 (70%) looks for another spot at once, whether or not this tower could
        // be placed.
        if (c <= 6) StartCoroutine(checkNodeAvailability());
        co_return;
    }
    if (!canPay) co_return;
    build(0, InitGameNode[spot].get());
    co_await wait(1.45f);
    // An expert keeps building while it can pay: with 200 credits, a price of 80 and no income it
    // places two towers and stops at 40. After wave 4 the search leads to GeneralTurrBuilder,
    // which does not continue the chain.
    StartCoroutine(checkNodeAvailability());
}

Routine multiPlayerManager_a::GeneralTurrBuilder(std::size_t spot) {
    const float delay = DeterminBuildSpeed();
    std::ostringstream line;
    line << "Build speed is " << delay;
    Log::info(line.str());
    co_await wait(delay);
    if (levelEnded()) co_return;
    // The kind is drawn without regard to the credits. If it is too dear, nothing cheaper is
    // tried.
    const auto kind = RandomPick::index(buildableKinds());
    if (!kind) co_return;
    if (credits < turretToBuildCost[*kind]) {
        if (AI != typing::noob) Jinx();
        co_return;
    }
    build(*kind, AllNode[spot].get());
}

void multiPlayerManager_a::considerOtherActionExp(std::size_t index) {
    nodes* spot = index < AllNode.size() ? AllNode[index].get() : nullptr;
    if (!spot) return;
    // Unlocking is the whole action for this turn; building on the spot needs another draw.
    if (spot->isLocked) {
        if (credits < unlockPrice) return;
        spot->isLocked = false;
        credits -= unlockPrice;
        spot->updateColor();
        return;
    }
    turrete* tower = spot->turret ? spot->turret->GetComponent<turrete>() : nullptr;
    if (!tower || tower->leaving() || !tower->isUpgradable || credits < tower->upg_cost) return;
    credits -= tower->upg_cost;
    tower->Tovik_self_upg(*spot);
    // The spot is read again, so the tint goes to the tower it holds after the upgrade.
    if (spot->turret) markAsAllys(*spot->turret);
}

// The ally's towers stand on a tinted base, so the player can tell them apart.
void multiPlayerManager_a::markAsAllys(GameObject& tower) {
    if (Renderer* base = tower.GetComponent<Renderer>()) base->color = allyTowerTint;
}

// ---- revenge, spite and jinx boxes ----

Routine multiPlayerManager_a::spiteLoop() {
    for (;;) {
        // The level's end is the only way out. It is tested once per round, so the routines
        // started below test it for themselves.
        if (levelEnded()) {
            setEnabled(false);
            co_return;
        }
        Jinx();
        co_await wait(1.2f);
        Log::info("spite mode on!");
        StartCoroutine(sellOffTurrets());
        co_await wait(Random::Range(1.2f, 2.2f));
        Jinx();
        // From wave Q3ofLevel on, each round has a 30% chance (0 to 2) of also starting a sale of
        // the recorded towers.
        if (waveIndex() >= Q3ofLevel && Random::Range(0, 10) <= 2) StartCoroutine(sellFromPlayerTurrets());
    }
}

Routine multiPlayerManager_a::sellOffTurrets() {
    co_await wait(0.35f);
    if (levelEnded()) co_return;
    const auto a = RandomPick::index(AllNode.size());
    if (!a) co_return;
    Log::info("selected node for sell is " + std::to_string(*a));
    const nodes* spot = AllNode[*a].get();
    // The reference is kept over the short wait and tested afterwards, because the tower may be
    // gone by then. An empty spot means that nothing is sold this round.
    const Ref<GameObject> tower = spot ? spot->turret : Ref<GameObject>();
    co_await wait(0.2f);
    if (levelEnded() || !tower) co_return;
    if (turrete* t = tower->GetComponent<turrete>()) t->Tovik_self_sell();
}

// Sells whatever stands on the recorded spots, one every 1.55 s; afterwards
// the record starts empty again.
Routine multiPlayerManager_a::sellFromPlayerTurrets() {
    co_await wait(1.2f);
    for (std::size_t slot = 0; slot < playerNodesWithTurs.size(); ++slot) {
        // Empty slots take their wait too: a record of 10 slots needs 1.2 + 10 * 1.55 = 16.7 s to
        // reach the end.
        co_await wait(1.55f);
        if (levelEnded()) co_return;
        // The record may have changed size during the wait, so the index is tested again before
        // use.
        if (slot >= playerNodesWithTurs.size()) break;
        const nodes* spot = playerNodesWithTurs[slot].get();
        turrete* tower = spot && spot->turret ? spot->turret->GetComponent<turrete>() : nullptr;
        if (!tower) continue;
        tower->Tovik_self_sell();
        playerNodesWithTurs[slot] = Ref<nodes>();
    }
    // Rules out the early revenge in evaluate and makes the late one possible. A sale cut off by
    // the level's end does not get here.
    soldPlayerTurretsForInitRevenger = true;
    std::fill(playerNodesWithTurs.begin(), playerNodesWithTurs.end(), Ref<nodes>());
    turArryCounter = 0;
}

void multiPlayerManager_a::Jinx() {
    if (levelEnded() || !jinxBox) return;
    const Ref<GameObject>* place = RandomPick::from(sportTojinx);
    // Two different gaps: no places configured at all, or a drawn place whose object is not set.
    if (!place || !*place) return;
    GameObject* box = Object::Instantiate(jinxBox, (*place)->transform().position(), Quaternion::identity());
    // The second argument is a delay, so the box stays for 0.5 to 3.2 s before it is removed.
    if (box) Object::Destroy(box, Random::Range(0.5f, 3.2f));
}

}  // namespace tw
