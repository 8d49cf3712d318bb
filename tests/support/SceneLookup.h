#pragma once
// Finding things in the loaded scenes by their path from a root
// ("Canvas/HUD/Coins"), hidden ones included (GameObject::Find sees active
// objects only), and pressing widgets where they are drawn.

#include <string>
#include <string_view>

namespace tw {

class GameObject;

class SceneLookup {
public:
    // The first object in creation order with this path; throws when there is none.
    static GameObject& find(std::string_view path);
    static std::string text(std::string_view path);
    // Presses and releases the pointer at the centre of the widget's screen rectangle.
    static void press(std::string_view path);
};

}  // namespace tw
