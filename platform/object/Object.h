#pragma once
// Base of everything the engine keeps in its object table (game objects and
// behaviours): a handle for weak references, a creation sequence number and
// the static spawn and destroy operations.

#include "platform/object/Handle.h"
#include "platform/object/ObjectPool.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace tw {

class GameObject;
class Template;
class Transform;

class Object {
public:
    virtual ~Object() = default;

    Handle handle() const { return handle_; }
    // Increases with every object created; gives creation order.
    std::uint64_t sequence() const { return sequence_; }
    // True from the moment Destroy takes effect for this object until it is
    // removed at the end of the frame.
    bool isBeingDestroyed() const { return doomed_; }

    // Copies an object tree (every behaviour cloned, references inside the
    // tree pointing to the copy). The copy's root is placed at the given world
    // position and rotation (or keeps the original's), optionally under
    // `parent`. The copy runs Awake and OnEnable at once (or at the end of the
    // current batch), and Start before its first Update or FixedUpdate.
    static GameObject* Instantiate(const GameObject& original);
    static GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quaternion& rotation);
    static GameObject* Instantiate(const GameObject& original, Transform* parent);
    // Spawns a copy of a template; throws MissingReferenceError for an empty
    // template (inside a hook the engine logs it and goes on).
    static GameObject* Instantiate(const Template& original);
    static GameObject* Instantiate(const Template& original, const Vec3& position, const Quaternion& rotation);
    static GameObject* Instantiate(const Template& original, Transform* parent);

    // Destroys a game object (with its children) or a single behaviour at the
    // end of this frame, or at the end of the first frame at least `delay`
    // seconds of scaled time later. Null is ignored.
    static void Destroy(Object* object, float delay = 0);

    // Objects live in pooled slots (see ObjectPool); over-aligned classes
    // use the heap.
    static void* operator new(std::size_t size) { return ObjectPool::allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ObjectPool::release(p, size); }
    static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { ::operator delete(p, a); }

protected:
    Object() = default;
    // A copy is a new object: it gets its own handle when it joins the engine.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

private:
    friend class Destruction;  // marks what Destroy takes
    friend class ObjectTable;
    void markDoomed() { doomed_ = true; }
    Handle handle_{};
    std::uint64_t sequence_ = 0;
    bool doomed_ = false;  // last: derived classes put their flags in the padding after it
};

}  // namespace tw
