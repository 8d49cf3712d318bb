#pragma once
// The cells of the ground plane (x, z) in which the tag grids (TagGrid) file
// objects. A root object's transform compares the cells of its old and new
// position as it moves, and only a move into another cell is told to the tag
// index, so an object moving within its cell costs no more than this check.

#include "platform/math/Vec3.h"

#include <cmath>
#include <cstdint>

namespace tw {

class PlaceCells {
public:
    static constexpr float size = 4;

    // v / size rounded towards zero and clamped to ±2^30, so that huge,
    // infinite and NaN coordinates still fall in a cell (NaN in the lowest).
    // A larger coordinate never gets a smaller cell, which is all a search of
    // the cells between two coordinates needs; the two cells beside zero on
    // each axis are one, twice as wide. (Rounding down would cost twice the
    // instructions on every move.)
    static std::int32_t of(float v) {
        constexpr std::int32_t limit = 1 << 30;
        const float c = v * (1 / size);
        if (std::fabs(c) < static_cast<float>(limit)) [[likely]] return static_cast<std::int32_t>(c);
        return c > 0 ? limit : -limit;
    }
    static bool differ(const Vec3& a, const Vec3& b) { return of(a.x) != of(b.x) || of(a.z) != of(b.z); }
};

}  // namespace tw
