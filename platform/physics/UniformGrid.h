#pragma once
// A uniform grid over the ground plane (x, z) for finding items whose bounds
// touch a rectangle. Cells are hashed into buckets, so the world needs no
// fixed extent. Items are numbered densely from 0 by the caller and placed,
// moved and erased one at a time.
//
// The grid is loose: a query looks in the cells of its area grown by half a
// cell on every side, so an item may reach half a cell out of the cells it
// is linked into. An item no wider than a cell is linked into the one cell
// under its middle, a larger one into the cells of its bounds shrunk by half
// a cell. `place` returns the bounds the item may take while those cells
// stay good (about its cells grown by half a cell): the caller keeps them and
// places the item again only once its bounds leave them, so a world where
// everything moves a little every step costs four comparisons per item, and
// a moving item of a cell's size is linked again about once per cell it
// crosses, into one cell.
//
// Cell coordinates are clamped to +-2^30 cells (NaN counts as the lowest),
// so absurd positions land in the outermost cells. Once its buffers have
// grown, placing, moving, erasing and querying allocate nothing.

#include "platform/physics/PagedVector.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace tw {

class UniformGrid {
public:
    struct Box {
        float minX, minZ, maxX, maxZ;
    };

    explicit UniformGrid(float cellSize = 2.0f) : cell_(cellSize), perCell_(1 / cellSize), loose_(cellSize / 2) {}
    // Empties the grid and uses cells of `size` from now on (ignored unless positive).
    void reset(float size);
    float cellSize() const { return cell_; }

    // Puts `item` at `box`, or moves it there; returns the bounds it may
    // take before it must be placed again (`box` lies within them).
    Box place(std::uint32_t item, const Box& box);
    // Whether `inner` lies within `outer` (its edges included).
    static bool within(const Box& inner, const Box& outer) {
        return inner.minX >= outer.minX && inner.minZ >= outer.minZ && inner.maxX <= outer.maxX &&
               inner.maxZ <= outer.maxZ;
    }
    // Bounds that nothing lies within, not even a point.
    static constexpr Box noBounds{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // Whether the point (x, z) lies within `b` (its edges included), for
    // bounds without NaN (as centreReach gives): a NaN point fails the
    // first two tests, so the last two need only ask whether it lies beyond.
    static bool holds(const Box& b, float x, float z) {
        return x >= b.minX && z >= b.minZ && !(x > b.maxX) && !(z > b.maxZ);
    }
    // For a square of half-width `r` around a centre (its bounds worked out
    // as centre - r and centre + r), bounds for its centre such that the
    // square lies within `outer` while the centre lies within them, so a
    // moving item of fixed size may test its centre alone. They fall short
    // of the exact ones by at most a few ulp; where an edge is not found near
    // outer's own (an endless or NaN `r`), noBounds: no centre lies within.
    static Box centreReach(const Box& outer, float r);
    void erase(std::uint32_t item);
    // The item numbered `from` (placed or not) is numbered `to` from now on;
    // `to` must hold no item.
    void renumber(std::uint32_t from, std::uint32_t to);

    // Calls visit(index) once for every item linked into a cell within half a
    // cell of `area`: every item whose bounds touch it, and a few more.
    template <class Visit>
    void query(const Box& area, Visit&& visit);

private:
    static constexpr int oversizedCells = 256;  // items covering more cells are kept aside
    static constexpr std::uint32_t none = ~0u;
    // An edge found for a cell, kept: items moving along paths are filed into
    // the same cells again and again. The tables are direct-mapped by cell
    // and emptied with the grid.
    struct KeptEdge {
        static constexpr std::int32_t noCell = std::numeric_limits<std::int32_t>::min();  // no cell is this low
        std::int32_t cell = noCell;
        float edge = 0;
    };
    static constexpr std::size_t keptEdgeSlots = 256;
    static std::size_t keptEdgeSlot(std::int32_t cell) { return static_cast<std::uint32_t>(cell) & (keptEdgeSlots - 1); }
    struct CellRange {
        std::int32_t x0, z0, x1, z1;
        std::int64_t count() const {
            return (std::int64_t{x1} - x0 + 1) * (std::int64_t{z1} - z0 + 1);
        }
        bool operator==(const CellRange&) const = default;
    };
    // One cell covered by an item: a node of its bucket's list and of the
    // item's own list. An item's entries follow its cells in order, so the
    // bucket of each is found again from the cells.
    struct Entry {
        std::uint32_t item, prev, next, nextOfItem;
    };
    struct Item {
        CellRange range{};
        std::uint32_t firstEntry = none;
        bool placed = false;
        bool oversized = false;
    };

    CellRange cells(const Box& b) const;
    // The cells an item at `box` is linked into.
    CellRange linkedCells(const Box& box) const;
    std::int32_t cellOf(float v) const;
    // The bounds an item linked into `cells` may take; `box` (where it is) lies within them.
    Box reach(const CellRange& cells, const Box& box);
    float lowestLowerEdge(std::int32_t firstCell, float lower);
    float highestUpperEdge(std::int32_t lastCell, float upper);
    // The edges those two search for, NaN where none is found.
    float searchLowerEdge(std::int32_t firstCell) const;
    float searchUpperEdge(std::int32_t lastCell) const;
    // The cells a query of `area` looks in.
    CellRange queriedCells(const Box& area) const;
    std::uint32_t bucket(std::int32_t cx, std::int32_t cz) const;
    bool firstVisit(std::uint32_t item);
    // Makes room for items up to `item`.
    void grow(std::uint32_t item);
    void link(std::uint32_t item);
    void unlink(std::uint32_t item);
    void linkEntry(std::uint32_t e, std::uint32_t bucket);
    std::uint32_t newEntry();
    void growBuckets();

    float cell_;
    float perCell_;  // 1 / cell_: cells are found by multiplying (any monotone rounding keeps queries exact)
    float loose_;  // how far an item may reach out of the cells it is linked into
    std::vector<std::uint32_t> heads_ = std::vector<std::uint32_t>(64, none);  // bucket -> first entry
    PagedVector<Entry> entries_;
    std::uint32_t freeEntries_ = none;
    std::uint32_t liveEntries_ = 0;
    PagedVector<Item> items_;
    std::vector<std::uint32_t> oversized_;
    std::vector<std::uint32_t> seen_;
    std::uint32_t stamp_ = 0;
    std::uint32_t placed_ = 0;
    std::array<KeptEdge, keptEdgeSlots> lowerEdges_{}, upperEdges_{};
};

template <class Visit>
void UniformGrid::query(const Box& area, Visit&& visit) {
    if (placed_ == 0) return;
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    for (std::uint32_t item : oversized_)
        if (firstVisit(item)) visit(item);
    const CellRange r = queriedCells(area);
    if (r.count() > static_cast<std::int64_t>(heads_.size())) {
        // Larger than the grid itself: visit every item once instead.
        for (std::uint32_t item = 0; item < items_.size(); ++item)
            if (items_[item].placed && firstVisit(item)) visit(item);
        return;
    }
    for (std::int32_t cx = r.x0; cx <= r.x1; ++cx)
        for (std::int32_t cz = r.z0; cz <= r.z1; ++cz)
            for (std::uint32_t e = heads_[bucket(cx, cz)]; e != none; e = entries_[e].next)
                if (firstVisit(entries_[e].item)) visit(entries_[e].item);
}

}  // namespace tw
