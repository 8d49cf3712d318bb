#include "platform/physics/PhysicsWorld.h"

#include "platform/object/BehaviourType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/object/GameObject.h"

#include <algorithm>

namespace tw {

namespace {
bool earlier(const Collider* a, const Collider* b) { return a->sequence() < b->sequence(); }

// A collider that can take part in a contact now.
bool touchable(const Collider& c) { return c.isActiveAndEnabled() && !c.isBeingDestroyed(); }
}  // namespace

// A joining collider's shape is read at the next query, like a moved one's.
void PhysicsWorld::add(Collider& collider) {
    if (collider.worldIndex_ >= 0) return;
    collider.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    placements_.push_back({});
    GameObject& owner = collider.gameObject();
    collider.nextOnObject_ = owner.worldColliders_;
    owner.worldColliders_ = &collider;
    listTrigger(collider);
    moved(owner);
}

void PhysicsWorld::listTrigger(Collider& c) {
    if (!c.isTrigger) {
        unlistTrigger(c);
    } else if (c.triggerSlot_ < 0) {
        c.triggerSlot_ = static_cast<int>(triggers_.size());
        triggers_.push_back(&c);
    }
}

// The last trigger takes the place of the one leaving.
void PhysicsWorld::unlistTrigger(Collider& c) {
    const int slot = c.triggerSlot_;
    if (slot < 0) return;
    Collider* last = triggers_.back();
    triggers_[static_cast<std::size_t>(slot)] = last;
    last->triggerSlot_ = slot;
    triggers_.pop_back();
    c.triggerSlot_ = -1;
}

// The last collider takes the place of the one leaving.
void PhysicsWorld::remove(Collider& collider) {
    const int i = collider.worldIndex_;
    if (i < 0) return;
    unlistTrigger(collider);
    Collider** link = &collider.gameObject().worldColliders_;
    while (*link != &collider) link = &(*link)->nextOnObject_;
    *link = collider.nextOnObject_;
    collider.nextOnObject_ = nullptr;
    if (GameObject& owner = collider.gameObject(); !owner.worldColliders_ && owner.collidersMoved_) {
        moved_[owner.movedSlot_] = nullptr;
        owner.collidersMoved_ = false;
    }
    const auto index = static_cast<std::uint32_t>(i);
    const auto last = static_cast<std::uint32_t>(colliders_.size() - 1);
    grid_.erase(index);
    if (index != last) {
        colliders_[index] = colliders_[last];
        placements_[index] = placements_[last];
        colliders_[index]->worldIndex_ = i;
        grid_.renumber(last, index);
    }
    colliders_.pop_back();
    placements_.pop_back();
    collider.worldIndex_ = -1;
}

// Objects without colliders on them or children are left out at once.
void PhysicsWorld::moved(GameObject& object) { list(object); }

inline void PhysicsWorld::list(GameObject& object) {
    if (object.collidersUnlisted()) {
        object.collidersMoved_ = true;
        object.movedSlot_ = static_cast<std::uint32_t>(moved_.size());
        moved_.push_back(&object);
    }
    if (object.childrenUnlisted()) [[unlikely]] {
        object.childrenMoved_ = true;
        movedParents_.push_back(object.handle());
    }
}

void PhysicsWorld::setCellSize(float size) {
    grid_.reset(size);
    dirty_ = true;
}

// A sphere's the same as from its bounds, without working out the extents.
UniformGrid::Box PhysicsWorld::footprint(const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Sphere) return footprint(s.center, s.radius);
    const Vec3 lo = s.boundsMin(), hi = s.boundsMax();
    return {lo.x, lo.z, hi.x, hi.z};
}

// Most refreshes are of moving spheres on the origins of root objects whose
// trigger flag stayed as it was and which stay within the bounds they are
// filed under: their centre and radius are read straight, inline, and the
// grid is left alone. Inline in the loops over moved objects.
inline void PhysicsWorld::refresh(Collider& c) {
    if (c.isTrigger != (c.triggerSlot_ >= 0)) [[unlikely]]
        listTrigger(c);
    const auto i = static_cast<std::uint32_t>(c.worldIndex_);
    Placement& p = placements_[i];
    Vec3 center;
    float radius;
    if (c.shapeKind() == ColliderShape::Kind::Sphere &&
        static_cast<const SphereCollider&>(c).readRootSphere(center, radius)) [[likely]] {
        p.shape.kind = ColliderShape::Kind::Sphere;
        p.shape.center = center;
        p.shape.radius = radius;
        fileIfOutside(i, p, footprint(center, radius));
    } else {
        c.readShape(p.shape);
        fileIfOutside(i, p, footprint(p.shape));
    }
}

inline void PhysicsWorld::fileIfOutside(std::uint32_t i, Placement& p, const UniformGrid::Box& bounds) {
    if (!UniformGrid::within(bounds, p.filed)) [[unlikely]]
        refile(i);
}

inline void PhysicsWorld::refreshColliders(GameObject& object) {
    for (Collider* c = object.worldColliders_; c; c = c->nextOnObject_) refresh(*c);
}

void PhysicsWorld::sync() {
    if (dirty_) {
        rebuild();
        return;
    }
    for (GameObject* object : moved_)
        if (object) {
            object->collidersMoved_ = false;
            refreshColliders(*object);
        }
    moved_.clear();
    for (const Handle h : movedParents_)
        if (auto* object = static_cast<GameObject*>(resolveHandle(h))) {
            object->childrenMoved_ = false;
            refreshBelow(*object);
        }
    movedParents_.clear();
}

void PhysicsWorld::rebuild() {
    clearMoved();
    grid_.reset(grid_.cellSize());
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        placements_[i].filed = unfiled;
        refresh(*colliders_[i]);
    }
    dirty_ = false;
}

void PhysicsWorld::clearMoved() {
    for (GameObject* object : moved_)
        if (object) object->collidersMoved_ = false;
    moved_.clear();
    for (const Handle h : movedParents_)
        if (auto* object = static_cast<GameObject*>(resolveHandle(h))) object->childrenMoved_ = false;
    movedParents_.clear();
}

// The colliders of every descendant (those on the object itself are in the other list).
void PhysicsWorld::refreshBelow(GameObject& object) {
    for (Transform* child : object.transform().children()) {
        refreshColliders(child->gameObject());
        refreshBelow(child->gameObject());
    }
}

void PhysicsWorld::refile(std::uint32_t i) {
    Placement& p = placements_[i];
    p.filed = grid_.place(i, footprint(p.shape));
}

void PhysicsWorld::overlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out) {
    out.clear();
    sync();
    const UniformGrid::Box area{center.x - radius, center.z - radius, center.x + radius, center.z + radius};
    grid_.query(area, [&](std::uint32_t i) {
        if (colliders_[i]->isActiveAndEnabled() && placements_[i].shape.overlapsSphere(center, radius))
            out.push_back(colliders_[i]);
    });
    std::sort(out.begin(), out.end(), earlier);
}

Collider* PhysicsWorld::pickTopDown(float x, float z, Vec3* hit) {
    sync();
    Collider* best = nullptr;
    float bestY = 0;
    grid_.query({x, z, x, z}, [&](std::uint32_t i) {
        Collider* c = colliders_[i];
        float y;
        if (!touchable(*c) || !placements_[i].shape.pickTopDown(x, z, y)) return;
        if (!best || y > bestY || (y == bestY && c->sequence() > best->sequence())) {
            best = c;
            bestY = y;
        }
    });
    if (best && hit) *hit = {x, bestY, z};
    return best;
}

// Every pair has a trigger in it, so only the triggers look around them.
void PhysicsWorld::runTriggerContacts() {
    sync();
    current_.clear();
    for (const Collider* trigger : triggers_)
        if (trigger->isTrigger && touchable(*trigger)) gatherContacts(static_cast<std::size_t>(trigger->worldIndex_));
    std::sort(current_.begin(), current_.end());
    entered_.clear();
    std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(entered_));
    previous_.swap(current_);
    for (const Pair& p : entered_) {
        if (touchable(*p.a) && touchable(*p.b)) sendEnter(*p.a, *p.b);
        if (touchable(*p.a) && touchable(*p.b)) sendEnter(*p.b, *p.a);
    }
}

// The touching pairs of trigger `t`; a pair of two triggers is taken once,
// from the older one. The overlap test runs older shape first.
void PhysicsWorld::gatherContacts(std::size_t t) {
    const Collider* trigger = colliders_[t];
    grid_.query(footprint(placements_[t].shape), [&](std::uint32_t j) {
        Collider* other = colliders_[j];
        if (other == trigger || !touchable(*other) || (other->isTrigger && other->sequence() < trigger->sequence()))
            return;
        const bool triggerFirst = trigger->sequence() < other->sequence();
        const std::size_t a = triggerFirst ? t : j, b = triggerFirst ? j : t;
        if (placements_[a].shape.overlaps(placements_[b].shape))
            current_.push_back({colliders_[a]->sequence(), colliders_[b]->sequence(), colliders_[a], colliders_[b]});
    });
}

void PhysicsWorld::sendEnter(Collider& self, Collider& other) {
    GameObject& go = self.gameObject();
    for (std::size_t k = 0; k < go.behaviours().size(); ++k) {
        Behaviour& b = *go.behaviours()[k];
        if (auto hook = b.behaviourType().triggerEnter; hook && b.isActiveAndEnabled() && !b.isBeingDestroyed())
            hook(b, other);
    }
}

}  // namespace tw
