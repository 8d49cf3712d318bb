#pragma once
// Active flags through the hierarchy: an object is active in the hierarchy
// when it and all its ancestors are active. Activating a subtree wakes the
// behaviours that become active (Awake the first time, then OnEnable);
// deactivating runs their OnDisable and ends their routines.

namespace tw {

class GameObject;
class Lifecycle;

class Activation {
public:
    explicit Activation(Lifecycle& lifecycle) : lifecycle_(lifecycle) {}

    void setActive(GameObject& object, bool active);
    // After `object` changed parent: active or not as its new parent says.
    void follow(GameObject& object);

private:
    void activate(GameObject& root);
    void deactivate(GameObject& root);

    Lifecycle& lifecycle_;
};

}  // namespace tw
