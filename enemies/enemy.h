#pragma once
// An ant: walks its way-point path at its speed, turning smoothly; takes damage
// from towers, taps and the ally's jinx boxes; pays whoever killed it; costs a
// life at the end of the path. Bears the tag "Enemy".
#include <span>
#include <string>
#include <vector>

#include "enemies/antCounter.h"
#include "enemies/antLevelRelay.h"
#include "enemies/PathWalker.h"
#include "enemies/path.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/physics/Collider.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/scene/Template.h"

namespace tw {

class PhysicsWorld;
class WayPointGoals;

class enemy : public Behaviour {
public:
    // What every step reads comes first, next to the behaviour's own flags,
    // and ends with the heading, within 128 bytes of the ant's start (the step
    // is memory-bound with many ants); the rest is ordered by size, so no
    // padding is left between the fields.
    float original_speed = 1;
    float speed = 0;
    float rotationSpeed = 5;
    float waypointSensitivity = 0.1f;
    Ref<GameObject> target;
    path pathToFollow = path::path0;
    int wavepointIndex = 0;

private:
    PathWalker::Heading heading;

public:
    Template particles;
    InternedString killer;  // the owner tag of whoever hit it last: "player" or "tovik"
    Ref<Image> healthBar_ui;
    Ref<antLevelRelay> GMi;  // the level manager
    Ref<antCounter> WS;      // the wave spawner
    float startHealth = 10;
    int worth = 50;
    float health = 0;
    int max_wave_point = 0;
    bool perma_slowed = false;
    bool isSpecialAnt = false;
    bool canFreeze = false;
    bool canHeatUp = false;
    bool isDead = false;
    bool hasHealthBar = true;

    // Engine hooks. The step walks every started ant from one loop, in start
    // order, reading the time step once.
    void Awake();
    void Start();
    static void FixedUpdateAll(std::span<Behaviour* const> ants);
    void OnPointerUp(const PointerEvent& e);
    void OnTriggerEnter(Collider& other);

    // Used by towers, taps and jinx boxes (set `killer` first).
    void TakeDamage(float amount);
    void Slow(float amount);
    void perma_slow_enem(float amount);

    void GetNextWaypoint();
    void EndPaath();
    void Die();
    void update_healthBar();
    Routine jinxed();
    void gameStat();

    template <class V>
    void fields(V& v) {
        v("pathToFollow", pathToFollow);
        v("particles", particles);
        v("isSpecialAnt", isSpecialAnt);
        v("canFreeze", canFreeze);
        v("canHeatUp", canHeatUp);
        v("original_speed", original_speed);
        v("startHealth", startHealth);
        v("rotationSpeed", rotationSpeed);
        v("worth", worth);
        v("speed", speed);
        v("waypointSensitivity", waypointSensitivity);
        v("health", health);
        v("isDead", isDead);
        v("perma_slowed", perma_slowed);
        v("hasHealthBar", hasHealthBar);
        v("healthBar_ui", healthBar_ui);
        v("target", target);
        v("wavepointIndex", wavepointIndex);
        v("max_wave_point", max_wave_point);
        v("GMi", GMi);
        v("WS", WS);
        v("killer", killer);
    }

private:
    // Set when the ant reached the end of its path: it has left play and is
    // neither counted again nor paid for.
    bool arrived = false;

    // One step along the path (the ant's part of FixedUpdateAll); tells
    // whether it reached its way point.
    bool walk(float dt, const WayPointGoals& goals, PhysicsWorld& world);
    const Transform* goal(const WayPointGoals& goals) const;
    void hitEffect();
    void showHit();
    void payKiller();
    void leaveCount();
};

}  // namespace tw
