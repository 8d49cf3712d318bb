/*
 * Answers overlap and picking queries on colliders and reports new trigger contacts. The collider,
 * shape and box arrays share one index, which is also the item number in the grid. Adding,
 * removing or resizing cells only marks them dirty, and each query calls rebuild first to bring
 * them back in step. The grid yields candidates by ground footprint, and the shapes then decide
 * exactly.
 */
#include "platform/PhysicsWorld.h"

#include "platform/BehaviourType.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"

#include <algorithm>

namespace tw {

namespace {
// Sorting by sequence makes results independent of array order, which remove shuffles.
bool earlier(const Collider* a, const Collider* b) { return a->sequence() < b->sequence(); }

// A collider that can take part in a contact now.
bool touchable(const Collider& c) { return c.isActiveAndEnabled() && !c.isBeingDestroyed(); }
}  // namespace

void PhysicsWorld::add(Collider& collider) {
    if (collider.worldIndex_ >= 0) return;
    collider.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    dirty_ = true;
}

void PhysicsWorld::remove(Collider& collider) {
    const int i = collider.worldIndex_;
    if (i < 0) return;
    Collider* last = colliders_.back();
    // The last collider fills the gap, so removal takes constant time. The removed collider may
    // itself be the last one, so its index is set to -1 only after the moved one's is written.
    colliders_[static_cast<std::size_t>(i)] = last;
    last->worldIndex_ = i;
    colliders_.pop_back();
    collider.worldIndex_ = -1;
    dirty_ = true;
}

void PhysicsWorld::setCellSize(float size) {
    grid_.setCellSize(size);
    dirty_ = true;
}

UniformGrid::Box PhysicsWorld::footprint(const ColliderShape& s) {
    const Vec3 lo = s.boundsMin(), hi = s.boundsMax();
    return {lo.x, lo.z, hi.x, hi.z};
}

void PhysicsWorld::rebuild() {
    if (!dirty_) return;
    shapes_.resize(colliders_.size());
    boxes_.resize(colliders_.size());
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        shapes_[i] = colliders_[i]->worldShape();
        boxes_[i] = footprint(shapes_[i]);
    }
    grid_.build(boxes_);
    dirty_ = false;
}

void PhysicsWorld::overlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out) {
    out.clear();
    rebuild();
    const UniformGrid::Box area{center.x - radius, center.z - radius, center.x + radius, center.z + radius};
    grid_.query(area, [&](std::uint32_t i) {
        if (colliders_[i]->isActiveAndEnabled() && shapes_[i].overlapsSphere(center, radius))
            out.push_back(colliders_[i]);
    });
    std::sort(out.begin(), out.end(), earlier);
}

Collider* PhysicsWorld::pickTopDown(float x, float z, Vec3* hit) {
    rebuild();
    Collider* best = nullptr;
    float bestY = 0;
    // A box of zero size asks for the items near a single point.
    grid_.query({x, z, x, z}, [&](std::uint32_t i) {
        Collider* c = colliders_[i];
        float y;
        if (!touchable(*c) || !shapes_[i].pickTopDown(x, z, y)) return;
        // The highest surface wins; at equal height the later sequence does, so the pick does not
        // depend on visiting order.
        if (!best || y > bestY || (y == bestY && c->sequence() > best->sequence())) {
            best = c;
            bestY = y;
        }
    });
    if (best && hit) *hit = {x, bestY, z};
    return best;
}

void PhysicsWorld::runTriggerContacts() {
    rebuild();
    current_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* a = colliders_[i];
        if (!touchable(*a)) continue;
        grid_.query(boxes_[i], [&](std::uint32_t j) {
            Collider* b = colliders_[j];
            // Requiring a higher sequence for b records each pair once and keeps a collider from
            // meeting itself.
            if (b->sequence() <= a->sequence() || !touchable(*b) || !(a->isTrigger || b->isTrigger)) return;
            if (shapes_[i].overlaps(shapes_[j])) current_.push_back({a->sequence(), b->sequence(), a, b});
        });
    }
    std::sort(current_.begin(), current_.end());
    entered_.clear();
    // Both lists must be sorted for the difference. If 1-2 touched before and now 1-2 and 1-3
    // touch, only 1-3 is new.
    std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(entered_));
    previous_.swap(current_);
    for (const Pair& p : entered_) {
        // Checked again before each call, because an earlier hook may have disabled or destroyed
        // either collider.
        if (touchable(*p.a) && touchable(*p.b)) sendEnter(*p.a, *p.b);
        if (touchable(*p.a) && touchable(*p.b)) sendEnter(*p.b, *p.a);
    }
}

void PhysicsWorld::sendEnter(Collider& self, Collider& other) {
    GameObject& go = self.gameObject();
    // Indexing with a fresh size each round stays valid if a hook adds behaviours to the object.
    for (std::size_t k = 0; k < go.behaviours().size(); ++k) {
        Behaviour& b = *go.behaviours()[k];
        if (auto hook = b.behaviourType().triggerEnter; hook && b.isActiveAndEnabled() && !b.isBeingDestroyed())
            hook(b, other);
    }
}

}  // namespace tw
