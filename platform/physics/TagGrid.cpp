#include "platform/physics/TagGrid.h"

#include "platform/object/GameObject.h"
#include "platform/object/KeepRoom.h"
#include "platform/object/PlaceCells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace tw {

namespace {
// A range covering more cells than this (or reaching this far) reads every
// entry instead.
constexpr std::int64_t widestQuery = 4096;
constexpr float farthestReach = 1e6f;
constexpr std::size_t fewestBuckets = 64;

// The coordinates of PlaceCells cell `c` lie between these (the cell beside
// zero reaches from -size to size).
float spanLow(std::int32_t c) { return static_cast<float>(c > 0 ? c : c - 1) * PlaceCells::size; }
float spanHigh(std::int32_t c) { return static_cast<float>(c < 0 ? c : c + 1) * PlaceCells::size; }

// How far `v` lies beyond the span of cell `c` (0 within it).
float beyond(std::int32_t c, float v) { return std::max(std::max(spanLow(c) - v, v - spanHigh(c)), 0.0f); }

// A distance widened a little, so rounding cannot hide an object standing
// on its edge.
float widened(float distance) { return distance * 1.001f + 1e-3f; }
}  // namespace

TagGrid::TagGrid(std::span<GameObject* const> objects)
    : heads_(std::bit_ceil(std::max(fewestBuckets, 2 * objects.size())), none) {
    // Room beyond them: an object filed in the frame another leaves (whose
    // entry is freed at the end of the frame) finds a free entry.
    entries_.reserve(objects.size() + keptRoom(objects.size()));
    for (GameObject* o : objects) add(*o);
}

TagGrid::Cell TagGrid::cellOf(const Vec3& p) { return {PlaceCells::of(p.x), PlaceCells::of(p.z)}; }

std::uint32_t TagGrid::bucketOf(Cell c) const {
    const auto h = static_cast<std::uint64_t>(static_cast<std::int64_t>(c.x)) * 0x9E3779B97F4A7C15ULL ^
                   static_cast<std::uint64_t>(static_cast<std::int64_t>(c.z)) * 0xC2B2AE3D27D4EB4FULL;
    return static_cast<std::uint32_t>(h >> 32) & static_cast<std::uint32_t>(heads_.size() - 1);
}

void TagGrid::add(GameObject& object) {
    const Transform& t = object.transform();
    if (t.parent()) loose_.push_back(&object);
    else file(object, cellOf(t.localPosition()));
}

void TagGrid::remove(GameObject& object) { take(object, cellOf(object.transform().position())); }

void TagGrid::crossed(GameObject& object, const Vec3& before) {
    take(object, cellOf(before));
    add(object);
}

void TagGrid::reparented(GameObject& object) {
    take(object, cellOf(object.transform().position()));
    add(object);
}

// Buckets stay at least twice the entries, so they stay short.
void TagGrid::file(GameObject& object, Cell cell) {
    if (2 * (static_cast<std::size_t>(filed_) + 1) > heads_.size()) growBuckets();
    std::uint32_t k = free_;
    if (k != none) {
        free_ = entries_[k].next;
    } else {
        k = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    std::uint32_t& head = heads_[bucketOf(cell)];
    entries_[k] = {&object, cell, head};
    head = k;
    ++filed_;
}

bool TagGrid::unfile(const GameObject& object, Cell cell) {
    for (std::uint32_t* link = &heads_[bucketOf(cell)]; *link != none; link = &entries_[*link].next) {
        Entry& e = entries_[*link];
        if (e.object != &object) continue;
        const std::uint32_t k = *link;
        *link = e.next;
        e = {nullptr, {}, free_};
        free_ = k;
        --filed_;
        return true;
    }
    return false;
}

// An object is where its place says, unless it got or lost a parent since it
// was filed (the tag index hears of that last): then it is looked for in the
// list of children, and at last among all entries.
void TagGrid::take(const GameObject& object, Cell cell) {
    if (unfile(object, cell) || takeLoose(object)) return;
    const auto e = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.object == &object; });
    if (e != entries_.end()) unfile(object, e->cell);
}

bool TagGrid::takeLoose(const GameObject& object) {
    const auto it = std::find(loose_.begin(), loose_.end(), &object);
    if (it == loose_.end()) return false;
    loose_.erase(it);
    return true;
}

void TagGrid::growBuckets() {
    heads_.assign(2 * heads_.size(), none);
    for (std::uint32_t k = 0; k < entries_.size(); ++k) {
        Entry& e = entries_[k];
        if (!e.object) continue;
        std::uint32_t& head = heads_[bucketOf(e.cell)];
        e.next = head;
        head = k;
    }
}

void TagGrid::consider(GameObject& object, const Vec3& from, float range, Best& best) {
    if (!object.activeInHierarchy()) return;
    const Vec3 p = object.transform().position();
    const float distance = std::sqrt((from - p).sqrMagnitude());
    if (!(distance <= range)) return;
    // An object at no finite place is never the nearest (asked only within
    // the range: most objects read are beyond it).
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    if (!best.object || distance < best.distance ||
        (distance == best.distance && object.sequence() < best.object->sequence()))
        best = {distance, &object};
}

// The answer is the least (distance, creation) pair, whatever the order the
// candidates are read in, so cells that cannot hold a nearer (or as near)
// object than the best found are left unread.
GameObject* TagGrid::nearest(const Vec3& from, float range) const {
    if (!(range >= 0)) return nullptr;
    Best best{std::numeric_limits<float>::infinity(), nullptr};
    const float reach = widened(range);
    const bool far = !(reach < farthestReach) || !(std::fabs(from.x) < farthestReach) || !(std::fabs(from.z) < farthestReach);
    const Cell low = far ? Cell{} : cellOf({from.x - reach, 0, from.z - reach});
    const Cell high = far ? Cell{} : cellOf({from.x + reach, 0, from.z + reach});
    const std::int64_t cells = (std::int64_t{high.x} - low.x + 1) * (std::int64_t{high.z} - low.z + 1);
    if (far || cells > widestQuery) {
        for (const Entry& e : entries_)
            if (e.object) consider(*e.object, from, range, best);
    } else {
        searchBlock(low, high, from, range, reach, best);
    }
    for (GameObject* o : loose_) consider(*o, from, range, best);
    return best.object;
}

void TagGrid::considerCell(Cell c, const Vec3& from, float range, Best& best) const {
    for (std::uint32_t k = heads_[bucketOf(c)]; k != none; k = entries_[k].next)
        if (entries_[k].cell == c) consider(*entries_[k].object, from, range, best);
}

// The cell of `from` first: once an object is found, the rows and columns of
// the block whose nearest point lies farther from `from` than that object
// (widened, so ties and rounding keep their place) cannot hold one as near,
// and are cut off. A gap is taken from the cell's exact edge, so its rounding
// is relative to the gap wherever the coordinates lie, and the widening
// covers it. Flattened, so the best found stays in registers across cells.
[[gnu::flatten]] void TagGrid::searchBlock(Cell low, Cell high, const Vec3& from, float range, float reach, Best& best) const {
    const Cell own = cellOf(from);
    considerCell(own, from, range, best);
    if (best.object) {
        const float within = std::min(reach, widened(best.distance));
        while (low.x < own.x && beyond(low.x, from.x) > within) ++low.x;
        while (high.x > own.x && beyond(high.x, from.x) > within) --high.x;
        while (low.z < own.z && beyond(low.z, from.z) > within) ++low.z;
        while (high.z > own.z && beyond(high.z, from.z) > within) --high.z;
    }
    for (std::int32_t x = low.x; x <= high.x; ++x)
        for (std::int32_t z = low.z; z <= high.z; ++z)
            if (Cell{x, z} != own) considerCell({x, z}, from, range, best);
}

}  // namespace tw
