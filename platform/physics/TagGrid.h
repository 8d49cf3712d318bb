#pragma once
// Where the objects of one tag are, in a uniform grid over the ground plane
// (x, z; cells of PlaceCells), for finding the nearest one within a range.
// The grid is kept up to date as it goes: an object is filed when it joins
// the tag and unfiled when it leaves, and re-filed only when it moves into
// another cell (its transform tells the tag index, see PlaceCells). Moving
// within a cell, turning and being activated or deactivated cost nothing
// here, so a search reads only the cells within its range however many
// objects the tag has: the searched point's own cell first, then only the
// rows and columns that may hold an object as near as the one found there.
//
// Root objects are filed by the cell of their position. Children move with
// their parents, which tell nothing, so they are kept in a short list of
// their own that every search reads.
//
// The answer is the one a walk over the whole tag list gives: of the active
// objects at a finite place, the one with the smallest distance (compared as
// float square roots), of those the first created, and only if that distance
// is within the range.

#include "platform/math/Vec3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

class GameObject;

class TagGrid {
public:
    // Files `objects` (a tag's list).
    explicit TagGrid(std::span<GameObject* const> objects);

    void add(GameObject& object);
    void remove(GameObject& object);
    // `object`, a root, moved from `before` into another cell.
    void crossed(GameObject& object, const Vec3& before);
    // `object` got or lost a parent.
    void reparented(GameObject& object);

    // The nearest active object within `range` of `from`, or nullptr.
    GameObject* nearest(const Vec3& from, float range) const;

private:
    static constexpr std::uint32_t none = ~0u;
    struct Cell {
        std::int32_t x, z;
        bool operator==(const Cell&) const = default;
    };
    struct Entry {
        GameObject* object;  // nullptr: a free entry
        Cell cell;
        std::uint32_t next;  // in its bucket, or in the free list
    };
    struct Best {
        float distance;
        GameObject* object;
    };

    static Cell cellOf(const Vec3& p);
    std::uint32_t bucketOf(Cell c) const;
    void file(GameObject& object, Cell cell);
    // Takes `object` out of the bucket of `cell`; false if it is not there.
    bool unfile(const GameObject& object, Cell cell);
    // Takes `object` out of wherever it is: where its place says first.
    void take(const GameObject& object, Cell cell);
    bool takeLoose(const GameObject& object);
    void growBuckets();
    static void consider(GameObject& object, const Vec3& from, float range, Best& best);
    void considerCell(Cell c, const Vec3& from, float range, Best& best) const;
    void searchBlock(Cell low, Cell high, const Vec3& from, float range, float reach, Best& best) const;

    std::vector<std::uint32_t> heads_;  // by bucket: its first entry, or none
    std::vector<Entry> entries_;
    std::uint32_t free_ = none;
    std::uint32_t filed_ = 0;
    std::vector<GameObject*> loose_;  // children, by joining order
};

}  // namespace tw
