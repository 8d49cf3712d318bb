/*
 * Checks the geometry that Mesh produces, without a renderer. Triangulation is judged by triangle
 * count and total area over several outlines, while fills and strokes are judged by the positions
 * and alpha of their vertices. An opaque vertex belongs to the solid core and one with zero alpha
 * to the outer rim of the soft edge.
 */
#include "platform/sdl/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw::sdl {
namespace {

// Sums the absolute area of each index triple. Taking the absolute value per triangle keeps
// opposite windings from cancelling out, so overlapping triangles raise the total instead of
// hiding in it.
float triangleArea(const std::vector<Vec2>& p, const std::vector<int>& idx) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vec2 a = p[static_cast<std::size_t>(idx[i])], b = p[static_cast<std::size_t>(idx[i + 1])],
             c = p[static_cast<std::size_t>(idx[i + 2])];
        area += std::abs(cross(b - a, c - a)) / 2;
    }
    return area;
}

// Ten points 36 degrees apart (0.6283185 radians), alternating between radius 10 and 4, make a
// five-pointed star with a concave corner at every second point.
std::vector<Vec2> starPoints() {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) p.push_back(Vec2::polar(i % 2 ? 4.0f : 10.0f, static_cast<float>(i) * 0.6283185f));
    return p;
}

struct PolygonCase {
    const char* name;
    std::vector<Vec2> points;
};

class Triangulation : public ::testing::TestWithParam<PolygonCase> {};

// The triangles must cover the polygon exactly once: their total area equals
// the polygon's, for either winding and for concave outlines.
TEST_P(Triangulation, CoversThePolygonExactlyOnce) {
    const auto& points = GetParam().points;
    std::vector<int> idx = Mesh::triangulate(points);
    // A simple polygon of n corners splits into n - 2 triangles: the six corners of the L shape
    // give 4 triangles and 12 indices.
    ASSERT_EQ(idx.size(), (points.size() - 2) * 3);
    EXPECT_NEAR(triangleArea(points, idx), std::abs(Mesh::signedArea(points)), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Triangulation,
    ::testing::Values(PolygonCase{"square_ccw", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
                      PolygonCase{"square_cw", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
                      PolygonCase{"l_shape", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}},
                      PolygonCase{"l_shape_cw", {{0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}, {0, 0}}},
                      PolygonCase{"star", starPoints()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mesh, FilledPolygonHasASoftEdgeOutsideItsOutline) {
    Mesh m;
    const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    m.fillPolygon(square, Rgba{1, 0, 0, 1});
    // The four inner vertices come first, then the four outer ones in the same corner order, which
    // is why i and i + 4 form a pair below.
    ASSERT_EQ(m.vertices().size(), 8u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& inner = m.vertices()[i];
        const auto& outer = m.vertices()[i + 4];
        EXPECT_EQ(inner.color.a, 255);
        EXPECT_EQ(outer.color.a, 0);
        // Soft edge: half a pixel in, half a pixel out, along the corner's diagonal.
        Vec2 corner = square[i];
        Vec2 in{inner.position.x, inner.position.y};
        Vec2 out{outer.position.x, outer.position.y};
        EXPECT_LT((in - Vec2{5, 5}).length(), (corner - Vec2{5, 5}).length());
        EXPECT_GT((out - Vec2{5, 5}).length(), (corner - Vec2{5, 5}).length());
    }
    for (int index : m.indices()) EXPECT_LT(static_cast<std::size_t>(index), m.vertices().size());
}

TEST(Mesh, DegenerateInputDrawsNothing) {
    Mesh m;
    const Vec2 twoPoints[] = {{0, 0}, {5, 5}};
    // Four points are enough for a polygon but they all coincide, so a check on the count alone
    // would not catch this case.
    const Vec2 repeated[] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    m.fillPolygon(twoPoints, Rgba{});
    m.fillPolygon(repeated, Rgba{});
    m.stroke(std::span<const Vec2>(repeated), false, 3, Rgba{});
    const Vec2 line[] = {{0, 0}, {10, 0}};
    // A proper line, but of zero width. All the calls add to the same mesh, so the one check at
    // the end covers each of them.
    m.stroke(line, false, 0, Rgba{});
    EXPECT_TRUE(m.empty());
}

TEST(Mesh, StrokeSpansItsWidthAcrossTheLine) {
    Mesh m;
    const Vec2 line[] = {{0, 0}, {20, 0}};
    m.stroke(line, false, 6, Rgba{});
    float minY = 1e9f, maxY = -1e9f;
    for (const auto& v : m.vertices()) {
        // The transparent rim lies beyond the core and would widen the measured span. For width 6
        // the core is 6 - 1 = 5, from -2.5 to 2.5.
        if (v.color.a == 0) continue;
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // Opaque core of width minus the feather, the soft edge making up the rest.
    EXPECT_NEAR(maxY - minY, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace tw::sdl
