/*
 * Runs a tower from its start to its removal. A repeating search sets the target, and the physics
 * step reads it, so between searches a tower keeps its target even if another comes nearer. Each
 * step turns the head first, then fires a projectile or holds the beam. Beam and projectile damage
 * both pass through `hurt`, which keeps the tower's score. Upgrades and sales stop early once the
 * tower is leaving, and otherwise end in `appopotosis`.
 */
#include "towers/turrete.h"

#include "core/GameSound.h"
#include "core/player_stats.h"
#include "enemies/enemy.h"
#include "platform/engine/Engine.h"
#include "platform/fields/Fields.h"
#include "platform/object/StepEach.h"
#include "platform/object/Object.h"
#include "platform/ui/PointerEvent.h"
#include "towers/ChildPose.h"
#include "towers/Effects.h"
#include "towers/YawTowards.h"
#include "core/LevelEnd.h"
#include "towers/bullet.h"
#include "towers/buildManager.h"
#include "towers/nodes.h"

#include <algorithm>


namespace tw {

void turrete::Start() {
    // Overwrites any value loaded from the scene, so the name that `self_sell` hands to
    // `buildLimited` follows `tower_type`.
    tur_type = std::string(enumName(tower_type));
    setRangeShown(true);
    buildManager = tw::buildManager::instance;
    GM = levelRelay::registeredAs<towerLevelRelay>();
    InvokeRepeating([this] { UpdateTarget(); }, 0, search_timer);
    disableWhenLevelEnds(*this);
    StartCoroutine(showRange());
}

// The nearest active object of the tag within range (ties to the first
// created), from the tag's grid: only the cells within range are read.
void turrete::UpdateTarget() {
    if (GameObject* nearest = GameObject::NearestWithTag(enemyTag, transform().position(), range)) {
        // Both references change together, so the beam damages the same object it is drawn to.
        target = Ref<GameObject>(nearest);
        targetEnemy = Ref<enemy>(nearest->GetComponent<enemy>());
    } else {
        target.reset();
        targetEnemy.reset();
    }
}

// The time step is read again after a tower that killed with its beam or
// shot: a kill runs the level's code, which may change it for the towers
// after it (a shot's projectile is made, awake, in the same step). Turning a
// head and damage alone run no such code.
void turrete::FixedUpdateAll(std::span<Behaviour* const> towers) {
    stepEach<turrete>(towers, [](turrete& tower, float dt) { return tower.step(dt); });
}

bool turrete::step(float dt) {
    const GameObject* aimedAt = target.get();
    if (!aimedAt) {
        // The beam stays on between steps, so losing the target has to switch it off; the check
        // keeps the effects from being stopped again on every idle step.
        if (use_ray && beamShowing()) hideBeam();
        return false;
    }
    LockOnTarget(*aimedAt, dt);
    if (!use_ray) return fireWhenReady(dt);
    return raybeam(*aimedAt, dt);
}

// The countdown runs only while there is a target. It is reset before dt is taken off, so the
// firing step counts towards the next wait: at fireRate 2 and dt 0.02 it becomes 0.5, ends the
// step at 0.48, and the next shot comes about 25 steps later.
bool turrete::fireWhenReady(float dt) {
    const bool fires = fireCountdown <= 0;
    if (fires) {
        shoot();
        fireCountdown = 1 / fireRate;
    }
    fireCountdown -= dt;
    return fires;
}

void turrete::LockOnTarget(const GameObject& aimedAt, float dt) {
    GameObject* head = partToRotate.get();
    if (!head) return;
    const Vec3 direction = aimedAt.transform().position() - transform().position();
    Transform& turning = head->transform();
    // With rotation_speed 5 and dt 0.02 the fraction is 0.1, so the head closes about a tenth of
    // the remaining angle per step. Firing does not wait for it to line up.
    setWorldRotation(turning, yawTowards(turning.rotation(), lookAlong(direction), dt * rotation_speed));
}

// A kill runs the level's code, which may change the target, so the target
// is read again after one; damage alone runs none.
bool turrete::raybeam(const GameObject& aimedAt, float dt) {
    bool killed = false;
    if (enemy* ant = targetEnemy.get()) {
        // Set before the damage, because that damage may kill the ant and the kill should already
        // carry this tower's owner tag.
        ant->killer = Turowner;
        // ray_damage is per second: 30 at dt 0.02 takes 0.6 health in this step.
        killed = hurt(*ant, ray_damage * dt);
        if (can_slow) ant->Slow(slow_factor);
        if (can_perma_slow) ant->perma_slow_enem(perma_slow_factor);
    }
    LineRenderer* line = linerenderer.get();
    if (!(line && line->enabled())) showBeam();
    const Vec3 from = muzzlePosition();
    const Vec3 to = (killed ? *target : aimedAt).transform().position();
    if (line) {
        line->SetPosition(0, from);
        line->SetPosition(1, to);
    }
    if (ParticleSystem* smoke = ray_burn_smoke.get()) setWorldPosition(smoke->transform(), to);
    if (ParticleSystem* glow = glowglass.get()) setWorldPosition(glow->transform(), from);
    return killed;
}

// The line's enabled flag stands for the whole beam; sound, smoke, light and glow have no state of
// their own here.
bool turrete::beamShowing() const {
    const LineRenderer* line = linerenderer.get();
    return line && line->enabled();
}

void turrete::showBeam() {
    GameSound::playShot(enumName(tower_type));
    if (LineRenderer* line = linerenderer.get()) line->setEnabled(true);
    if (ParticleSystem* smoke = ray_burn_smoke.get()) smoke->Play();
    if (Light* light = burn_light.get()) light->setEnabled(true);
    if (ParticleSystem* glow = glowglass.get()) glow->Play();
}

void turrete::hideBeam() {
    if (LineRenderer* line = linerenderer.get()) line->setEnabled(false);
    if (ParticleSystem* smoke = ray_burn_smoke.get()) smoke->Stop();
    if (Light* light = burn_light.get()) light->setEnabled(false);
    if (ParticleSystem* glow = glowglass.get()) glow->Stop();
}

// The head turned in this step, so the muzzle's world values are not kept:
// its position alone is worked out.
Vec3 turrete::muzzlePosition() const {
    const GameObject* muzzle = firePoint.get();
    return muzzle ? worldPositionOf(muzzle->transform()) : transform().position();
}

// Needs a live target, which `step` has checked, since the projectile is aimed by dereferencing
// it. The muzzle effect and sound play even for a tower without a projectile template.
void turrete::shoot() {
    GameSound::playShot(enumName(tower_type));
    if (fire_point_vfx) {
        const GameObject* muzzle = firePoint.get();
        spawnEffect(fire_point_fx, muzzlePosition(), muzzle ? muzzle->transform().rotation() : Quaternion::identity(),
                    destroy_time);
    }
    if (!bulletTemplate) return;
    GameObject* shot = Object::Instantiate(bulletTemplate, muzzlePosition(), Quaternion::identity());
    if (bullet* projectile = shot ? shot->GetComponent<bullet>() : nullptr) {
        // The projectile carries the tag as well as the tower, so a hit after the tower is gone
        // still names its owner.
        projectile->owner = Turowner;
        projectile->shooter = Ref<turrete>(*this);
        projectile->Seek(*target);
    }
}

bool turrete::hurt(enemy& ant, float amount) {
    const bool wasAlive = !ant.isDead;
    // Counted before the damage changes the health, and capped by it: 50 damage on an ant with 20
    // health adds 20, and health below zero adds nothing.
    damageDone += std::max(0.0f, std::min(amount, ant.health));
    ant.TakeDamage(amount);
    // An ant that was already dead is not counted as a second kill.
    const bool killed = wasAlive && ant.isDead;
    if (killed) ++kills;
    return killed;
}

void turrete::OnPointerDown(const PointerEvent& event) {
    tw::buildManager* manager = buildManager.get();
    if (event.overUi || !manager) return;
    manager->SelectTurret(*this);
    // `self_upg` reads this spot back to place the successor.
    manager->selectedTNode = turNode;
    setRangeShown(true);
}

std::vector<turrete*> turrete::playersInPlay() {
    std::vector<turrete*> towers;
    for (GameObject* o : Engine::current().objects()) {
        // Templates' prototypes are in the object list too, but are no towers in play.
        turrete* tower = o->activeInHierarchy() && !o->isPrototype() ? o->GetComponent<turrete>() : nullptr;
        if (tower && tower->Turowner == "player" && !tower->leaving()) towers.push_back(tower);
    }
    return towers;
}

// May return null; callers then leave before touching the spot or destroying the old tower.
GameObject* turrete::spawnSuccessor() {
    const Vec3 here = transform().position();
    GameObject* next = Object::Instantiate(nextTowerForUpg, here, Quaternion::identity());
    spawnEffect(tur_upg_fx, here, Quaternion::identity(), upg_fx_timer);
    return next;
}

void turrete::self_upg() {
    // A second call before the destruction completes would otherwise spawn another successor.
    if (leaving()) return;
    GameObject* next = spawnSuccessor();
    if (!next) return;
    if (turrete* successor = next->GetComponent<turrete>()) {
        const tw::buildManager* manager = buildManager.get();
        successor->turNode = manager ? manager->selectedTNode : turNode;
    }
    // The spot is handed over before the old tower goes, so it does not read as empty in between.
    if (nodes* spot = turNode.get()) spot->turret = Ref<GameObject>(next);
    appopotosis();
}

void turrete::Tovik_self_upg(nodes& spot) {
    if (leaving()) return;
    GameObject* next = spawnSuccessor();
    if (!next) return;
    if (turrete* successor = next->GetComponent<turrete>()) {
        successor->turNode = Ref<nodes>(spot);
        // A new tower's tag defaults to "player", so without this the ally's upgraded tower could
        // be credited to, and listed among, the player's.
        successor->Turowner = "tovik";
    }
    spot.turret = Ref<GameObject>(next);
    appopotosis();
}

// Does the bookkeeping and removal only; no money is paid out here.
void turrete::self_sell() {
    if (leaving()) return;
    if (buildLimited(tur_type)) --player_stats::builtsprays;
    if (towerLevelRelay* level = GM.get(); level && Turowner == "tovik") level->notfyTovikOfSelling();
    spawnEffect(sell_fx, transform().position(), Quaternion::identity(), sell_fx_timer);
    appopotosis();
}

void turrete::Tovik_self_sell() {
    if (leaving()) return;
    // The ally gets the full tur_price, passed through the level manager.
    if (towerLevelRelay* level = GM.get()) level->giveTovkMoney(tur_price);
    spawnEffect(sell_fx, transform().position(), Quaternion::identity(), sell_fx_timer);
    appopotosis();
}

// Marks the object for destruction, which is what makes `leaving` true and blocks further sales
// and upgrades.
void turrete::appopotosis() {
    Object::Destroy(&gameObject());
}

bool turrete::leaving() const {
    return gameObject().isBeingDestroyed();
}

void turrete::disselect_turret() {
    setRangeShown(false);
}

void turrete::setRangeShown(bool shown) {
    if (GameObject* indicator = rangeIndicator.get()) indicator->SetActive(shown);
}

Routine turrete::showRange() {
    co_await wait(rangeTimer);
    setRangeShown(false);
}

}  // namespace tw
