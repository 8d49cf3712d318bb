#include "platform/physics/TagGrid.h"

#include "platform/object/GameObject.h"
#include "platform/object/PlaceChanges.h"

#include <bit>
#include <cmath>
#include <limits>

namespace tw {

namespace {
// A range covering more cells than this (or reaching this far) reads every
// entry instead.
constexpr std::int64_t widestQuery = 4096;
constexpr float farthestReach = 1e6f;
}  // namespace

std::int64_t TagGrid::cellOf(float v) { return static_cast<std::int64_t>(std::floor(v / cellSize)); }

std::uint32_t TagGrid::bucketOf(std::int64_t cx, std::int64_t cz) const {
    const auto h = static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(cz) * 0xC2B2AE3D27D4EB4FULL;
    return static_cast<std::uint32_t>(h >> 32) & static_cast<std::uint32_t>(starts_.size() - 2);
}

// A counting sort by bucket keeps each bucket in list order; the bucket count
// is a power of two at least twice the entries, so buckets stay short.
void TagGrid::rebuild(const std::vector<GameObject*>& objects) {
    madeAt_ = PlaceChanges::count();
    madeFrom_ = &objects;
    const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(64, 2 * objects.size()));
    starts_.assign(buckets + 1, 0);
    unsorted_.clear();
    bucketOfEntry_.clear();
    for (std::uint32_t i = 0; i < objects.size(); ++i) {
        const GameObject* o = objects[i];
        if (!o->activeInHierarchy()) continue;
        const Vec3 p = o->transform().position();
        // An object at no finite place is never the nearest.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
        unsorted_.push_back({p, i});
        const std::uint32_t b = bucketOf(cellOf(p.x), cellOf(p.z));
        bucketOfEntry_.push_back(b);
        ++starts_[b + 1];
    }
    for (std::size_t b = 1; b <= buckets; ++b) starts_[b] += starts_[b - 1];
    fill_.assign(starts_.begin(), starts_.end() - 1);
    entries_.resize(unsorted_.size());
    for (std::size_t k = 0; k < unsorted_.size(); ++k) entries_[fill_[bucketOfEntry_[k]]++] = unsorted_[k];
}

void TagGrid::consider(const Entry& e, const Vec3& from, float range, Best& best) const {
    const float distance = std::sqrt((from - e.position).sqrMagnitude());
    if (!(distance <= range)) return;
    if (distance < best.distance || (distance == best.distance && e.index < best.index)) best = {distance, e.index};
}

GameObject* TagGrid::nearest(const std::vector<GameObject*>& objects, const Vec3& from, float range) {
    if (objects.empty() || !(range >= 0)) return nullptr;
    if (madeAt_ != PlaceChanges::count() || madeFrom_ != &objects) rebuild(objects);
    Best best{std::numeric_limits<float>::infinity(), ~0u};
    // Widened a little, so rounding in the distance cannot hide an object
    // standing on the edge of the range.
    const float reach = range * 1.001f + 1e-3f;
    const bool far = !(reach < farthestReach) || !(std::fabs(from.x) < farthestReach) || !(std::fabs(from.z) < farthestReach);
    const std::int64_t x0 = far ? 0 : cellOf(from.x - reach), x1 = far ? 0 : cellOf(from.x + reach);
    const std::int64_t z0 = far ? 0 : cellOf(from.z - reach), z1 = far ? 0 : cellOf(from.z + reach);
    if (far || (x1 - x0 + 1) * (z1 - z0 + 1) > widestQuery) {
        for (const Entry& e : entries_) consider(e, from, range, best);
    } else {
        for (std::int64_t cx = x0; cx <= x1; ++cx)
            for (std::int64_t cz = z0; cz <= z1; ++cz) {
                const std::uint32_t b = bucketOf(cx, cz);
                for (std::uint32_t k = starts_[b]; k < starts_[b + 1]; ++k) consider(entries_[k], from, range, best);
            }
    }
    return best.index == ~0u ? nullptr : objects[best.index];
}

}  // namespace tw
