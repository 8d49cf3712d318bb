// The uniform grid files an item under its bounds widened by a margin and is
// told again only when the bounds leave that: whatever the move, a query
// touching the item's bounds must still visit it, once.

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
    Box to;          // given the bounds filed for around(0.9, 0.9, 0.5) in cells of 2
    bool replaced;   // whether the bounds left the filed ones
};

TEST(UniformGrid, AnItemIsFoundWhereverItsBoundsMove) {
    UniformGrid probe(2);
    const Box filed = probe.place(0, around(0.9f, 0.9f, 0.5f));  // widened by a quarter cell
    EXPECT_FLOAT_EQ(filed.minX, -0.1f);
    EXPECT_FLOAT_EQ(filed.maxX, 1.9f);
    const float hairAbove = std::nextafter(filed.maxX, 10.0f);
    const std::vector<Move> moves{
        {"a little, within", around(1.0f, 0.8f, 0.5f), false},
        {"onto the widened edge", {filed.minX, filed.minZ, filed.maxX, filed.maxZ}, false},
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

TEST(UniformGrid, ErasingAndRenumberingKeepTheOthersFindable) {
    UniformGrid grid(2);
    Box filed[3];
    for (std::uint32_t i = 0; i < 3; ++i) filed[i] = grid.place(i, around(static_cast<float>(i) * 3, 0, 0.5f));
    grid.erase(1);
    grid.renumber(2, 1);  // the last takes the erased one's number
    EXPECT_EQ(visited(grid, around(3, 0, 0.1f)), std::vector<std::uint32_t>{});
    EXPECT_EQ(visited(grid, around(6, 0, 0.1f)), std::vector<std::uint32_t>{1});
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

}  // namespace
}  // namespace tw::test
