#include "platform/physics/PhysicsWorld.h"

#include "platform/object/BehaviourType.h"
#include "platform/physics/Collider.h"
#include "platform/object/GameObject.h"
#include "platform/object/KeepRoom.h"

#include <algorithm>

namespace tw {

namespace {
bool earlier(const Collider* a, const Collider* b) { return a->sequence() < b->sequence(); }

// A collider that can take part in a contact now.
bool touchable(const Collider& c) { return c.isActiveAndEnabled() && !c.isBeingDestroyed(); }
}  // namespace

// A joining collider's shape is read in full at the next query.
void PhysicsWorld::add(Collider& collider) {
    if (collider.worldIndex_ >= 0) return;
    collider.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    collider.world_ = this;
    forget(collider);  // whatever it was when it left, it may have been changed since
    collider.reach_ = unfiled;
    GameObject& owner = collider.gameObject();
    countParented(collider, owner.transform().parent() != nullptr);
    collider.nextOnObject_ = owner.worldColliders_;
    owner.worldColliders_ = &collider;
    listTrigger(collider);
    moved(owner);
}

void PhysicsWorld::listTrigger(Collider& c) {
    if (!c.isTrigger()) {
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
    // If c is itself the last entry, this writes its old slot back, so c's own slot must be set to
    // -1 afterwards. Removing A from A, B, C leaves C, B.
    last->triggerSlot_ = slot;
    triggers_.pop_back();
    c.triggerSlot_ = -1;
}

// The last collider takes the place of the one leaving.
void PhysicsWorld::remove(Collider& collider) {
    const int i = collider.worldIndex_;
    if (i < 0) return;
    unlistTrigger(collider);
    countParented(collider, false);
    Collider** link = &collider.gameObject().worldColliders_;
    while (*link != &collider) link = &(*link)->nextOnObject_;
    *link = collider.nextOnObject_;
    collider.nextOnObject_ = nullptr;
    if (GameObject& owner = collider.gameObject(); !owner.worldColliders_ && owner.collidersMoved_) unlistMoved(owner);
    const auto index = static_cast<std::uint32_t>(i);
    const auto last = static_cast<std::uint32_t>(colliders_.size() - 1);
    grid_.erase(index);
    if (index != last) {
        colliders_[index] = colliders_[last];
        colliders_[index]->worldIndex_ = i;
        grid_.renumber(last, index);
    }
    colliders_.pop_back();
    collider.worldIndex_ = -1;
    collider.world_ = nullptr;
}

// The last listed object takes the place of the one leaving, so the list
// holds only objects with colliders.
void PhysicsWorld::unlistMoved(GameObject& object) {
    GameObject* last = moved_.back();
    moved_[object.movedSlot_] = last;
    last->movedSlot_ = object.movedSlot_;
    moved_.pop_back();
    object.collidersMoved_ = false;
}

void PhysicsWorld::reshaped(Collider& collider) {
    listTrigger(collider);
    forget(collider);
    moved(collider.gameObject());
}

void PhysicsWorld::reshaped(GameObject& object) {
    for (Collider* c = object.worldColliders_; c; c = c->nextOnObject_) {
        forget(*c);
        countParented(*c, object.transform().parent() != nullptr);
    }
    moved(object);
}

void PhysicsWorld::forget(Collider& c) {
    c.centreReach_ = unfiled;
    c.rootSphere_ = false;
}

void PhysicsWorld::countParented(Collider& c, bool parented) {
    parentedColliders_ += static_cast<int>(parented) - static_cast<int>(c.parented_);
    c.parented_ = parented;
}

void PhysicsWorld::listColliders(GameObject& object) {
    object.collidersMoved_ = true;
    object.movedSlot_ = static_cast<std::uint32_t>(moved_.size());
    moved_.push_back(&object);
}

void PhysicsWorld::listChildren(GameObject& object) {
    object.childrenMoved_ = true;
    movedParents_.push_back(object.handle());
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

// A sphere on the origin of a root object which stays within the bounds its
// centre may take is left alone: its centre is read where a query needs it
// (shape). Anything else is read in full, out of line. The object's
// position is that of the spheres on its origin if it is a root (and read
// in vain otherwise).
inline void PhysicsWorld::refresh(Collider& c, const GameObject& object) {
    const Vec3& position = object.transform().localPosition();
    if (!UniformGrid::holds(c.centreReach_, position.x, position.z)) [[unlikely]]
        reread(c);
}

// The object has a collider in the world (as every listed object has).
inline void PhysicsWorld::refreshColliders(GameObject& object) {
    Collider* c = object.worldColliders_;
    do refresh(*c, object);
    while ((c = c->nextOnObject_));
}

void PhysicsWorld::sync() {
    if (dirty_) {
        rebuild();
        return;
    }
    for (GameObject* object : moved_) {
        object->collidersMoved_ = false;
        refreshColliders(*object);
    }
    moved_.clear();
    for (const Handle h : movedParents_)
        if (auto* object = static_cast<GameObject*>(resolveHandle(h))) {
            object->childrenMoved_ = false;
            if (parentedColliders_ > 0) refreshBelow(*object);
        }
    movedParents_.clear();
}

void PhysicsWorld::rebuild() {
    clearMoved();
    grid_.reset(grid_.cellSize());
    for (Collider* c : colliders_) {
        forget(*c);
        c->reach_ = unfiled;
        reread(*c);
    }
    dirty_ = false;
}

void PhysicsWorld::clearMoved() {
    for (GameObject* object : moved_) object->collidersMoved_ = false;
    moved_.clear();
    for (const Handle h : movedParents_)
        if (auto* object = static_cast<GameObject*>(resolveHandle(h))) object->childrenMoved_ = false;
    movedParents_.clear();
}

// The colliders of every descendant (those on the object itself are in the other list).
void PhysicsWorld::refreshBelow(GameObject& object) {
    for (Transform* child : object.transform().children()) {
        if (child->gameObject().worldColliders_) refreshColliders(child->gameObject());
        refreshBelow(child->gameObject());
    }
}

// A sphere on the origin of a root object, read before and not forgotten
// since, is where its object is with the radius it had; it gets the bounds
// its centre may take, worked out from those its footprint may take.
void PhysicsWorld::reread(Collider& c) {
    if (c.rootSphere_) {
        c.placed_.center = c.transform().localPosition();
    } else {
        c.readShape(c.placed_);
        c.rootSphere_ =
            c.shapeKind() == ColliderShape::Kind::Sphere && !c.transform().parent() && c.center() == Vec3{};
    }
    const UniformGrid::Box bounds = footprint(c.placed_);
    if (!UniformGrid::within(bounds, c.reach_)) c.reach_ = grid_.place(static_cast<std::uint32_t>(c.worldIndex_), bounds);
    c.centreReach_ = c.rootSphere_ ? UniformGrid::centreReach(c.reach_, c.placed_.radius) : unfiled;
}

// Every told move has been synced when a query reads a shape, so a sphere on
// the origin of a root object is where its object is now.
inline const ColliderShape& PhysicsWorld::shape(Collider& c) {
    if (c.rootSphere_) c.placed_.center = c.transform().localPosition();
    return c.placed_;
}

void PhysicsWorld::overlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out) {
    out.clear();
    sync();
    const UniformGrid::Box area{center.x - radius, center.z - radius, center.x + radius, center.z + radius};
    grid_.query(area, [&](std::uint32_t i) {
        if (colliders_[i]->isActiveAndEnabled() && shape(*colliders_[i]).overlapsSphere(center, radius))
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
        if (!touchable(*c) || !shape(*c).pickTopDown(x, z, y)) return;
        if (!best || y > bestY || (y == bestY && c->sequence() > best->sequence())) {
            best = c;
            bestY = y;
        }
    });
    if (best && hit) *hit = {x, bestY, z};
    return best;
}

// Every pair has a trigger in it, so only the triggers look around them.
// The callbacks can neither run a contact pass nor touch the lists of
// pairs, so the new pairs are walked as they are sent.
void PhysicsWorld::runTriggerContacts() {
    sync();
    keepPairRoom();
    current_.clear();
    for (const Collider* trigger : triggers_)
        if (trigger->isTrigger() && touchable(*trigger)) gatherContacts(static_cast<std::size_t>(trigger->worldIndex_));
    std::sort(current_.begin(), current_.end());
    auto before = previous_.cbegin();
    for (const Pair& p : current_) {
        while (before != previous_.cend() && *before < p) ++before;
        if (before != previous_.cend() && before->sameAs(p)) continue;
        if (touchable(*p.a) && touchable(*p.b)) sendEnter(*p.a, *p.b);
        if (touchable(*p.a) && touchable(*p.b)) sendEnter(*p.b, *p.a);
    }
    previous_.swap(current_);
}

// Room for a pair per share of the colliders in both lists, made as the
// world grows, so a pass finding more pairs than ever before but no more
// than that allocates nothing.
void PhysicsWorld::keepPairRoom() {
    keepRoom(current_, colliders_.size());
    keepRoom(previous_, colliders_.size());
}

// The touching pairs of trigger `t`; a pair of two triggers is taken once,
// from the older one. The overlap test runs older shape first.
void PhysicsWorld::gatherContacts(std::size_t t) {
    Collider* trigger = colliders_[t];
    grid_.query(footprint(shape(*trigger)), [&](std::uint32_t j) {
        Collider* other = colliders_[j];
        if (other == trigger || !touchable(*other) || (other->isTrigger() && other->sequence() < trigger->sequence()))
            return;
        Collider* a = colliders_[trigger->sequence() < other->sequence() ? t : j];
        Collider* b = colliders_[trigger->sequence() < other->sequence() ? j : t];
        if (shape(*a).overlaps(shape(*b))) current_.push_back({a->sequence(), b->sequence(), a, b});
    });
}

void PhysicsWorld::sendEnter(Collider& self, Collider& other) {
    GameObject& go = self.gameObject();
    // A hook may change the behaviour list, so the size and the element are fetched anew each
    // round.
    for (std::size_t k = 0; k < go.behaviours().size(); ++k) {
        Behaviour& b = *go.behaviours()[k];
        if (auto hook = b.behaviourType().triggerEnter; hook && b.isActiveAndEnabled() && !b.isBeingDestroyed())
            hook(b, other);
    }
}

}  // namespace tw
