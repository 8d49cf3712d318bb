/*
 * Turns local poses into world ones and keeps the tree of parents and children. A write stores the
 * local value, drops the world values kept below it and reports to the physics world; a root that
 * enters another cell also reports to the tag index. A child's world values are worked out on the
 * next read, which climbs through its parents as far as values are missing. Changes to the tree
 * edit `parent_` and the parent's child list together, since each walk trusts both.
 */
#include "platform/object/Transform.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TagIndex.h"

#include <algorithm>

namespace tw {

namespace {
// An axis scaled to 0 gives 0 here, so a point taken into that space gets 0 on the axis instead of
// infinity or NaN.
float safeInverse(float s) { return s != 0 ? 1 / s : 0; }
}  // namespace

const std::vector<Transform*> Transform::noChildren;

std::vector<Transform*>& Transform::childList() {
    if (!children_) children_ = std::make_unique<std::vector<Transform*>>();
    return *children_;
}

void Transform::changed() {
    dropKeptWorld();
    tellWorld();
}

void Transform::turned() {
    // A root keeps no world values, and a child whose values are dropped has nothing worth
    // updating.
    if (!(worldKept_ && parent_)) {
        changed();
        return;
    }
    worldRotation_ = parent_->rotation() * localRotation_;
    if (hasChildren()) childrenMoved();
    tellWorld();
}

// Objects moving every step are mostly listed already after their first
// change, so the physics world is only told when it has not heard yet.
void Transform::tellWorld() {
    if (gameObject().isPrototype() || !(gameObject().collidersUnlisted() || gameObject().childrenUnlisted())) return;
    if (Engine* e = Engine::currentOrNull()) e->physics().moved(gameObject());
}

// A root moving into another cell tells the tag index, which keeps the
// grids of the searched tags. The common move, within its cell, does only
// the check and then what any change does.
void Transform::setLocalPosition(const Vec3& p) {
    // Compared before the write, while the old position is still there. With cells of 4, x from
    // 3.9 to 4.1 goes from cell 0 to 1 and crosses; -3 to 3 stays in cell 0. A child's local
    // position is no place in the world, so it is not checked.
    if (!parent_ && PlaceCells::differ(localPosition_, p)) {
        moveAcrossCells(p);
        return;
    }
    localPosition_ = p;
    changed();
}

// Prototypes are in no tag list.
void Transform::moveAcrossCells(const Vec3& p) {
    const Vec3 before = localPosition_;
    localPosition_ = p;
    changed();
    if (gameObject().isPrototype()) return;
    if (Engine* e = Engine::currentOrNull()) e->tags().crossed(gameObject(), before);
}

void Transform::childrenMoved() {
    // A child with nothing kept ends the descent, because nothing below it can be kept either.
    for (Transform* child : children())
        if (child->worldKept_) {
            child->worldKept_ = false;
            child->childrenMoved();
        }
}

// The same expressions as without keeping them, so the values are the same.
void Transform::workOutWorld() const {
    // Needs a parent. Reading the parent's world values first works out its own if they are
    // missing, so a kept child always has a kept chain above it.
    worldPosition_ = parent_->TransformPoint(localPosition_);
    worldRotation_ = parent_->rotation() * localRotation_;
    worldScale_ = Vec3::Scale(parent_->lossyScale(), localScale_);
    worldKept_ = true;
}

// A sphere's radius follows the scale: the physics world reads the object's
// colliders in full.
void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    dropKeptWorld();
    if (gameObject().isPrototype()) return;
    if (Engine* e = Engine::currentOrNull()) e->physics().reshaped(gameObject());
}

Vec3 Transform::parentSpace(const Vec3& world) const { return parent_->InverseTransformPoint(world); }

Quaternion Transform::parentSpace(const Quaternion& world) const { return Quaternion::Inverse(parent_->rotation()) * world; }

void Transform::setPositionAndRotation(const Vec3& p, const Quaternion& q) {
    setPosition(p);
    setRotation(q);
}

void Transform::Translate(const Vec3& delta, Space space) {
    // The delta is turned for Self but never scaled, so its length is in world units either way.
    setPosition(position() + (space == Space::World ? delta : rotation() * delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) setLocalRotation(localRotation_ * turn);
    else setRotation(turn * rotation());
}

void Transform::LookAt(const Vec3& worldPoint) {
    const Vec3 d = worldPoint - position();
    // A point at the object's own position gives no direction, so the rotation stays.
    if (d.sqrMagnitude() > 0) setRotation(Quaternion::LookRotation(d));
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return position() + rotation() * Vec3::Scale(lossyScale(), local);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Vec3 s = lossyScale();
    // Undoes TransformPoint in reverse order: shift, turn, scale. With position x 10, scale 2 and
    // no rotation, world x 12 gives 2, then local 1.
    const Vec3 local = Quaternion::Inverse(rotation()) * (world - position());
    return {local.x * safeInverse(s.x), local.y * safeInverse(s.y), local.z * safeInverse(s.z)};
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the object itself, so this also refuses becoming one's own parent. A loop
    // would keep root() from ever ending.
    if (parent && parent->IsChildOf(*this)) {
        Log::error("cannot put '" + gameObject().name() + "' under its own descendant '" + parent->gameObject().name() + "'");
        return;
    }
    // Read before the links change, as both depend on the old parent.
    const Vec3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    if (parent_) {
        auto& siblings = parent_->childList();
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent_) parent_->childList().push_back(this);
    // childrenMoved drops only what lies below, so the object's own flag is cleared here.
    worldKept_ = false;
    childrenMoved();
    // Only position and rotation are restored; the local scale stays, so the world scale follows
    // the new parent.
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
    }
    Engine::current().reparented(gameObject());
    if (!gameObject().isPrototype()) Engine::current().tags().reparented(gameObject());
}

void Transform::leaveParent() {
    // Needs a parent. The object's own kept values may stay, since a root's getters read the local
    // ones.
    auto& siblings = parent_->childList();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
    childrenMoved();
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? (*children_)[static_cast<std::size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->childList();
    // Taken out first, so `index` counts places among the others: in A, B, C, moving A to 2 gives
    // B, C, A, and 5 is clamped to 2.
    siblings.erase(siblings.begin() + GetSiblingIndex());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto& kids = at->children();
        // The first child with the name wins; a later one of the same name is not tried if the
        // rest of the path fails.
        const auto it = std::find_if(kids.begin(), kids.end(),
                                     [&](const Transform* c) { return c->gameObject().name() == name; });
        if (it == kids.end()) return nullptr;
        at = *it;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and gives nullptr.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

}  // namespace tw
