/*
 * Builds rotation matrices and derives the mean scale from the determinant: scaling(2, 8) gives 4.
 */
#include "platform/sdl/Affine.h"

#include <cmath>

namespace tw::sdl {

Affine Affine::rotation(float radians) {
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

float Affine::scale() const { return std::sqrt(std::abs(a_ * d_ - b_ * c_)); }

}  // namespace tw::sdl
