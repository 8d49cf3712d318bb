#include "enemies/PathWalker.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tw {

namespace {

// Walking a straight leg, each step's position is rounded to float (by up to
// 2^-24 of its largest coordinate per axis), which turns the way from it to
// the way point by about that much over the distance left. Far from the
// origin and near a way point that is more than a fixed bound allows, so the
// bound on the squared distance of the unit vectors is `sameWay` or, when
// larger, four such roundings, but never beyond `surelyTurned` (1e-3 rad,
// 0.06 degrees). A coordinate whose share of the step is below its rounding
// does not move at all; the walker then leaves its straight line and its way
// turns for real, which is worked out anew as before.
constexpr float sameWay = 1e-10f;
constexpr float surelyTurned = 1e-6f;
constexpr float roundingSpan = 0x1p-22f;
// A rotation this close to the look rotation has turned all the way.
constexpr float turnedAllTheWay = 1 - 1e-7f;
// Below this distance the look rotation is the identity (as for any vector
// too short to normalise).
constexpr float tooShortToFace = 1e-5f;

// The rotation facing a new way (`way`, the unit vector of `d`). Out of
// line, like the turn below: most steps keep both and need neither.
[[gnu::noinline]] void faceAnew(PathWalker::Heading& heading, const Vec3& way, const Vec3& d) {
    heading.direction = way;
    heading.look = Quaternion::LookRotation(d);
    heading.known = true;
    heading.aligned = false;
}

// Turns from `now` by the fraction t towards the look rotation. Once turned
// all the way, the walker holds the look rotation itself (of the two values
// for it, the one it turned to).
template <bool told>
[[gnu::noinline]] void turnTowards(Transform& mover, PathWalker::Heading& heading, const Quaternion& now, float t) {
    Quaternion turned = Quaternion::Slerp(now, heading.look, t);
    const float dot = Quaternion::Dot(turned, heading.look);
    heading.aligned = std::fabs(dot) >= turnedAllTheWay;
    if (heading.aligned) {
        if (dot < 0) heading.look = {-heading.look.x, -heading.look.y, -heading.look.z, -heading.look.w};
        turned = heading.look;
    }
    if (told) mover.setRotation(turned);
    else mover.setRotationUntold(turned);
}

// The squared distance of unit vectors that rounding alone explains, for the
// way to `goal` over `m` (the walker is within `m` of it, so its coordinates
// are at most the goal's largest plus `m`).
float roundingOfTheWay(const Vec3& goal, float m) {
    const float size = std::max({std::fabs(goal.x), std::fabs(goal.y), std::fabs(goal.z)}) + m;
    const float wander = size * roundingSpan / m;
    return std::min(wander * wander, surelyTurned);
}

// Faces the way to the goal (`d`, of length `m` > 0), working the look
// rotation out only when the way changed by more than rounding, and turns
// unless it faces it (the rotation it holds is the look rotation: bit for
// bit, or as floats compare, which differs only by the sign of a zero; an
// aligned look has no NaN, as its dot product with the turn passed the test).
// Inline in both steps, as the rest of the step.
template <bool told>
[[gnu::always_inline]] inline void faceAndTurn(Transform& mover, PathWalker::Heading& heading, const Vec3& goal, const Vec3& d, float m, float t) {
    const Vec3 way = m > tooShortToFace ? d / m : Vec3();
    const float change = (way - heading.direction).sqrMagnitude();
    if (!heading.known || (change > sameWay && change > roundingOfTheWay(goal, m))) [[unlikely]]
        faceAnew(heading, way, d);
    const Quaternion now = mover.rotation();
    if (!heading.aligned || (std::memcmp(&now, &heading.look, sizeof now) != 0 && !(now == heading.look))) [[unlikely]]
        turnTowards<told>(mover, heading, now, t);
}

// The squared distance that is within `sensitivity` (the distance decides
// as the squared distance compared with it), worked out again only when the
// sensitivity changes.
[[gnu::always_inline]] inline float reachOf(PathWalker::Heading& heading, float sensitivity) {
    if (heading.sensitivity != sensitivity) [[unlikely]] {
        heading.sensitivity = sensitivity;
        heading.reach = Mathf::SqrtBound(sensitivity);
    }
    return heading.reach;
}

// Moving by normalise(d) × speed × dt could carry a fast walker (or a long
// physics step at a high time scale) back and forth across a way point without
// ever landing within `sensitivity`; the step stops at the way point instead.
// One square root gives both the step and the way (as Vec3::MoveTowards), and
// the arrival test needs none. `told`: whether the position is written with
// setPosition or with setPositionUntold.
template <bool told>
bool stepTowards(Transform& mover, const Vec3& goal, float speed, float rotationSpeed, float dt, float sensitivity,
                 PathWalker::Heading& heading) {
    const Vec3 from = mover.position();
    const Vec3 d = goal - from;
    const float m = d.magnitude();
    const float maxStep = speed * dt;
    const Vec3 to = m <= maxStep || m == 0 ? goal : from + d / m * maxStep;
    if (m > 0) faceAndTurn<told>(mover, heading, goal, d, m, dt * rotationSpeed);  // m > 0 exactly when |d|² > 0
    const float reach = reachOf(heading, sensitivity);
    // The position is written last (the rotation does not depend on it, nor
    // it on the rotation), so the arithmetic above stays in registers. A
    // child's world position is worked out from its parent's and may differ
    // from `to` by rounding, so it is read back.
    if (told) mover.setPosition(to);
    else mover.setPositionUntold(to);
    const Vec3 at = mover.parent() ? mover.position() : to;
    return (at - goal).sqrMagnitude() <= reach;
}

}  // namespace

bool PathWalker::step(Transform& mover, const Transform& target, float speed, float rotationSpeed, float dt,
                      float sensitivity, Heading& heading) {
    return stepTowards<true>(mover, target.position(), speed, rotationSpeed, dt, sensitivity, heading);
}

bool PathWalker::stepUntold(Transform& mover, const Vec3& goal, float speed, float rotationSpeed, float dt,
                            float sensitivity, Heading& heading) {
    return stepTowards<false>(mover, goal, speed, rotationSpeed, dt, sensitivity, heading);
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
