#include "enemies/enemy_mvt.h"

#include "core/player_stats.h"
#include "enemies/PathWalker.h"
#include "enemies/enemy.h"
#include "platform/time/Time.h"

namespace tw {

namespace {
constexpr float reachDistance = 0.2f;
}

void enemy_mvt::Start() {
    enemy = GetComponent<tw::enemy>();
    PathWalker::begin(path::path0, max_wave_point, target);
}

// Walks without turning; like the ant, a step never carries it past the way
// point, so a fast mover cannot hover around one for ever.
void enemy_mvt::Update() {
    GameObject* goal = target.get();
    tw::enemy* ant = enemy.get();
    if (!goal || !ant) return;
    const Vec3 at = goal->transform().position();
    transform().setPosition(Vec3::MoveTowards(transform().position(), at, ant->speed * Time::deltaTime()));
    if (Vec3::Distance(transform().position(), at) > reachDistance) return;
    if (PathWalker::advance(path::path0, wavepointIndex, max_wave_point, target) == PathWalker::Advance::end) {
        player_stats::lives -= 1;
        Object::Destroy(&gameObject());
    }
}

}  // namespace tw
