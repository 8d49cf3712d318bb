// The uniform grid links an item into a few cells and tells the caller how
// far it may move before it must be placed again: whatever the move, a
// query touching the item's bounds must still visit it, once.

#include "platform/physics/UniformGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tw::test {
namespace {

using Box = UniformGrid::Box;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

Box around(float x, float z, float half) { return {x - half, z - half, x + half, z + half}; }

std::vector<std::uint32_t> visited(UniformGrid& grid, const Box& area) {
    std::vector<std::uint32_t> items;
    grid.query(area, [&](std::uint32_t i) { items.push_back(i); });
    return items;
}

int visits(UniformGrid& grid, const Box& area, std::uint32_t item) {
    int n = 0;
    for (std::uint32_t i : visited(grid, area)) n += i == item;
    return n;
}

// Tiny areas on the corners and the middle of `b`: each touches it.
std::vector<Box> touchingAreas(const Box& b) {
    const float midX = b.minX / 2 + b.maxX / 2, midZ = b.minZ / 2 + b.maxZ / 2;
    return {{b.minX, b.minZ, b.minX, b.minZ}, {b.maxX, b.maxZ, b.maxX, b.maxZ}, {b.minX, b.maxZ, b.minX, b.maxZ},
            {b.maxX, b.minZ, b.maxX, b.minZ}, {midX, midZ, midX, midZ}};
}

struct Move {
    std::string what;
    Box to;          // given the bounds returned for around(0.9, 0.9, 0.5) in cells of 2
    bool replaced;   // whether the bounds left the returned ones
};

TEST(UniformGrid, AnItemIsFoundWhereverItsBoundsMove) {
    UniformGrid probe(2);
    const Box filed = probe.place(0, around(0.9f, 0.9f, 0.5f));  // the cell under it, grown by half a cell
    EXPECT_FLOAT_EQ(filed.minX, -1.0f);
    EXPECT_FLOAT_EQ(filed.maxX, 3.0f);
    EXPECT_LT(filed.maxX, 3.0f);  // a box up to 3 would reach a query looking from the next cell but one
    const float hairAbove = std::nextafter(filed.maxX, 10.0f);
    const std::vector<Move> moves{
        {"a little, within", around(1.0f, 0.8f, 0.5f), false},
        {"onto the edge it may reach", {filed.minX, filed.minZ, filed.maxX, filed.maxZ}, false},
        {"a hair beyond the edge, into the next cell", {hairAbove - 1, 0.4f, hairAbove, 1.4f}, true},
        {"below zero", around(-0.9f, -3.1f, 0.5f), true},
        {"a huge jump", around(12345.6f, -9876.5f, 0.5f), true},
        {"grown far larger than a cell", around(0.9f, 0.9f, 400), true},
        {"far out", around(1e30f, -1e30f, 1), true},
        {"at infinity", {std::numeric_limits<float>::infinity(), 0, std::numeric_limits<float>::infinity(), 1}, true},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        UniformGrid grid(2);
        grid.place(7, around(30, 30, 0.5f));  // a bystander
        Box filedNow = grid.place(0, around(0.9f, 0.9f, 0.5f));
        const bool leaves = !UniformGrid::within(m.to, filedNow);
        EXPECT_EQ(leaves, m.replaced);
        if (leaves) filedNow = grid.place(0, m.to);
        EXPECT_TRUE(UniformGrid::within(m.to, filedNow));
        for (const Box& area : touchingAreas(m.to)) EXPECT_EQ(visits(grid, area, 0), 1);
        EXPECT_EQ(visits(grid, around(30, 30, 0), 7), 1);
        // An area larger than the grid: every item once.
        EXPECT_EQ(visits(grid, around(0, 0, 1e35f), 0), 1);
        EXPECT_EQ(visits(grid, around(0, 0, 1e35f), 7), 1);
    }
}

// Items of every size from a point to many cells, moved about at random
// (placed again only when they leave the bounds returned), are visited by
// every query touching them, even at one shared edge or corner, in cells
// of several sizes (one grid, reset from each size to the next, so nothing
// worked out for the cells of one size is used for the next).
TEST(UniformGrid, EveryQueryTouchingAnItemVisitsIt) {
    std::uint32_t state = 12345;
    auto any = [&](float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    UniformGrid grid;
    for (const float cell : {0.5f, 2.0f, 7.0f, 2.0f}) {
        SCOPED_TRACE(cell);
        grid.reset(cell);
        std::vector<Box> bounds(60), filed(60);
        auto randomBox = [&] {
            const float x = any(-20, 20), z = any(-20, 20);
            // Now and then a point, or exactly a cell wide (the widest linked into one cell).
            const auto size = [&] {
                const float kind = any(0, 1);
                return kind < 0.2f ? 0 : kind < 0.4f ? cell : any(0, 3 * cell);
            };
            const float w = size(), d = size();
            return Box{x, z, x + w, z + d};
        };
        for (std::uint32_t i = 0; i < bounds.size(); ++i) filed[i] = grid.place(i, bounds[i] = randomBox());
        for (int round = 0; round < 40; ++round) {
            for (std::uint32_t i = 0; i < bounds.size(); ++i) {
                const float dx = any(-cell, cell) / 3, dz = any(-cell, cell) / 3;
                const Box b = bounds[i], f = filed[i];
                const float w = b.maxX - b.minX, d = b.maxZ - b.minZ;
                if (round % 10 == 9) bounds[i] = randomBox();
                else if (round % 10 == 4) bounds[i] = {f.maxX - w, f.maxZ - d, f.maxX, f.maxZ};  // onto the far edges
                else if (round % 10 == 6) bounds[i] = {f.minX, f.minZ, f.minX + w, f.minZ + d};  // onto the near ones
                else bounds[i] = {b.minX + dx, b.minZ + dz, b.maxX + dx, b.maxZ + dz};
                if (!UniformGrid::within(bounds[i], filed[i])) filed[i] = grid.place(i, bounds[i]);
            }
            for (std::uint32_t i = 0; i < bounds.size(); ++i) {
                const Box& b = bounds[i];
                // Areas that share only an edge or a corner with it, beyond each side.
                const std::vector<Box> areas{{b.maxX, b.maxZ, b.maxX + 1, b.maxZ + 1},
                                             {b.minX - 1, b.minZ - 1, b.minX, b.minZ},
                                             {b.maxX, b.minZ, b.maxX + cell, b.minZ},
                                             {b.minX - cell, b.maxZ, b.minX, b.maxZ + 2 * cell},
                                             {b.minX, b.minZ, b.minX, b.minZ}};
                for (const Box& area : areas) ASSERT_EQ(visits(grid, area, i), 1) << "round " << round << ", item " << i;
            }
        }
    }
}

TEST(UniformGrid, ErasingAndRenumberingKeepTheOthersFindable) {
    UniformGrid grid(2);
    Box filed[3];
    // Far enough apart that a query around one visits no other.
    for (std::uint32_t i = 0; i < 3; ++i) filed[i] = grid.place(i, around(static_cast<float>(i) * 10, 0, 0.5f));
    grid.erase(1);
    grid.renumber(2, 1);  // the last takes the erased one's number
    EXPECT_EQ(visited(grid, around(10, 0, 0.1f)), std::vector<std::uint32_t>{});
    EXPECT_EQ(visited(grid, around(20, 0, 0.1f)), std::vector<std::uint32_t>{1});
    grid.place(1, around(-20, 5, 0.5f));  // moves under its new number
    EXPECT_EQ(visited(grid, around(-20, 5, 0.1f)), std::vector<std::uint32_t>{1});
    EXPECT_EQ(visited(grid, around(0, 0, 1e35f)), (std::vector<std::uint32_t>{0, 1}));
    grid.erase(0);
    grid.erase(1);
    EXPECT_TRUE(visited(grid, around(0, 0, 1e35f)).empty());
}

TEST(UniformGrid, NotANumberBoundsAreNeverWithinAndLeaveCleanly) {
    UniformGrid grid(2);
    const Box bad{nan, 0, nan, 1};
    const Box filed = grid.place(0, bad);
    EXPECT_FALSE(UniformGrid::within(bad, filed));  // placed again at every refresh, as any change would be
    grid.place(0, bad);
    grid.place(0, around(1, 1, 0.5f));  // a sound position again
    EXPECT_EQ(visits(grid, around(1, 1, 0), 0), 1);
    grid.erase(0);
    EXPECT_TRUE(visited(grid, around(0, 0, 1e35f)).empty());
}

// An item of fixed size may test its centre alone against the bounds
// centreReach gives: any centre within them keeps its square (worked out as
// the queries' callers do) within the outer bounds, and they are short of
// the exact ones by at most a few ulp, so an item is rarely asked to be
// placed again before it must.
TEST(UniformGrid, ACentreWithinItsReachKeepsItsSquareWithin) {
    const float inf = std::numeric_limits<float>::infinity();
    struct ReachCase {
        std::string what;
        Box outer;
        float r;
        bool exact;  // finite: the bounds are a few ulp from the exact ones
    };
    const std::vector<ReachCase> cases{
        {"a cell and a half", {-1.0f, 3.0f, 5.0f, 9.0f}, 0.3f, true},
        {"edges that are no round numbers", {-0.7f, 1e-3f, 2.9f, 7.3f}, 0.41f, true},
        {"far from the origin", {1e6f - 1, -3e7f, 1e6f + 3, -3e7f + 4}, 0.45f, true},
        {"a radius far below an ulp of the edges", {1e5f, 1e5f, 1e5f + 2, 1e5f + 2}, 1e-7f, true},
        {"no radius", {-2, -2, 2, 2}, 0, true},
        {"a radius wider than the bounds", {0, 0, 1, 1}, 3, true},
        {"endless outer bounds", {-inf, -inf, inf, inf}, 0.5f, false},
        {"bounds of no shape", {inf, inf, -inf, -inf}, 0.5f, false},
        {"an endless radius", {-2, -2, 2, 2}, inf, false},
        {"a NaN radius", {-2, -2, 2, 2}, nan, false},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Box reach = UniformGrid::centreReach(c.outer, c.r);
        const auto squareWithin = [&](float x, float z) { return UniformGrid::within(around(x, z, c.r), c.outer); };
        std::vector<float> xs, zs;
        for (const float edge : {reach.minX, reach.maxX, c.outer.minX, c.outer.maxX})
            for (float x = edge, k = 0; k < 4; ++k, x = std::nextafter(x, -inf)) xs.push_back(x);
        for (const float edge : {reach.minX, reach.maxX, c.outer.minX, c.outer.maxX})
            for (float x = edge, k = 0; k < 4; ++k, x = std::nextafter(x, inf)) xs.push_back(x);
        for (const float edge : {reach.minZ, reach.maxZ, c.outer.minZ, c.outer.maxZ})
            for (float z = edge, k = 0; k < 4; ++k, z = std::nextafter(z, inf)) zs.push_back(z);
        for (const float edge : {reach.minZ, reach.maxZ, c.outer.minZ, c.outer.maxZ})
            for (float z = edge, k = 0; k < 4; ++k, z = std::nextafter(z, -inf)) zs.push_back(z);
        xs.push_back(nan);
        for (const float x : xs)
            for (const float z : zs)
                if (UniformGrid::holds(reach, x, z)) {
                    EXPECT_TRUE(squareWithin(x, z)) << "centre " << x << ", " << z;
                }
        if (!c.exact) continue;
        // A few ulp beyond each edge of the reach the square leaves the outer bounds.
        const float midZ = c.outer.minZ / 2 + c.outer.maxZ / 2, midX = c.outer.minX / 2 + c.outer.maxX / 2;
        float below = reach.minX, above = reach.maxX;
        for (int k = 0; k < 3; ++k) below = std::nextafter(below, -inf), above = std::nextafter(above, inf);
        EXPECT_FALSE(squareWithin(below, reach.minZ / 2 + reach.maxZ / 2)) << "below " << below;
        EXPECT_FALSE(squareWithin(above, reach.minZ / 2 + reach.maxZ / 2)) << "above " << above;
        if (c.outer.maxX - c.outer.minX >= 2 * c.r) {
            EXPECT_TRUE(UniformGrid::holds(reach, midX, midZ));
        }
    }
}

}  // namespace
}  // namespace tw::test
