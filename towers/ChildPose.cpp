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

// Finite, with no negative zero. Under an unturned parent each part of an
// offset v comes out of the parent's space as v plus a few products of a
// zero and a finite part (zeros), times 1 / 1: that changes the bits of no
// such v (a negative zero may turn positive; an infinity meets 0 * inf). A
// sum that overflows only sends a finite offset the long way.
bool plain(const Vec3& v) {
    return std::fabs(v.x + v.y + v.z) < std::numeric_limits<float>::infinity() &&
           !(negativeZero(v.x) || negativeZero(v.y) || negativeZero(v.z));
}

}  // namespace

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
