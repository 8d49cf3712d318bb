/*
 * Manages one game object's state: the behaviours it owns, its tag and layer, its active flags and
 * its link to a parent. Whatever concerns other objects, such as creation, activation and tag
 * queries, goes through Engine::current(). activeInHierarchy_ is a stored result that combines the
 * object's own flag with the parent's stored one, so a parent must be brought up to date before
 * its children.
 */
#include "platform/object/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/physics/TagIndex.h"

#include <cstddef>


namespace tw {

// The step fields' line (see the members): it starts a line when the object
// does, ends after the transform's kept-world flag, and the object fits a
// slot of three lines.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
GameObject::GameObject(std::string name, Transform* parent, bool prototype) : name_(name) {
    // These checks tie the member order in the header to 64-byte lines: worldColliders_ must start
    // at byte 64, worldKept_ must lie before byte 128, and the object may take at most 192 bytes.
    // Adding or moving a member can fail the build here.
    constexpr std::size_t line = offsetof(GameObject, worldColliders_);
    static_assert(line == 64 && offsetof(GameObject, transform_) + offsetof(Transform, worldKept_) < line + 64);
    static_assert(sizeof(GameObject) <= 192);
    if (parent) {
        transform_.joinParent(*parent);
        activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        // A child of a prototype is a prototype too, whatever the caller passed.
        prototype = prototype || parent->gameObject().prototype_;
    }
    prototype_ = prototype;
}
#pragma GCC diagnostic pop

Behaviour& GameObject::adopt(std::unique_ptr<Behaviour> behaviour, const BehaviourType& type) {
    // Taken before the pointer is moved away; the behaviour itself stays at the same address when
    // ownership passes to behaviours_.
    Behaviour& b = *behaviour;
    // Bound before it is listed, so each behaviour added here already has its owner and type.
    b.bind(*this, type);
    behaviours_.push_back(std::move(behaviour));
    return b;
}

// The pose first, so that the tag's grid files the copy where it stands.
void GameObject::copyStateOf(const GameObject& original) {
    transform_.copyLocalPose(original.transform_);
    retag(original.tag_);
    layer_ = original.layer_;
    activeSelf_ = original.activeSelf_;
    activeInHierarchy_ = activeUnderParent();  // a new object: no Find answer to change (findChanges)
    behaviours_.reserve(original.behaviours_.size());
}

// Changes only the object's own flag and reports whether it changed; activeInHierarchy_ is left
// for the caller to update.
bool GameObject::markActiveSelf(bool active) {
    if (activeSelf_ == active) return false;
    activeSelf_ = active;
    return true;
}

// Looks one level up only, relying on the parent's stored value: an object with its own flag set
// under an inactive parent gives false, while a root gives just its own flag.
bool GameObject::activeUnderParent() const {
    const Transform* parent = transform_.parent();
    return activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
}

void GameObject::removeBehaviour(const Behaviour& b) {
    behaviours_.erase(b);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::current().createObject(std::move(name), parent);
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    Engine::current().tags().find(tag, out);
}

GameObject* GameObject::FindWithTag(std::string_view tag) { return Engine::current().tags().first(tag); }

std::span<GameObject* const> GameObject::AllWithTag(std::string_view tag) { return Engine::current().tags().all(tag); }

GameObject* GameObject::NearestWithTag(std::string_view tag, const Vec3& from, float range) {
    return Engine::current().tags().nearest(tag, from, range);
}

// A plain name matches at any depth, while a path must begin at a root: "Canvas/Panel/Ok" looks
// for a root "Canvas" and then for "Panel/Ok" below it. Prototypes, inactive objects and those
// being destroyed are passed over, and the first match in the engine's object order wins.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    const auto slash = nameOrPath.find('/');
    // Without a slash, `slash` is npos and substr yields the whole string.
    const std::string_view rootName = nameOrPath.substr(0, slash);
    // The name first: it rules out nearly every object, and at once.
    for (GameObject* go : Engine::current().objects()) {
        if (go->name_.str() != rootName || go->prototype_ || !go->activeInHierarchy_ || go->isBeingDestroyed()) continue;
        if (slash == std::string_view::npos) return go;
        if (go->transform_.parent()) continue;
        // A root that lacks the rest of the path, or whose match is inactive, does not end the
        // search; another root of the same name may still have it.
        if (Transform* t = go->transform_.Find(nameOrPath.substr(slash + 1)); t && t->gameObject().activeInHierarchy_)
            return &t->gameObject();
    }
    return nullptr;
}

InternedString GameObject::untagged() {
    // Interned once, on the first call; later calls return a copy of the same value.
    static const InternedString tag("Untagged");
    return tag;
}

void GameObject::retag(InternedString tag) {
    if (tag == tag_) return;
    TagIndex& tags = Engine::current().tags();
    // The index is handed only the object, so it must be removed while tag_ still holds the old
    // tag and added once the new one is set. Prototypes skip both steps, which keeps a retag from
    // making them visible to tag queries.
    if (!prototype_) tags.remove(*this);
    tag_ = tag;
    if (!prototype_) tags.add(*this);
}

void GameObject::SetActive(bool active) { Engine::current().setActive(*this, active); }

Behaviour* GameObject::addBehaviour(std::unique_ptr<Behaviour> behaviour) {
    // Ownership passes to the engine's attach, so the caller keeps only the returned pointer.
    return Engine::current().attach(*this, std::move(behaviour));
}

}  // namespace tw
