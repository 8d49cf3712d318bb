#pragma once
// A named, tagged object in the scene: a Transform, an active flag and a list
// of behaviours. Game objects are owned by the engine; create them with
// GameObject::Create or Object::Instantiate and remove them with
// Object::Destroy.

#include "platform/object/Behaviour.h"
#include "platform/object/BehaviourType.h"
#include "platform/object/InternedString.h"
#include "platform/object/ObjectName.h"
#include "platform/object/Object.h"
#include "platform/object/OwnedBehaviours.h"
#include "platform/object/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tw {

class Collider;

class GameObject : public Object {
public:
    // A new, active game object at the origin (under `parent` if given).
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    // Every active object with this tag, in creation order, written into `out`
    // (cleared first). Uses a tag index; does not scan all objects.
    static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);
    // The first active object with this tag, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    // Every object with this tag, inactive ones too, in creation order,
    // without a copy: valid until an object is created, re-tagged or removed.
    static std::span<GameObject* const> AllWithTag(std::string_view tag);
    // The active object with this tag nearest to `from` within `range` (3D
    // distance; the first created of equally near ones), or nullptr. Reads
    // only the grid cells within range.
    static GameObject* NearestWithTag(std::string_view tag, const Vec3& from, float range);
    // The first active object with this name, or a path "Root/Child"; nullptr if none.
    static GameObject* Find(std::string_view nameOrPath);

    const std::string& name() const { return name_.str(); }
    void setName(std::string_view name) {
        name_ = ObjectName(name);
        ++findChanges_;
    }
    // A count that grows whenever an object is renamed or becomes active or
    // inactive in its hierarchy (not when one is made, a copy neither). What
    // Find found it finds again while the count stays and the object is not
    // destroyed: objects made later come after it.
    static std::uint64_t findChanges() { return findChanges_; }
    const std::string& tag() const { return tag_.str(); }
    void setTag(std::string_view tag) { retag(InternedString(tag)); }
    bool CompareTag(std::string_view tag) const { return tag_.str() == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (first time) and OnEnable for the behaviours of the
    // subtree that become active; deactivating runs OnDisable and ends their
    // routines.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // A prototype belongs to a template: it is never awake or updated and no
    // query finds it. Children created under a prototype are prototypes too.
    bool isPrototype() const { return prototype_; }
    // Kept when a new scene is loaded (set on roots by the scene manager).
    bool keepOnLoad() const { return keepOnLoad_; }
    void setKeepOnLoad(bool keep) { keepOnLoad_ = keep; }

    template <class T>
        requires std::is_base_of_v<Behaviour, T>
    T* AddComponent() {
        behaviourTypeOf<T>();
        return static_cast<T*>(addBehaviour(std::make_unique<T>()));
    }
    // Attaches a behaviour made elsewhere (the scene loader's factories).
    Behaviour* addBehaviour(std::unique_ptr<Behaviour> behaviour);

    template <class T>
    T* GetComponent() const {
        for (const auto& b : behaviours_)
            if (auto* t = as<T>(*b)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& b : behaviours_)
            if (auto* t = as<T>(*b)) out.push_back(t);
    }
    // This object's T, else the first T found depth-first among active
    // descendants (inactive ones too when includeInactive).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().template GetComponent<T>()) return found;
        return nullptr;
    }
    using BehaviourList = OwnedBehaviours;
    const BehaviourList& behaviours() const { return behaviours_; }

    // Calls `visit` for this object and then for each descendant, depth-first
    // in child order (inactive ones too).
    template <class F>
    void forEachInSubtree(F&& visit) {
        visit(*this);
        for (Transform* child : transform_.children()) child->gameObject().forEachInSubtree(visit);
    }

private:
    // `b` as a T, or nullptr: dynamic_cast<T*>. Whether a behaviour is a T
    // depends on its type alone, so for T derived from Behaviour the answer
    // is found once per behaviour type and kept (lookups by type run for
    // every object of a scene, every frame).
    template <class T>
    static T* as(Behaviour& b) {
        if constexpr (requires(Behaviour* p) { static_cast<T*>(p); }) {
            static std::vector<signed char> isT;  // by behaviour type id: 0 not known yet, 1 yes, -1 no
            const std::uint32_t id = b.typeId();
            if (id >= isT.size()) isT.resize(id + 1, 0);
            if (isT[id] == 0) isT[id] = dynamic_cast<T*>(&b) ? 1 : -1;
            return isT[id] > 0 ? static_cast<T*>(&b) : nullptr;
        } else {
            return dynamic_cast<T*>(&b);
        }
    }

    friend class Engine;        // makes objects and attaches behaviours
    friend class Activation;    // keeps the active flags
    friend class Cloner;        // copies an object's own state
    friend class Destruction;   // takes objects and behaviours apart
    friend class PhysicsWorld;
    friend class Transform;
    // A new object, the last child of `parent` if given, active as far as its
    // parent is and a prototype when asked or when its parent is one.
    GameObject(std::string name, Transform* parent, bool prototype);
    // Binds `behaviour` (of `type`) to this object and keeps it last.
    Behaviour& adopt(std::unique_ptr<Behaviour> behaviour, const BehaviourType& type);
    // The tag, layer, active flag and local pose of `original`, for a copy
    // of it just made under its future parent (before any behaviour).
    void copyStateOf(const GameObject& original);
    static InternedString untagged();
    // Moves it to another tag's list in the tag index.
    void retag(InternedString tag);
    // Sets the own active flag; returns whether it changed.
    bool markActiveSelf(bool active);
    void markActiveInHierarchy(bool active) {
        activeInHierarchy_ = active;
        ++findChanges_;
    }
    // Whether its own flag and its parent make it active.
    bool activeUnderParent() const;
    // Deletes one of its behaviours.
    void removeBehaviour(const Behaviour& b);
    // Leaves its parent's children as it is removed.
    void leaveParent() { transform_.leaveParent(); }
    // Whether the physics world has yet to list this object as moved: for
    // its colliders, and for those below it.
    bool collidersUnlisted() const { return worldColliders_ && !collidersMoved_; }
    bool childrenUnlisted() const { return transform_.hasChildren() && !childrenMoved_; }

    // Laid out for the loops that step and re-file many objects: what they
    // read of an object, its active and moved flags, its colliders and its
    // transform's parent, children, position, rotation and kept-world flag,
    // lies in one cache line, the second of the object's 192-byte slot
    // (pool slots of that size start on a line); the rest before and after.
    // The first fields fill the padding at the end of Object.
    bool keepOnLoad_ = false;
    bool activeSelf_ = true;
    int layer_ = 0;
    ObjectName name_;  // shared with the other copies of its template
    InternedString tag_ = untagged();
    BehaviourList behaviours_;
    // Physics world bookkeeping: its colliders in the world (linked through
    // them), and whether it waits in the world's lists of moved objects (at
    // movedSlot_).
    Collider* worldColliders_ = nullptr;
    std::uint32_t movedSlot_ = 0;
    bool activeInHierarchy_ = true;
    bool collidersMoved_ = false;
    bool childrenMoved_ = false;
    bool prototype_ = false;
    Transform transform_;
    static inline std::uint64_t findChanges_ = 0;
};

template <class T>
T* Behaviour::GetComponent() const {
    return owner_->template GetComponent<T>();
}

// A transform is always the `transform_` of a game object, so it finds its
// object from its own address instead of keeping a pointer to it. offsetof
// on a class with virtual functions is conditionally supported; GCC and
// Clang support it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline GameObject& Transform::gameObject() const {
    constexpr std::size_t at = offsetof(GameObject, transform_);
    return *reinterpret_cast<GameObject*>(reinterpret_cast<std::uintptr_t>(this) - at);
}
#pragma GCC diagnostic pop

// Inline: the per-type loops ask it of every instance, every step.
bool Behaviour::canRun() const { return started_ && enabled_ && owner_->activeInHierarchy() && !isBeingDestroyed(); }

}  // namespace tw
