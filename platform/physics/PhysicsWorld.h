#pragma once
// The colliders of an engine with a uniform grid for overlap queries, trigger
// contacts and top-down pointer picking. Shapes are brought up to date
// lazily, when a query or a contact pass runs: only those of colliders that
// joined the world or whose objects (or their ancestors) moved since the last
// query are read again, so moving objects without colliders costs nothing
// and a query after a projectile's step does not redo the whole world. A
// change to a collider's own fields (radius, centre, size, whether it is a
// trigger) is read when its object next moves or the collider next joins the
// world. Trigger contacts are looked for around the triggers only, from a
// list of them, so the other colliders cost nothing there.

#include "platform/physics/ColliderShape.h"
#include "platform/object/Handle.h"
#include "platform/physics/PagedVector.h"
#include "platform/physics/UniformGrid.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace tw {

class Collider;
class GameObject;

class PhysicsWorld {
public:
    void add(Collider& collider);
    void remove(Collider& collider);
    // The object's transform changed: the colliders on it and below it are
    // read again at the next query.
    void moved(GameObject& object);
    // Every shape is read again at the next query.
    void markDirty() { dirty_ = true; }
    void setCellSize(float size);

    // Colliders touching the sphere, in creation order, into `out` (cleared first).
    void overlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out);
    // The topmost collider under the ground point (x, z), or nullptr; `hit`
    // receives the point where the downward ray meets it.
    Collider* pickTopDown(float x, float z, Vec3* hit);
    // Finds the pairs that touch now (at least one a trigger) and sends
    // OnTriggerEnter for those that did not touch after the previous step.
    void runTriggerContacts();

    std::size_t colliderCount() const { return colliders_.size(); }
    // A result buffer owned by the world, for callers without their own.
    std::vector<Collider*>& queryBuffer() { return queryBuffer_; }

private:
    struct Pair {
        std::uint64_t first, second;  // sequence numbers, first < second
        Collider* a;
        Collider* b;
        bool operator<(const Pair& o) const { return first != o.first ? first < o.first : second < o.second; }
        bool sameAs(const Pair& o) const { return first == o.first && second == o.second; }
    };

    // A collider's shape as read last and the bounds it may take before the
    // grid must file it again: one cache line, all a moving collider's
    // refresh writes.
    struct alignas(64) Placement {
        ColliderShape shape;
        UniformGrid::Box filed = unfiled;
    };
    // Bounds that no shape lies within, for a collider not in the grid.
    static constexpr UniformGrid::Box unfiled{std::numeric_limits<float>::infinity(),
                                              std::numeric_limits<float>::infinity(),
                                              -std::numeric_limits<float>::infinity(),
                                              -std::numeric_limits<float>::infinity()};

    // Lists `object` as moved, for its colliders and for those below it.
    void list(GameObject& object);
    void sync();
    void rebuild();
    void clearMoved();
    void refreshColliders(GameObject& object);
    void refreshBelow(GameObject& object);
    void refresh(Collider& c);
    void fileIfOutside(std::uint32_t i, Placement& p, const UniformGrid::Box& bounds);
    // Files collider `i` again where its shape is now (out of line: rare).
    [[gnu::noinline]] void refile(std::uint32_t i);
    // Puts `c` in the list of triggers or takes it out, as its flag says.
    void listTrigger(Collider& c);
    void unlistTrigger(Collider& c);
    void gatherContacts(std::size_t trigger);
    static UniformGrid::Box footprint(const ColliderShape& s);
    static UniformGrid::Box footprint(const Vec3& center, float radius) {
        return {center.x - radius, center.z - radius, center.x + radius, center.z + radius};
    }
    static void sendEnter(Collider& self, Collider& other);

    std::vector<Collider*> colliders_;
    std::vector<Collider*> triggers_;
    PagedVector<Placement> placements_;
    UniformGrid grid_;
    bool dirty_ = false;
    // Moved since the last query: objects with colliders (an entry is cleared
    // when its object's last collider leaves, so it never outlives the
    // object), and objects with children, by handle.
    std::vector<GameObject*> moved_;
    std::vector<Handle> movedParents_;
    std::vector<Pair> current_, previous_, entered_;
    std::vector<Collider*> queryBuffer_;
};

}  // namespace tw
