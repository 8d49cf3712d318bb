#pragma once
// Position, rotation and scale of a game object relative to its parent, and
// the parent/children hierarchy. Every GameObject has exactly one Transform.

#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"
#include "platform/object/PlaceCells.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tw {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    inline GameObject& gameObject() const;  // defined in GameObject.h

    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) {
        localRotation_ = q.normalized();
        rotationAsWritten_ = false;
        turned();
    }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(Quaternion::Euler(degrees)); }

    // World space. A root's are its local values; a child's are worked out
    // from its parent's when first read after a change above or at it, and
    // kept until the next (a path's points are read by many walkers every step).
    Vec3 position() const { return parent_ ? parentedPosition() : localPosition_; }
    void setPosition(const Vec3& p) { setLocalPosition(parent_ ? parentSpace(p) : p); }
    Quaternion rotation() const { return parent_ ? parentedRotation() : localRotation_; }
    void setRotation(const Quaternion& q) { setLocalRotation(parent_ ? parentSpace(q) : q); }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vec3& degrees) { setRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the hierarchy (rotation ignored).
    Vec3 lossyScale() const { return parent_ ? parentedLossyScale() : localScale_; }
    void setPositionAndRotation(const Vec3& p, const Quaternion& q);
    // As setPosition, except that the physics world is not told: for a loop
    // that moves many objects and tells the world itself, with the world at
    // hand (PhysicsWorld::moved), before anything can query it. A child, or a
    // root moving into another cell, tells the world as usual.
    void setPositionUntold(const Vec3& p) {
        if (parent_) [[unlikely]] setPosition(p);
        else setRootPositionUntold(p);
    }
    // The same for the rotation (a child's tells the world as usual).
    void setRotationUntold(const Quaternion& q) {
        if (parent_) [[unlikely]] setRotation(q);
        else setRootRotationUntold(q);
    }
    // setPositionUntold and setRotationUntold of a root, for a caller that
    // knows parent() is null (a loop that looked once).
    void setRootPositionUntold(const Vec3& p) {
        if (PlaceCells::differ(localPosition_, p)) [[unlikely]] {
            moveAcrossCells(p);
            return;
        }
        localPosition_ = p;
        dropKeptWorld();
    }
    void setRootRotationUntold(const Quaternion& q) {
        localRotation_ = q.normalized();
        rotationAsWritten_ = true;
        dropKeptWorld();
    }
    // Whether the local rotation is still the one setRootRotationUntold last
    // wrote: any other change of it clears this. The one loop that turns the
    // object untold can then tell that nobody else turned it since, without
    // reading the rotation.
    bool rotationAsWritten() const { return rotationAsWritten_; }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    // Moves by `delta`, given in this object's own axes (Space::Self) or in
    // world axes (Space::World).
    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    // Turns forward (+z) towards a world point, keeping world up.
    void LookAt(const Vec3& worldPoint);

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;

    Transform* parent() const { return parent_; }
    Transform& root();
    // Re-parents (nullptr: becomes a root). With worldPositionStays the world
    // pose is kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children().size()); }
    bool hasChildren() const { return children_ && !children_->empty(); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_ ? *children_ : noChildren; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(childCount() - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Child by name, or by a path of names "Panel/Button"; nullptr if none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    void changed();
    // A change of the local rotation alone. A turn moves nothing: a child
    // whose world values are kept keeps its world position and scale and has
    // its world rotation worked out at once (as workOutWorld would, from the
    // same values), so the next read costs nothing; those below it are
    // dropped as on any change.
    void turned();
    // Tells the physics world of a change, if it has not heard yet.
    void tellWorld();
    // setLocalPosition of a root whose new place is in another cell (PlaceCells).
    void moveAcrossCells(const Vec3& p);
    // Links a new object's transform as the last child of `parent` (no
    // world values to keep yet, nothing to tell the physics world).
    void joinParent(Transform& parent) {
        parent_ = &parent;
        parent.childList().push_back(this);
    }
    // Unlinks from the parent as the object is removed.
    void leaveParent();
    // The local position, rotation and scale of `from`, bit for bit.
    void copyLocalPose(const Transform& from) {
        localPosition_ = from.localPosition_;
        localRotation_ = from.localRotation_;
        rotationAsWritten_ = false;
        localScale_ = from.localScale_;
    }
    // Drops the kept world values of the children (and below).
    void childrenMoved();
    std::vector<Transform*>& childList();
    // Drops its own and those below it, as any change does.
    void dropKeptWorld() {
        worldKept_ = false;
        if (hasChildren()) childrenMoved();
    }
    // A world position or rotation in the parent's space.
    Vec3 parentSpace(const Vec3& world) const;
    Quaternion parentSpace(const Quaternion& world) const;
    const Vec3& parentedPosition() const {
        if (!worldKept_) workOutWorld();
        return worldPosition_;
    }
    const Quaternion& parentedRotation() const {
        if (!worldKept_) workOutWorld();
        return worldRotation_;
    }
    const Vec3& parentedLossyScale() const {
        if (!worldKept_) workOutWorld();
        return worldScale_;
    }
    void workOutWorld() const;

    Transform* parent_ = nullptr;
    // Most objects have no children: the list is made when the first one
    // joins and kept while the object lives.
    std::unique_ptr<std::vector<Transform*>> children_;
    static const std::vector<Transform*> noChildren;
    Vec3 localPosition_{};
    Quaternion localRotation_{};
    // World values of a child, valid while `worldKept_`. A child's are never
    // kept while its parent's are not, so dropping stops at a child without.
    // The flag lies next to the local pose: every move writes both.
    mutable bool worldKept_ = false;
    bool rotationAsWritten_ = false;
    Vec3 localScale_{1, 1, 1};
    mutable Vec3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace tw
