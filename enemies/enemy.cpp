#include "enemies/enemy.h"

#include "core/GameSound.h"
#include "core/LevelEnd.h"
#include "core/LevelTally.h"
#include "core/player_stats.h"
#include "enemies/PathWalker.h"
#include "enemies/WayPointGoals.h"
#include "platform/engine/Engine.h"
#include "platform/object/StepEach.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/EffectBoard.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

namespace tw {

namespace {
const char* const playerTag = "player";
const char* const allyTag = "tovik";

void playEffect(const char* piece, const Vec3& at, float size, float duration, std::string label = {}) {
    EffectBoard::play({.piece = piece, .at = at, .size = size, .label = std::move(label), .duration = duration});
}
}  // namespace

void enemy::Awake() {
    GMi = levelRelay::registeredAs<antLevelRelay>();
    WS = antCounter::registered;
}

void enemy::Start() {
    gameStat();
    isDead = false;
    speed = original_speed;
    health = startHealth;
    PathWalker::begin(pathToFollow, max_wave_point, target);
    update_healthBar();
}

// Reaching a way point runs the level's code (the end of the path may end the
// level, which sets the time step back to normal speed), so the time step is
// read again after it: each ant steps by the time step of the moment it is
// its turn. Each ant tells the physics world itself that it moved, right
// after its step, with the world at hand.
void enemy::FixedUpdateAll(std::span<Behaviour* const> ants) {
    static WayPointGoals goals;
    goals.refresh();
    PhysicsWorld& world = Engine::current().physics();
    stepEach<enemy>(ants, [&](enemy& ant, float dt) { return ant.walk(dt, goals, world); });
}

// The way point's transform as the step found it, or through the reference.
const Transform* enemy::goal(const WayPointGoals& goals) const {
    if (const Transform* point = goals.find(pathToFollow, wavepointIndex, target.handle())) return point;
    const GameObject* other = target.get();
    return other ? &other->transform() : nullptr;
}

// A slow lasts one step unless it is permanent. The speed is written only
// when it differs (bit for bit), so an ant that was not slowed leaves its
// cache line clean, and only then is the flag read (it lies further on).
bool enemy::walk(float dt, const WayPointGoals& goals, PhysicsWorld& world) {
    const Transform* to = goal(goals);
    if (!to) return false;
    const bool reached =
        PathWalker::stepUntold(transform(), to->position(), speed, rotationSpeed, dt, waypointSensitivity, heading);
    world.moved(gameObject());
    if (reached) GetNextWaypoint();
    if (std::bit_cast<std::uint32_t>(speed) != std::bit_cast<std::uint32_t>(original_speed) && !perma_slowed)
        speed = original_speed;
    return reached;
}

void enemy::GetNextWaypoint() {
    if (PathWalker::advance(pathToFollow, wavepointIndex, max_wave_point, target) == PathWalker::Advance::end)
        EndPaath();
}

// ---- damage ----

// A tap is a release over the ant; a press on it released elsewhere is none.
void enemy::OnPointerUp(const PointerEvent& e) {
    if (!e.isOver(gameObject())) return;
    killer = playerTag;
    GameSound::play(GameSound::tap);
    playEffect("tap_ripple", transform().position(), 1.2f, 0.45f);
    TakeDamage(player_stats::pressDamage);
    hitEffect();
}

void enemy::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("JinxBox")) StartCoroutine(jinxed());
}

Routine enemy::jinxed() {
    // Two hits, the first before any wait and the second 0.5 s later. The killer is set again for
    // each, since a tap in between would have claimed the ant for the player.
    for (int counter = 2; counter > 0;) {
        killer = allyTag;
        TakeDamage(player_stats::pressDamage);
        hitEffect();
        --counter;
        co_await wait(0.5f);
    }
}

void enemy::TakeDamage(float amount) {
    health -= amount;
    update_healthBar();
    showHit();
    if (health <= 0) Die();
}

// The hurt ant flashes and shows the health it has left (its bar hides at
// full health and once it is gone).
void enemy::showHit() {
    Renderer* look = GetComponent<Renderer>();
    if (!look) return;
    look->meter = std::max(health, 0.0f) / startHealth;
    look->flash.start(Color::white(), 0.12f);
}

void enemy::Slow(float amount) { speed = (1 - amount) * original_speed; }

void enemy::perma_slow_enem(float amount) {
    perma_slowed = true;
    speed = (1 - amount) * original_speed;
}

void enemy::update_healthBar() {
    if (!hasHealthBar) return;
    if (Image* bar = healthBar_ui.get()) bar->setFillAmount(health / startHealth);
}

void enemy::hitEffect() {
    if (!particles) return;
    GameObject* effect = Object::Instantiate(particles, transform().position(), transform().rotation());
    Object::Destroy(effect, 2);
}

// ---- leaving play ----

// An ant leaves play once: killed (however many hits land in the same step) or
// arrived at the cake, never both.
void enemy::Die() {
    if (isDead || arrived) return;
    GameSound::play(GameSound::antDeath);
    playEffect("kill_burst", transform().position(), 1.1f, 0.4f);
    payKiller();
    if (canFreeze) {
        if (GMi) GMi->coldMode();
    } else if (canHeatUp) {
        if (GMi) GMi->HotMode();
    }
    Object::Destroy(&gameObject());
    if (!isSpecialAnt) leaveCount();
    isDead = true;
    if (GMi) GMi->CheckLives();
}

void enemy::payKiller() {
    if (!GMi) return;
    if (killer == playerTag) {
        const auto before = player_stats::Money;
        GMi->givePlayerMoney(worth);
        if (const auto paid = player_stats::Money - before; paid > 0)
            playEffect("coin_pop", transform().position(), 1.0f, 0.9f, "+" + std::to_string(paid));
    } else if (killer == allyTag && GMi->multiPlayer())
        GMi->giveTovikMoney(worth);
}

void enemy::EndPaath() {
    if (isDead || arrived) return;
    arrived = true;
    player_stats::lives -= 1;
    GameSound::play(GameSound::lifeLost);
    LevelTally::arrived(static_cast<int>(pathToFollow));
    if (GMi) GMi->lifeLost();
    if (!isSpecialAnt) leaveCount();
    Object::Destroy(&gameObject());
    if (GMi) GMi->CheckLives();
}

void enemy::leaveCount() {
    if (WS) WS->antLeft();
}

// Looks at once and then every polling interval whether the level ended; at
// the first look after it did, the ant disables itself. Ants started in the
// same frame share the timer, so a crowd costs nothing per ant until then.
void enemy::gameStat() { disableWhenLevelEnds(*this); }

}  // namespace tw
