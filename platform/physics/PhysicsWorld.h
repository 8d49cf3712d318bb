#pragma once
// The colliders of an engine with a uniform grid for overlap queries, trigger
// contacts and top-down pointer picking. Shapes are brought up to date
// lazily, when a query or a contact pass runs: only those of colliders that
// joined the world, whose own fields changed (their setters tell the world)
// or whose objects (or their ancestors) moved since the last query are read
// again, so moving objects without colliders costs nothing and a query after
// a projectile's step does not redo the whole world. Most colliders are
// spheres on the origins of root objects: for those a move tests only the
// position, at once, against the bounds it may take before the grid must
// file it again, as their radius changes only through a setter or a change
// of the object's scale or parent, which tell the world too. Trigger contacts are
// looked for around the triggers only, from a list of them, so the other
// colliders cost nothing there.

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"
#include "platform/physics/UniformGrid.h"

#include <cstdint>
#include <vector>

namespace tw {

class PhysicsWorld {
public:
    void add(Collider& collider);
    void remove(Collider& collider);
    // The object's transform changed: the colliders on it and below it are
    // brought up to date by the next query. Called after the move (the
    // colliders on it are checked against where it is now).
    void moved(GameObject& object);
    // A field of the collider's shape or its trigger flag changed: it is read
    // in full at the next query.
    void reshaped(Collider& collider);
    // The object's scale or parent changed: its colliders (and those below
    // it) are read in full at the next query.
    void reshaped(GameObject& object);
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

    // Bounds that no shape and no point lies within: for a collider not in
    // the grid, and as the bounds the centre of any but a sphere on the
    // origin of a root object may take.
    static constexpr UniformGrid::Box unfiled = UniformGrid::noBounds;

    // Whether every collider on `object` stays within the bounds its centre
    // may take, so that none needs to be read again.
    static bool staysFiled(const GameObject& object);
    // Lists `object` for its colliders to be refreshed at the next query,
    // and for those below it.
    void listColliders(GameObject& object);
    void listChildren(GameObject& object);
    // Takes `object`, whose last collider left the world, out of the list
    // of moved objects.
    void unlistMoved(GameObject& object);
    void sync();
    void rebuild();
    void clearMoved();
    void refreshColliders(GameObject& object);
    void refreshBelow(GameObject& object);
    void refresh(Collider& c, const GameObject& object);
    // Reads the shape in full and files it again where it left the bounds
    // it may take (out of line: rare for most colliders).
    [[gnu::noinline]] void reread(Collider& c);
    // The shape of `c` as a query sees it.
    static const ColliderShape& shape(Collider& c);
    // Makes the next refresh of `c` read it in full.
    static void forget(Collider& c);
    // Counts `c` among the colliders on child objects or not.
    void countParented(Collider& c, bool parented);
    // Puts `c` in the list of triggers or takes it out, as its flag says.
    void listTrigger(Collider& c);
    void unlistTrigger(Collider& c);
    void keepPairRoom();
    void gatherContacts(std::size_t trigger);
    static UniformGrid::Box footprint(const ColliderShape& s);
    static UniformGrid::Box footprint(const Vec3& center, float radius) {
        return {center.x - radius, center.z - radius, center.x + radius, center.z + radius};
    }
    static void sendEnter(Collider& self, Collider& other);

    std::vector<Collider*> colliders_;
    std::vector<Collider*> triggers_;
    // Cells of 4: a moving collider of an ant's size (radius 0.4 to 0.55) is
    // filed again about once per 4 units it moves rather than per 2, and the
    // few queries (explosions, taps, triggers) see a few more candidates.
    UniformGrid grid_{4.0f};
    // Colliders on child objects: while there are none, a moving parent
    // carries no collider and is not listed.
    int parentedColliders_ = 0;
    bool dirty_ = false;
    // Moved since the last query: objects with colliders (an entry leaves
    // when its object's last collider leaves, so it never outlives the
    // object), and objects with children, by handle.
    std::vector<GameObject*> moved_;
    std::vector<Handle> movedParents_;
    std::vector<Pair> current_, previous_;
    std::vector<Collider*> queryBuffer_;
};

// Objects without colliders on them or children are left out at once. The
// colliders are checked now, while the moving object is at hand (inline in
// the loops that move many objects): those that stay within the bounds their
// centres may take need nothing, as a query reads their centre where it needs
// it, so the common move leaves nothing for sync to do. An object is listed
// when one of its colliders may need to be read again (once: the flag is
// asked only then); sync checks it once more, against where it ended up.
// A parent is listed for the colliders below it only while there are
// colliders on child objects: one that joins or is put under a parent later
// is read in full then.
[[gnu::always_inline]] inline void PhysicsWorld::moved(GameObject& object) {
    if (object.worldColliders_ && !staysFiled(object) && object.collidersUnlisted()) [[unlikely]]
        listColliders(object);
    if (object.childrenUnlisted() && parentedColliders_ > 0) [[unlikely]]
        listChildren(object);
}

// The object's position is that of the spheres on its origin if it is a
// root; for any other collider the bounds hold no point.
[[gnu::always_inline]] inline bool PhysicsWorld::staysFiled(const GameObject& object) {
    const Vec3& position = object.transform().localPosition();
    const Collider* c = object.worldColliders_;
    do
        if (!UniformGrid::holds(c->centreReach_, position.x, position.z)) return false;
    while ((c = c->nextOnObject_));
    return true;
}

}  // namespace tw
