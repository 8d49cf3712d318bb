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

// How a step reads and writes its walker. `Told`: through the transform's
// world setters, which tell the physics world. `RootUntold`: a root's own
// values, untold (Transform::setRootPositionUntold), so the step looks at
// the parent once, before it starts, instead of at every read and write.
struct Told {
    static Vec3 position(const Transform& t) { return t.position(); }
    static Quaternion rotation(const Transform& t) { return t.rotation(); }
    static void setPosition(Transform& t, const Vec3& p) { t.setPosition(p); }
    static void setRotation(Transform& t, const Quaternion& q) { t.setRotation(q); }
    // A child's world position is worked out from its parent's and may
    // differ from `to` by rounding, so it is read back.
    static Vec3 positionAfter(const Transform& t, const Vec3& to) { return t.parent() ? t.position() : to; }
    static bool rotationAsWritten(const Transform&) { return false; }
};
struct RootUntold {
    static const Vec3& position(const Transform& t) { return t.localPosition(); }
    static const Quaternion& rotation(const Transform& t) { return t.localRotation(); }
    static void setPosition(Transform& t, const Vec3& p) { t.setRootPositionUntold(p); }
    static void setRotation(Transform& t, const Quaternion& q) { t.setRootRotationUntold(q); }
    static const Vec3& positionAfter(const Transform&, const Vec3& to) { return to; }
    static bool rotationAsWritten(const Transform& t) { return t.rotationAsWritten(); }
};

// Turns from `now` by the fraction t towards the look rotation. Once turned
// all the way, the walker holds the look rotation itself (of the two values
// for it, the one it turned to). Slerp is inlined here, so its result need
// not pass through memory.
template <class Mover>
[[gnu::noinline, gnu::flatten]] void turnTowards(Transform& mover, PathWalker::Heading& heading, const Quaternion& now,
                                                 float t) {
    Quaternion turned = Quaternion::Slerp(now, heading.look, t);
    const float dot = Quaternion::Dot(turned, heading.look);
    heading.aligned = std::fabs(dot) >= turnedAllTheWay;
    if (heading.aligned) {
        if (dot < 0) heading.look = {-heading.look.x, -heading.look.y, -heading.look.z, -heading.look.w};
        turned = heading.look;
    }
    Mover::setRotation(mover, turned);
}

// The squared distance of unit vectors that rounding alone explains, for the
// way to `goal` over `m` (the walker is within `m` of it, so its coordinates
// are at most the goal's largest plus `m`).
float roundingOfTheWay(const Vec3& goal, float m) {
    const float size = std::max({std::fabs(goal.x), std::fabs(goal.y), std::fabs(goal.z)}) + m;
    const float wander = size * roundingSpan / m;
    return std::min(wander * wander, surelyTurned);
}

// Whether the way to the goal changed by more than rounding since the look
// rotation was worked out (the way is `way`, the unit vector of the way of
// length `m`; zero when too short to face).
[[gnu::always_inline]] inline bool turnedAway(const PathWalker::Heading& heading, const Vec3& goal, const Vec3& way,
                                              float m) {
    const float change = (way - heading.direction).sqrMagnitude();
    return change > sameWay && change > roundingOfTheWay(goal, m);
}

// Turns unless the walker faces the look rotation: it turned all the way and
// holds the rotation it turned to, as nobody else turned it since (a root
// stepped untold can tell without reading it), or as the rotation it holds is
// the look rotation (bit for bit, or as floats compare, which differs only by
// the sign of a zero; an aligned look has no NaN, as its dot product with the
// turn passed the test).
template <class Mover>
[[gnu::always_inline]] inline void turnUnlessFacing(Transform& mover, PathWalker::Heading& heading, float t) {
    if (heading.aligned && Mover::rotationAsWritten(mover)) [[likely]]
        return;
    const Quaternion now = Mover::rotation(mover);
    if (!heading.aligned || (std::memcmp(&now, &heading.look, sizeof now) != 0 && !(now == heading.look))) [[unlikely]]
        turnTowards<Mover>(mover, heading, now, t);
}

// Faces `way`, the way to the goal (`d`, of length `m` > 0, over `m`; zero
// when too short to face), working the look rotation out only when the way
// changed by more than rounding, and turns unless it faces it.
template <class Mover>
[[gnu::always_inline]] inline void faceAndTurn(Transform& mover, PathWalker::Heading& heading, const Vec3& goal,
                                               const Vec3& way, const Vec3& d, float m, float t) {
    if (!heading.known || turnedAway(heading, goal, way, m)) [[unlikely]]
        faceAnew(heading, way, d);
    turnUnlessFacing<Mover>(mover, heading, t);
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
// One square root and one unit vector give both the step and the way (as
// Vec3::MoveTowards), and the arrival test needs none.
template <class Mover>
[[gnu::noinline]] bool stepTowards(Transform& mover, const Vec3& goal, float speed, float rotationSpeed, float dt,
                                   float sensitivity, PathWalker::Heading& heading) {
    const Vec3 from = Mover::position(mover);
    const Vec3 d = goal - from;
    const float m = d.magnitude();
    const float maxStep = speed * dt;
    const Vec3 way = d / m;  // not a number where m is 0: then neither the step nor the turn uses it
    const Vec3 to = m <= maxStep || m == 0 ? goal : from + way * maxStep;
    // The position is written first (the rotation does not depend on it, nor
    // it on the rotation), so that only the answer is kept across the rare
    // calls of the turn.
    Mover::setPosition(mover, to);
    const bool arrived = (Mover::positionAfter(mover, to) - goal).sqrMagnitude() <= reachOf(heading, sensitivity);
    // m > 0 exactly when |d|² > 0
    if (m > 0) faceAndTurn<Mover>(mover, heading, goal, m > tooShortToFace ? way : Vec3(), d, m, dt * rotationSpeed);
    return arrived;
}

// The common step of a root: on its way, short of the way point, at the
// sensitivity it had, facing a way that changed by no more than rounding.
// It decides all that before it writes anything and otherwise leaves the
// step to stepTowards, which works everything out as before; what it does
// is what stepTowards would do (the same expressions in the same order), but
// no vector of it is kept across a call, so the step stays in registers.
[[gnu::always_inline]] inline bool stepStraight(Transform& mover, const Vec3& goal, float speed, float rotationSpeed,
                                                float dt, float sensitivity, PathWalker::Heading& heading,
                                                bool& arrived) {
    const Vec3 from = mover.localPosition();
    const Vec3 d = goal - from;
    const float m = d.magnitude();
    const float maxStep = speed * dt;
    if (!(m > maxStep && m > tooShortToFace && heading.known && heading.sensitivity == sensitivity)) return false;
    const Vec3 way = d / m;
    if (turnedAway(heading, goal, way, m)) return false;
    const Vec3 to = from + way * maxStep;
    arrived = (to - goal).sqrMagnitude() <= heading.reach;
    mover.setRootPositionUntold(to);
    turnUnlessFacing<RootUntold>(mover, heading, dt * rotationSpeed);
    return true;
}

}  // namespace

bool PathWalker::step(Transform& mover, const Transform& target, float speed, float rotationSpeed, float dt,
                      float sensitivity, Heading& heading) {
    return stepTowards<Told>(mover, target.position(), speed, rotationSpeed, dt, sensitivity, heading);
}

// A child's untold moves are told moves (Transform::setPositionUntold).
bool PathWalker::stepUntold(Transform& mover, const Vec3& goal, float speed, float rotationSpeed, float dt,
                            float sensitivity, Heading& heading) {
    if (mover.parent()) [[unlikely]]
        return stepTowards<Told>(mover, goal, speed, rotationSpeed, dt, sensitivity, heading);
    bool arrived = false;
    if (stepStraight(mover, goal, speed, rotationSpeed, dt, sensitivity, heading, arrived)) [[likely]]
        return arrived;
    return stepTowards<RootUntold>(mover, goal, speed, rotationSpeed, dt, sensitivity, heading);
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
