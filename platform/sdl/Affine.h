#pragma once
// A 2D affine transform (rotation, scale, shear, translation) taking local
// coordinates to the coordinates of the surface drawn on.

#include "platform/sdl/Vec2.h"

namespace tw::sdl {

class Affine {
public:
    constexpr Affine() = default;
    constexpr Affine(float a, float b, float c, float d, float tx, float ty)
        : a_(a), b_(b), c_(c), d_(d), tx_(tx), ty_(ty) {}

    static constexpr Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotation(float radians);

    constexpr Vec2 apply(Vec2 p) const { return {a_ * p.x + c_ * p.y + tx_, b_ * p.x + d_ * p.y + ty_}; }
    // Applies only the linear part: for directions and extents.
    constexpr Vec2 applyLinear(Vec2 v) const { return {a_ * v.x + c_ * v.y, b_ * v.x + d_ * v.y}; }
    // This transform applied after `inner`: (this * inner)(p) = this(inner(p)).
    constexpr Affine operator*(const Affine& inner) const {
        return {a_ * inner.a_ + c_ * inner.b_, b_ * inner.a_ + d_ * inner.b_,
                a_ * inner.c_ + c_ * inner.d_, b_ * inner.c_ + d_ * inner.d_,
                a_ * inner.tx_ + c_ * inner.ty_ + tx_, b_ * inner.tx_ + d_ * inner.ty_ + ty_};
    }
    // The mean linear scale: how long one local unit is on the surface.
    float scale() const;
    constexpr bool operator==(const Affine&) const = default;

private:
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, tx_ = 0, ty_ = 0;
};

}  // namespace tw::sdl
