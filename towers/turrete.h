#pragma once
// A tower on a build spot. Every `search_timer` seconds it picks the nearest
// tagged ant within `range`; every physics step it turns its head to the
// target and either counts down to the next projectile or holds its beam on
// the target (damage per second, optional one-step or permanent slow).
// Upgrades replace it by its successor template; sales remove it.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/InternedString.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/scene/Template.h"
#include "towers/TowerKinds.h"
#include "towers/towerLevelRelay.h"

#include <span>
#include <string>
#include <vector>

namespace tw {

class buildManager;
class enemy;
class nodes;
struct PointerEvent;

class turrete : public Behaviour {
public:
    using typing = TowerType;  // a row of towerKinds

    bool isUpgradable = false;
    std::string restriction_before_upg;     // "spraylv2" / "spraylv3" for spray towers
    typing tower_type = towerType("slipper");
    Ref<GameObject> firePoint;              // muzzle
    Ref<GameObject> partToRotate;           // the head that turns
    float rotation_speed = 5;
    Ref<GameObject> rangeIndicator;
    float rangeTimer = 1.85f;               // seconds the range shows after the start
    bool payWithCupcakes = false;           // its upgrade is paid in cakes
    int tur_price = 0;                      // its worth
    int upg_cost = 0;
    Template nextTowerForUpg;
    Template tur_upg_fx;
    float upg_fx_timer = 0;
    Template sell_fx;
    float sell_fx_timer = 0;
    float range = 0;
    float fireRate = 0;                     // shots per second
    float fireCountdown = 0;                // seconds until the next shot
    bool use_ray = false;                   // beam tower
    Ref<LineRenderer> linerenderer;
    Ref<ParticleSystem> ray_burn_smoke;
    Ref<Light> burn_light;
    Ref<ParticleSystem> glowglass;
    float ray_damage = 0;                   // beam damage per second
    bool can_slow = false;
    float slow_factor = 0;
    bool can_perma_slow = false;
    float perma_slow_factor = 0;
    Template bulletTemplate;
    bool fire_point_vfx = false;
    Template fire_point_fx;
    float destroy_time = 0;
    float search_timer = 0.5f;
    std::string enemyTag = "Enemy";
    Ref<GameObject> target;                 // runtime: current target
    Ref<enemy> targetEnemy;                 // runtime: its ant behaviour
    std::string tur_type;                   // name of tower_type, set at start
    Ref<nodes> turNode;                     // the spot it stands on
    // Owner tag, "player" or "tovik": interned, as every ant it hurts keeps it.
    InternedString Turowner{"player"};
    Ref<towerLevelRelay> GM;                // the level manager, taken at start
    Ref<tw::buildManager> buildManager;     // taken at start
    // What this tower has done in this level (shown in the tower panel; not
    // part of the scene data).
    int kills = 0;
    float damageDone = 0;

    void Start();
    // Every tower's step in one loop, in start order: turn to the target,
    // then shoot or beam.
    static void FixedUpdateAll(std::span<Behaviour* const> towers);
    void OnPointerDown(const PointerEvent& event);

    void UpdateTarget();
    // Turns the head by the fraction dt × rotation_speed towards `aimedAt`,
    // about the vertical axis only.
    void LockOnTarget(const GameObject& aimedAt, float dt);
    void shoot();
    // Holds the beam on `aimedAt`, the target as the step began; whether it
    // killed the ant.
    bool raybeam(const GameObject& aimedAt, float dt);
    void self_upg();
    void Tovik_self_upg(nodes& spot);
    void self_sell();
    void Tovik_self_sell();
    void appopotosis();
    void disselect_turret();
    // Damages `ant` in this tower's name and counts the damage and a kill;
    // whether it killed the ant.
    bool hurt(enemy& ant, float amount);
    // Being replaced or sold this frame: no further sale or upgrade applies.
    bool leaving() const;
    Routine showRange();
    // The player's towers standing in play (not templates, not leaving), in building order.
    static std::vector<turrete*> playersInPlay();

    template <class V>
    void fields(V& v) {
        v("isUpgradable", isUpgradable);
        v("restriction_before_upg", restriction_before_upg);
        v("tower_type", tower_type);
        v("firePoint", firePoint);
        v("partToRotate", partToRotate);
        v("rotation_speed", rotation_speed);
        v("rangeIndicator", rangeIndicator);
        v("rangeTimer", rangeTimer);
        v("payWithCupcakes", payWithCupcakes);
        v("tur_price", tur_price);
        v("upg_cost", upg_cost);
        v("nextTowerForUpg", nextTowerForUpg);
        v("tur_upg_fx", tur_upg_fx);
        v("upg_fx_timer", upg_fx_timer);
        v("sell_fx", sell_fx);
        v("sell_fx_timer", sell_fx_timer);
        v("range", range);
        v("fireRate", fireRate);
        v("fireCountdown", fireCountdown);
        v("use_ray", use_ray);
        v("linerenderer", linerenderer);
        v("ray_burn_smoke", ray_burn_smoke);
        v("burn_light", burn_light);
        v("glowglass", glowglass);
        v("ray_damage", ray_damage);
        v("can_slow", can_slow);
        v("slow_factor", slow_factor);
        v("can_perma_slow", can_perma_slow);
        v("perma_slow_factor", perma_slow_factor);
        v("bulletTemplate", bulletTemplate);
        v("fire_point_vfx", fire_point_vfx);
        v("fire_point_fx", fire_point_fx);
        v("destroy_time", destroy_time);
        v("search_timer", search_timer);
        v("enemyTag", enemyTag);
        v("target", target);
        v("targetEnemy", targetEnemy);
        v("tur_type", tur_type);
        v("turNode", turNode);
        v("Turowner", Turowner);
        v("GM", GM);
        v("buildManager", buildManager);
    }

private:
    // Whether the step may have run the level's code (a beam's kill, a shot).
    bool step(float dt);
    bool fireWhenReady(float dt);
    void showBeam();
    void hideBeam();
    bool beamShowing() const;
    void setRangeShown(bool shown);
    Vec3 muzzlePosition() const;
    GameObject* spawnSuccessor();
};

}  // namespace tw
