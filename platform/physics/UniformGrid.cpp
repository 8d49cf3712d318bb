#include "platform/physics/UniformGrid.h"

#include <bit>
#include <cmath>
#include <limits>

namespace tw {

namespace {

constexpr std::int32_t cellLimit = 1 << 30;
constexpr float inf = std::numeric_limits<float>::infinity();

// The next float above v (std::nextafter(v, inf), without the library call):
// the bit patterns of floats of one sign are ordered like their values.
float nextUp(float v) {
    if (!(v < inf)) return v;  // +inf and NaN
    if (v == 0) return std::numeric_limits<float>::denorm_min();
    const auto bits = std::bit_cast<std::uint32_t>(v);
    return std::bit_cast<float>(v > 0 ? bits + 1 : bits - 1);
}

float nextDown(float v) { return -nextUp(-v); }

// floor(v) as a cell coordinate, clamped to +-cellLimit (NaN gives the
// lowest), without the library call: truncation rounds towards zero, so
// negative non-integers are one too high. Exact within the limit (at 2^23
// and above every float is an integer already). The clamp keeps the mapping
// monotone, so queries stay exact for absurd positions too.
std::int32_t floorToCell(float v) {
    constexpr auto limit = static_cast<float>(cellLimit);
    if (!(v > -limit)) return -cellLimit;
    if (v >= limit) return cellLimit;
    const auto i = static_cast<std::int32_t>(v);
    return static_cast<float>(i) > v ? i - 1 : i;
}

// A centre c from which on c - r (as rounded) is at least `edge`: the
// rounded difference grows with c, so every centre above passes too. It is
// edge + r or a step or two above; NaN (no centre passes) where none is
// found (an endless or NaN `r`).
float lowestCentre(float edge, float r) {
    float c = edge + r;
    for (int step = 0; step < 8; ++step, c = nextUp(c))
        if (c - r >= edge) return c;
    return std::numeric_limits<float>::quiet_NaN();
}

}  // namespace

// c + r <= edge is -c - r >= -edge, rounding being symmetric.
UniformGrid::Box UniformGrid::centreReach(const Box& outer, float r) {
    const Box b{lowestCentre(outer.minX, r), lowestCentre(outer.minZ, r), -lowestCentre(-outer.maxX, r),
                -lowestCentre(-outer.maxZ, r)};
    return std::isnan(b.minX) || std::isnan(b.minZ) || std::isnan(b.maxX) || std::isnan(b.maxZ) ? noBounds : b;
}

UniformGrid::CellRange UniformGrid::cells(const Box& b) const {
    return {floorToCell(b.minX * perCell_), floorToCell(b.minZ * perCell_), floorToCell(b.maxX * perCell_),
            floorToCell(b.maxZ * perCell_)};
}

// A query touching the item's bounds has its lower edge at or below their
// upper edge, and its upper edge at or above their lower edge, so the cells
// it looks in (queriedCells) reach from at most the cell of (upper edge -
// loose_) to at least that of (lower edge + loose_): the item's cells must
// hold one from each end of that span. Per axis, a narrow item is linked
// into the cell of its middle kept within the span, a wide one into all the
// cells of the span. The same rounded sums on either side keep this exact.
UniformGrid::CellRange UniformGrid::linkedCells(const Box& b) const {
    CellRange r{};
    const auto axis = [&](float lower, float upper, std::int32_t& first, std::int32_t& last) {
        const float low = lower + loose_, high = upper - loose_;  // low below high: wider than a cell
        if (low >= high) {
            first = last = cellOf(std::clamp(lower / 2 + upper / 2, high, low));
        } else {
            first = cellOf(low);
            last = cellOf(high);
        }
    };
    axis(b.minX, b.maxX, r.x0, r.x1);
    axis(b.minZ, b.maxZ, r.z0, r.z1);
    return r;
}

std::int32_t UniformGrid::cellOf(float v) const { return floorToCell(v * perCell_); }

// Per edge, the furthest that still meets the cells' condition above; where
// none near the cells' own edge does (coordinates too large for the floats
// to tell cells apart), the item's own edge, which always does.
UniformGrid::Box UniformGrid::reach(const CellRange& r, const Box& b) {
    return {lowestLowerEdge(r.x0, b.minX), lowestLowerEdge(r.z0, b.minZ), highestUpperEdge(r.x1, b.maxX),
            highestUpperEdge(r.z1, b.maxZ)};
}

float UniformGrid::lowestLowerEdge(std::int32_t first, float lower) {
    if (first == -cellLimit) return -inf;
    KeptEdge& kept = lowerEdges_[keptEdgeSlot(first)];
    if (kept.cell != first) kept = {first, searchLowerEdge(first)};
    return std::isnan(kept.edge) ? lower : std::min(kept.edge, lower);
}

float UniformGrid::searchLowerEdge(std::int32_t first) const {
    float edge = static_cast<float>(first) * cell_ - loose_;
    for (int step = 0; step < 4; ++step, edge = nextUp(edge))
        if (cellOf(edge + loose_) >= first) return edge;
    return std::numeric_limits<float>::quiet_NaN();
}

float UniformGrid::highestUpperEdge(std::int32_t last, float upper) {
    if (last == cellLimit) return inf;
    KeptEdge& kept = upperEdges_[keptEdgeSlot(last)];
    if (kept.cell != last) kept = {last, searchUpperEdge(last)};
    return std::isnan(kept.edge) ? upper : std::max(kept.edge, upper);
}

float UniformGrid::searchUpperEdge(std::int32_t last) const {
    float edge = static_cast<float>(last + 1) * cell_ + loose_;
    for (int step = 0; step < 4; ++step, edge = nextDown(edge))
        if (cellOf(edge - loose_) <= last) return edge;
    return std::numeric_limits<float>::quiet_NaN();
}

UniformGrid::CellRange UniformGrid::queriedCells(const Box& a) const {
    return cells({a.minX - loose_, a.minZ - loose_, a.maxX + loose_, a.maxZ + loose_});
}

// The cells are widened to 64 bits before they are mixed.
std::uint32_t UniformGrid::bucket(std::int32_t cx, std::int32_t cz) const {
    const auto wide = [](std::int32_t c) { return static_cast<std::uint64_t>(std::int64_t{c}); };
    const auto h = wide(cx) * 0x9E3779B97F4A7C15ULL ^ wide(cz) * 0xC2B2AE3D27D4EB4FULL;
    return static_cast<std::uint32_t>(h >> 32) & static_cast<std::uint32_t>(heads_.size() - 1);
}

bool UniformGrid::firstVisit(std::uint32_t item) {
    // An item has an entry in each cell it covers; a mark equal to the current query's stamp means
    // it was already met.
    if (seen_[item] == stamp_) return false;
    seen_[item] = stamp_;
    return true;
}

void UniformGrid::reset(float size) {
    if (size > 0) {
        cell_ = size;
        perCell_ = 1 / size;
        loose_ = size / 2;
    }
    std::fill(heads_.begin(), heads_.end(), none);
    entries_.clear();
    freeEntries_ = none;
    liveEntries_ = 0;
    items_.clear();
    oversized_.clear();
    placed_ = 0;
    lowerEdges_.fill({});
    upperEdges_.fill({});
}

UniformGrid::Box UniformGrid::place(std::uint32_t item, const Box& box) {
    grow(item);
    Item& it = items_[item];
    const CellRange range = linkedCells(box);
    if (it.placed) {
        if (range == it.range) return reach(range, box);
        unlink(item);
    } else {
        it.placed = true;
        ++placed_;
    }
    it.range = range;
    link(item);
    return reach(range, box);
}

void UniformGrid::grow(std::uint32_t item) {
    if (item < items_.size()) return;
    items_.growTo(item + 1);
    seen_.resize(item + 1, 0);
}

void UniformGrid::erase(std::uint32_t item) {
    if (item >= items_.size() || !items_[item].placed) return;
    unlink(item);
    items_[item].placed = false;
    --placed_;
}

void UniformGrid::renumber(std::uint32_t from, std::uint32_t to) {
    if (from == to || from >= items_.size()) return;
    grow(to);
    items_[to] = items_[from];
    items_[from] = Item{};
    seen_[to] = seen_[from];
    for (std::uint32_t e = items_[to].firstEntry; e != none; e = entries_[e].nextOfItem) entries_[e].item = to;
    if (items_[to].oversized) std::replace(oversized_.begin(), oversized_.end(), from, to);
}

// Entries for every cell of the item's range (or a place among the
// oversized items); the bucket table doubles while it is crowded.
void UniformGrid::link(std::uint32_t item) {
    Item& it = items_[item];
    it.firstEntry = none;
    it.oversized = it.range.count() > oversizedCells;
    if (it.oversized) {
        oversized_.push_back(item);
        return;
    }
    while (2 * (liveEntries_ + static_cast<std::uint32_t>(it.range.count())) > heads_.size()) growBuckets();
    std::uint32_t last = none;
    for (std::int32_t cx = it.range.x0; cx <= it.range.x1; ++cx)
        for (std::int32_t cz = it.range.z0; cz <= it.range.z1; ++cz) {
            const std::uint32_t e = newEntry();
            entries_[e].item = item;
            entries_[e].nextOfItem = none;
            linkEntry(e, bucket(cx, cz));
            (last == none ? it.firstEntry : entries_[last].nextOfItem) = e;
            last = e;
        }
}

// The entries go back to the free list; one at the head of its bucket's
// list finds the bucket again from its cell.
void UniformGrid::unlink(std::uint32_t item) {
    Item& it = items_[item];
    if (it.oversized) {
        oversized_.erase(std::find(oversized_.begin(), oversized_.end(), item));
        it.oversized = false;
        return;
    }
    std::uint32_t e = it.firstEntry;
    for (std::int32_t cx = it.range.x0; cx <= it.range.x1; ++cx)
        for (std::int32_t cz = it.range.z0; cz <= it.range.z1; ++cz) {
            Entry& entry = entries_[e];
            if (entry.prev != none) entries_[entry.prev].next = entry.next;
            else heads_[bucket(cx, cz)] = entry.next;
            if (entry.next != none) entries_[entry.next].prev = entry.prev;
            const std::uint32_t next = entry.nextOfItem;
            entry.next = freeEntries_;
            freeEntries_ = e;
            --liveEntries_;
            e = next;
        }
    it.firstEntry = none;
}

void UniformGrid::linkEntry(std::uint32_t e, std::uint32_t b) {
    Entry& entry = entries_[e];
    entry.prev = none;
    entry.next = heads_[b];
    if (entry.next != none) entries_[entry.next].prev = e;
    heads_[b] = e;
}

std::uint32_t UniformGrid::newEntry() {
    ++liveEntries_;
    if (freeEntries_ == none) {
        entries_.push_back({});
        return static_cast<std::uint32_t>(entries_.size() - 1);
    }
    // A reused entry still holds old values; link() and linkEntry() between them overwrite all its
    // fields.
    const std::uint32_t e = freeEntries_;
    freeEntries_ = entries_[e].next;
    return e;
}

// Twice the buckets; every entry is hashed again from its item's cells.
void UniformGrid::growBuckets() {
    heads_.assign(heads_.size() * 2, none);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        if (!it.placed || it.oversized) continue;
        std::uint32_t e = it.firstEntry;
        for (std::int32_t cx = it.range.x0; cx <= it.range.x1 && e != none; ++cx)
            for (std::int32_t cz = it.range.z0; cz <= it.range.z1 && e != none; ++cz, e = entries_[e].nextOfItem)
                linkEntry(e, bucket(cx, cz));
    }
}

}  // namespace tw
