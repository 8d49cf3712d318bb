#pragma once
// A stress level built in code from the game's own templates: one long
// serpentine path (path 0) with `ants` ants spread evenly along it (ordinary,
// fast and armoured ants, every 25th a golden one) and `towers` towers beside
// it, spread evenly along the part of the path the ants walk: 60 % single-
// target projectile towers, 30 % beam towers and 10 % splash towers
// (exploding projectiles), of every upgrade level. The path grows with the
// number of ants, so the number of ants in reach of each tower stays the same
// from 100 ants to 100,000 and the cost per ant can be compared across sizes.
//
// A trigger near the front of the ants (the cake's sensor) gives every step
// trigger contacts to find. A level manager and the player's stats are there
// to pay rewards.
//
// Ants get so much health that no tower kills one and none reaches the end
// within a benchmark, so the population stays the same while the towers aim,
// beam, shoot and explode all the time. With churn, as in a real level, ants
// die at a steady rate (the ones furthest along, killed by the player, paid
// for) and as many new ones spawn at the start of the path.

#include "platform/object/BehaviourRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/object/Ref.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/math/Vec3.h"

#include <vector>

namespace tw {
class bullet;
class enemy;
class turrete;
}  // namespace tw

namespace tw::bench {

class StressLevel {
public:
    // Builds the level and runs `warmUpSeconds` of game time, so the range
    // displays are off, every tower has searched and projectiles fly.
    // `churnPerSecond`: ants killed, and as many spawned, per second of game time.
    StressLevel(int ants, int towers, double churnPerSecond = 0, double warmUpSeconds = 2.5);
    ~StressLevel();
    StressLevel(const StressLevel&) = delete;
    StressLevel& operator=(const StressLevel&) = delete;

    static constexpr float frameSeconds = 0.02f;  // one physics step per frame

    Engine& engine() { return engine_; }
    // Churn (if any) then one frame.
    void frame();
    // The ants due to die this frame die, and as many spawn.
    void churn();

    // A tower of the first kind (single-target projectiles) and a fresh
    // exploding projectile standing among the ants (not started, so it stays
    // where it is until frames run).
    turrete& searcher() const;
    bullet& spawnBlast();
    const std::vector<Ref<turrete>>& towers() const { return towers_; }

    // What is going on, for the benchmark counters.
    int liveAnts() const;
    int liveProjectiles();
    int beamsOn() const;
    // Ants killed and spawned by churn, and the coins paid for them.
    int churned() const { return churned_; }
    static int coins();

private:
    void buildPath(int ants);
    void placeAnts(int ants);
    void placeTowers(int towers);
    void placeCakeSensor();
    void placeLevelManager();
    enemy* spawnAnt(int i, float distance);
    void startAntsOnTheirLegs();
    // The point `distance` along the path, and the index of the way point it walks to.
    Vec3 along(float distance, int* nextCorner = nullptr) const;
    // A unit vector across the path at `distance` (to its left).
    Vec3 across(float distance) const;

    Engine engine_;
    BehaviourRegistry registry_;
    TemplateLibrary templates_;
    std::vector<Vec3> corners_;
    std::vector<float> cornerDistance_;
    std::vector<Ref<enemy>> ants_;
    std::vector<float> antDistance_;
    std::vector<Ref<turrete>> towers_;
    float antSpan_ = 0;
    double churnPerFrame_ = 0;
    double churnDue_ = 0;
    std::size_t oldestAnt_ = 0;  // the ant furthest along that may still live
    int churned_ = 0;
};

}  // namespace tw::bench
