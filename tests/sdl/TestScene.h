#pragma once
// Small scenes built in code for the backend tests: a top-down camera, world
// objects with renderers and colliders, and a canvas with widgets.

#include <string>

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/physics/SphereCollider.h"

namespace tw::sdl::test {

// Looks down at the origin; with orthographicSize 5 on a 1280x720 screen one
// world unit is 72 pixels.
inline Camera* addCamera(float orthographicSize = 5) {
    GameObject* go = GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = orthographicSize;
    return camera;
}

inline GameObject* addWorldObject(const std::string& name, Vec3 position, const std::string& sprite, Color colour = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition(position);
    auto* r = go->AddComponent<Renderer>();
    r->sprite = sprite;
    r->color = colour;
    go->AddComponent<SphereCollider>()->setRadius(0.5f);
    return go;
}

inline GameObject* addCanvas() {
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<Canvas>();
    return go;
}

// A widget object centred on the canvas point `centre` (pixels from the
// bottom-left corner, y up, as RectTransform measures).
inline GameObject* addWidget(GameObject* canvas, const std::string& name, ::tw::Vec2 centre, ::tw::Vec2 size) {
    GameObject* go = GameObject::Create(name, &canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return go;
}

}  // namespace tw::sdl::test
