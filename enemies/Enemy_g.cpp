/*
 * Walks a ghost from way point to way point: each physics step moves it towards the target, and
 * coming within waypointSensitivity picks the next.
 */
#include "enemies/Enemy_g.h"

#include "enemies/PathWalker.h"
#include "platform/time/Time.h"

namespace tw {

void Enemy_g::Start() { PathWalker::begin(pathToFollow, max_wave_point, target); }

void Enemy_g::FixedUpdate() {
    GameObject* goal = target.get();
    if (!goal) return;
    if (PathWalker::step(transform(), goal->transform(), speed, static_cast<float>(rotationSpeed), Time::deltaTime(),
                         waypointSensitivity, heading))
        GetNextWaypoint();
}

void Enemy_g::GetNextWaypoint() {
    // A noList result leaves the ghost in place, as next does.
    if (PathWalker::advance(pathToFollow, wavepointIndex, max_wave_point, target) == PathWalker::Advance::end)
        Object::Destroy(&gameObject());
}

}  // namespace tw
