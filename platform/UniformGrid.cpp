/*
 * Builds the hashed grid in two passes: count the cell entries to size the table, then sort the
 * entries by bucket into one flat array. Items in bucket b lie between start_[b] and start_[b +
 * 1].
 */
#include "platform/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace tw {

UniformGrid::CellRange UniformGrid::cells(const Box& b) const {
    // floor keeps negative positions apart from positive ones: with cell size 2, -1 falls in cell
    // -1, where truncation would give 0.
    const auto at = [&](float v) { return static_cast<std::int64_t>(std::floor(v / cell_)); };
    return {at(b.minX), at(b.minZ), at(b.maxX), at(b.maxZ)};
}

std::uint32_t UniformGrid::bucket(std::int64_t cx, std::int64_t cz) const {
    const auto h = static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(cz) * 0xC2B2AE3D27D4EB4FULL;
    // The mask works because the bucket count is a power of two. Different cells may share a
    // bucket, so a query can yield items that are not near.
    return static_cast<std::uint32_t>(h >> 32) & mask_;
}

bool UniformGrid::firstVisit(std::uint32_t item) {
    // Each query uses a new stamp, so the marks need no clearing between queries.
    if (seen_[item] == stamp_) return false;
    seen_[item] = stamp_;
    return true;
}

void UniformGrid::build(const std::vector<Box>& boxes) {
    count_ = static_cast<std::uint32_t>(boxes.size());
    oversized_.clear();
    entryBucket_.clear();
    entryItem_.clear();
    if (seen_.size() < boxes.size()) seen_.resize(boxes.size(), 0);
    std::size_t entries = 0;
    for (const Box& b : boxes) {
        const CellRange r = cells(b);
        if (r.count() <= oversizedCells) entries += static_cast<std::size_t>(r.count());
    }
    // At least two buckets per entry: 40 entries need 80, so 128 are used.
    std::uint32_t buckets = 64;
    while (buckets < 2 * entries) buckets *= 2;
    mask_ = buckets - 1;
    for (std::uint32_t i = 0; i < count_; ++i) {
        const CellRange r = cells(boxes[i]);
        if (r.count() > oversizedCells) {
            oversized_.push_back(i);
            continue;
        }
        for (std::int64_t cx = r.x0; cx <= r.x1; ++cx)
            for (std::int64_t cz = r.z0; cz <= r.z1; ++cz) {
                entryBucket_.push_back(bucket(cx, cz));
                entryItem_.push_back(i);
            }
    }
    // Counting sort of the entries by bucket.
    start_.assign(buckets + 1, 0);
    for (std::uint32_t b : entryBucket_) ++start_[b + 1];
    for (std::uint32_t b = 0; b < buckets; ++b) start_[b + 1] += start_[b];
    items_.resize(entryItem_.size());
    for (std::size_t e = 0; e < entryItem_.size(); ++e) {
        // start_[b] walks forward while filling, then is restored below.
        items_[start_[entryBucket_[e]]++] = entryItem_[e];
    }
    // Filling left start_[b] at the end of its bucket, which is where the next begins, so shifting
    // by one restores it: 0,2,3 became 2,3,3 and returns to 0,2,3.
    for (std::uint32_t b = buckets; b > 0; --b) start_[b] = start_[b - 1];
    start_[0] = 0;
}

}  // namespace tw
