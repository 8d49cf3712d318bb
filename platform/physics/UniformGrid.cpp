#include "platform/physics/UniformGrid.h"

namespace tw {

namespace {

constexpr std::int32_t cellLimit = 1 << 30;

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

}  // namespace

UniformGrid::CellRange UniformGrid::cells(const Box& b) const {
    return {floorToCell(b.minX * perCell_), floorToCell(b.minZ * perCell_), floorToCell(b.maxX * perCell_),
            floorToCell(b.maxZ * perCell_)};
}

// Per axis from the upper edge less loose_ to the lower edge plus loose_
// (or the other way round when the box is narrower than two loose_): for
// any area the item's bounds touch, the upper edge is at or above the
// area's lower edge and the lower edge at or below its upper edge, so these
// rounded sums fall on either side of queriedCells' and the ranges meet.
UniformGrid::CellRange UniformGrid::linkedCells(const Box& f) const {
    const float hiX = f.maxX - loose_, hiZ = f.maxZ - loose_;
    return cells({std::min(f.minX + loose_, hiX), std::min(f.minZ + loose_, hiZ), hiX, hiZ});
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
    if (seen_[item] == stamp_) return false;
    seen_[item] = stamp_;
    return true;
}

void UniformGrid::reset(float size) {
    if (size > 0) {
        cell_ = size;
        perCell_ = 1 / size;
        margin_ = size / 4;
        loose_ = size / 2;
    }
    std::fill(heads_.begin(), heads_.end(), none);
    entries_.clear();
    freeEntries_ = none;
    liveEntries_ = 0;
    items_.clear();
    oversized_.clear();
    placed_ = 0;
}

UniformGrid::Box UniformGrid::place(std::uint32_t item, const Box& box) {
    grow(item);
    Item& it = items_[item];
    const Box filed{box.minX - margin_, box.minZ - margin_, box.maxX + margin_, box.maxZ + margin_};
    const CellRange range = linkedCells(filed);
    if (it.placed) {
        if (range == it.range) return filed;
        unlink(item);
    } else {
        it.placed = true;
        ++placed_;
    }
    it.range = range;
    link(item);
    return filed;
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
