#include "platform/object/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/physics/TagIndex.h"

namespace tw {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::current().createObject(std::move(name), parent);
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    Engine::current().tags().find(tag, out);
}

GameObject* GameObject::FindWithTag(std::string_view tag) { return Engine::current().tags().first(tag); }

const std::vector<GameObject*>& GameObject::AllWithTag(std::string_view tag) { return Engine::current().tags().all(tag); }

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const auto slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (GameObject* go : Engine::current().objects()) {
        if (go->prototype_ || !go->activeInHierarchy_ || go->isBeingDestroyed()) continue;
        if (slash == std::string_view::npos) {
            if (go->name_ == nameOrPath) return go;
        } else if (!go->transform_.parent() && go->name_ == rootName) {
            if (Transform* t = go->transform_.Find(nameOrPath.substr(slash + 1));
                t && t->gameObject().activeInHierarchy_)
                return &t->gameObject();
        }
    }
    return nullptr;
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    TagIndex& tags = Engine::current().tags();
    if (!prototype_) tags.remove(*this);
    tag_ = std::move(tag);
    if (!prototype_) tags.add(*this);
}

void GameObject::SetActive(bool active) { Engine::current().setActive(*this, active); }

Behaviour* GameObject::addBehaviour(std::unique_ptr<Behaviour> behaviour) {
    return Engine::current().attach(*this, std::move(behaviour));
}

}  // namespace tw
