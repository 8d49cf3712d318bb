#include "towers/ChildPose.h"

#include "platform/object/Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tw {

namespace {

// Compared bit for bit, which takes fewer steps than comparing floats: an
// identity with a negative zero is only sent the long way.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool unturned(const Quaternion& q) { return sameBits(q, Quaternion::identity()); }

bool unscaled(const Vec3& s) { return sameBits(s, Vec3(1, 1, 1)); }

bool negativeZero(float v) { return std::bit_cast<std::uint32_t>(v) == 0x80000000u; }

// Finite, with no negative zero. Under an unturned parent each part of a
// world value v comes out of the parent's space as 1 * v plus a few products
// of a zero and a finite part (zeros), for a position times 1 / 1: that
// changes the bits of no such v (a negative zero may turn positive; an
// infinity meets 0 * inf). A sum that overflows only sends a finite value
// the long way.
bool finite(float sum) { return std::fabs(sum) < std::numeric_limits<float>::infinity(); }

bool plain(const Vec3& v) {
    return finite(v.x + v.y + v.z) && !(negativeZero(v.x) || negativeZero(v.y) || negativeZero(v.z));
}

bool plain(const Quaternion& q) {
    return finite(q.x + q.y + q.z + q.w) &&
           !(negativeZero(q.x) || negativeZero(q.y) || negativeZero(q.z) || negativeZero(q.w));
}

}  // namespace

// In the parent's space: Inverse(rotation) * world.
void setWorldRotation(Transform& child, const Quaternion& world) {
    const Transform* parent = child.parent();
    if (!parent || (unturned(parent->rotation()) && plain(world))) child.setLocalRotation(world);
    else child.setRotation(world);
}

// The parent's InverseTransformPoint of world: Inverse(rotation) * (world -
// position), each part times 1 / scale.
void setWorldPosition(Transform& child, const Vec3& world) {
    const Transform* parent = child.parent();
    if (!parent) {
        child.setLocalPosition(world);
        return;
    }
    const Vec3 offset = world - parent->position();
    if (unturned(parent->rotation()) && unscaled(parent->lossyScale()) && plain(offset))
        child.setLocalPosition(offset);
    else
        child.setPosition(world);
}

// The expression a child's kept world position is worked out by.
Vec3 worldPositionOf(const Transform& child) {
    const Transform* parent = child.parent();
    return parent ? parent->TransformPoint(child.localPosition()) : child.localPosition();
}

}  // namespace tw
