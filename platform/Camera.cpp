/*
 * Converts between screen pixels and the ground plane, and keeps the engine's list of enabled
 * cameras. The conversions all build on halfExtents, so they agree on one view size.
 */
#include "platform/Camera.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ScreenState.h"

#include <algorithm>

namespace tw {

void Camera::OnEnable() { Engine::current().screen().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Engine::current().screen().cameras, this); }

Camera* Camera::main() {
    const auto& cameras = Engine::current().screen().cameras;
    // Cameras are appended when enabled, so the front one has been enabled the longest; disabling
    // it hands the role to the next.
    return cameras.empty() ? nullptr : cameras.front();
}

Vec2 Camera::halfExtents() const {
    const ScreenState& s = Engine::current().screen();
    const float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
    // The floor keeps the divisions by the half extents away from zero.
    const float size = std::max(orthographicSize, 1e-3f);
    return {size * aspect, size};
}

Rect Camera::worldRect() const {
    const Vec3 c = transform().position();
    const Vec2 half = halfExtents();
    return {c.x - half.x, c.z - half.y, 2 * half.x, 2 * half.y};
}

float Camera::pixelsPerUnit() const {
    return static_cast<float>(Engine::current().screen().height) / (2 * halfExtents().y);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const ScreenState& s = Engine::current().screen();
    const Vec3 c = transform().position();
    const Vec2 half = halfExtents();
    // On an 800 x 600 screen with size 5, the half extents are about 6.67 and 5, so pixel (800, 0)
    // lands 6.67 right of the centre and 5 above it.
    return {c.x + (screen.x / static_cast<float>(s.width) * 2 - 1) * half.x, 0,
            c.z + (1 - screen.y / static_cast<float>(s.height) * 2) * half.y};
}

Vec2 Camera::WorldToScreenPoint(const Vec3& world) const {
    const ScreenState& s = Engine::current().screen();
    const Vec3 c = transform().position();
    const Vec2 half = halfExtents();
    return {((world.x - c.x) / half.x + 1) / 2 * static_cast<float>(s.width),
            (1 - (world.z - c.z) / half.y) / 2 * static_cast<float>(s.height)};
}

}  // namespace tw
