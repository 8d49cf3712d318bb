#pragma once
// A uniform grid over the ground plane (x, z) for finding items whose bounds
// touch a rectangle. Cells are hashed into buckets, so the world needs no
// fixed extent. Rebuilt in place: once its buffers have grown, building and
// querying allocate nothing.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tw {

class UniformGrid {
public:
    struct Box {
        float minX, minZ, maxX, maxZ;
    };

    explicit UniformGrid(float cellSize = 2.0f) : cell_(cellSize) {}
    void setCellSize(float size) { cell_ = size > 0 ? size : cell_; }
    float cellSize() const { return cell_; }

    void build(const std::vector<Box>& boxes);
    // Calls visit(index) once for every item whose cells touch `area`.
    template <class Visit>
    void query(const Box& area, Visit&& visit);

private:
    static constexpr int oversizedCells = 256;  // items covering more cells are kept aside
    struct CellRange {
        std::int64_t x0, z0, x1, z1;
        std::int64_t count() const { return (x1 - x0 + 1) * (z1 - z0 + 1); }
    };
    CellRange cells(const Box& b) const;
    std::uint32_t bucket(std::int64_t cx, std::int64_t cz) const;
    bool firstVisit(std::uint32_t item);

    float cell_;
    std::uint32_t mask_ = 0;
    std::vector<std::uint32_t> start_;  // bucket -> first entry in items_
    std::vector<std::uint32_t> items_;
    std::vector<std::uint32_t> entryBucket_, entryItem_;
    std::vector<std::uint32_t> oversized_;
    std::vector<std::uint32_t> seen_;
    std::uint32_t stamp_ = 0;
    std::uint32_t count_ = 0;
};

template <class Visit>
void UniformGrid::query(const Box& area, Visit&& visit) {
    if (count_ == 0) return;
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    for (std::uint32_t item : oversized_)
        if (firstVisit(item)) visit(item);
    const CellRange r = cells(area);
    if (r.count() > static_cast<std::int64_t>(start_.size())) {
        // Larger than the grid itself: walk every bucket once instead.
        for (std::uint32_t item : items_)
            if (firstVisit(item)) visit(item);
        return;
    }
    for (std::int64_t cx = r.x0; cx <= r.x1; ++cx)
        for (std::int64_t cz = r.z0; cz <= r.z1; ++cz) {
            const std::uint32_t b = bucket(cx, cz);
            for (std::uint32_t i = start_[b]; i < start_[b + 1]; ++i)
                if (firstVisit(items_[i])) visit(items_[i]);
        }
}

}  // namespace tw
