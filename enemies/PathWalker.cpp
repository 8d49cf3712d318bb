#include "enemies/PathWalker.h"

#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"

namespace tw {

// Moving by normalise(d) × speed × dt could carry a fast walker (or a long
// physics step at a high time scale) back and forth across a way point without
// ever landing within `sensitivity`; the step stops at the way point instead.
bool PathWalker::step(Transform& mover, const Transform& target, float speed, float rotationSpeed, float dt,
                      float sensitivity) {
    const Vec3 goal = target.position();
    const Vec3 from = mover.position();
    const Vec3 d = goal - from;
    mover.setPosition(Vec3::MoveTowards(from, goal, speed * dt));
    if (d.sqrMagnitude() > 0)
        mover.setRotation(Quaternion::Slerp(mover.rotation(), Quaternion::LookRotation(d), dt * rotationSpeed));
    return Vec3::Distance(mover.position(), goal) <= sensitivity;
}

PathWalker::Advance PathWalker::advance(path p, int& wavepointIndex, int& max_wave_point, Ref<GameObject>& target) {
    const std::vector<Ref<GameObject>>* points = pathPoints(p);
    if (!points || points->empty()) return Advance::noList;
    max_wave_point = static_cast<int>(points->size()) - 1;
    if (wavepointIndex >= max_wave_point) return Advance::end;
    ++wavepointIndex;
    target = (*points)[wavepointIndex];
    return Advance::next;
}

void PathWalker::begin(path p, int& max_wave_point, Ref<GameObject>& target) {
    const std::vector<Ref<GameObject>>* points = pathPoints(p);
    if (!points || points->empty()) return;
    target = points->front();
    max_wave_point = static_cast<int>(points->size()) - 1;
}

}  // namespace tw
