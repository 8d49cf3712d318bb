/*
 * Converts between ground positions and screen pixels. worldRect() chooses the ground shown,
 * viewport() the pixels it fills, and both point conversions join the two with one scale factor.
 * Enabled cameras are listed in the engine's screen state, and main() takes the front one.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"
#include "platform/system/ScreenState.h"

#include <algorithm>

namespace tw {

namespace {

Vec2 screenSize() {
    const ScreenState& s = Engine::current().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

}  // namespace

void Camera::OnEnable() {
    // Two corners left at their default mean no bounds were wanted, so only a wrongly ordered pair
    // is logged.
    const bool boundsGiven = boundsMin != Vec2() || boundsMax != Vec2();
    if (boundsGiven && !hasBounds())
        Log::error("Camera '" + gameObject().name() +
                   "': boundsMax must lie above boundsMin on both axes; showing the view around the camera instead");
    Engine::current().screen().cameras.push_back(this);
}

// Takes the pointer out of the shared list, so main() cannot return a disabled camera.
void Camera::OnDisable() { std::erase(Engine::current().screen().cameras, this); }

Camera* Camera::main() {
    const auto& cameras = Engine::current().screen().cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

bool Camera::hasBounds() const { return boundsMax.x > boundsMin.x && boundsMax.y > boundsMin.y; }

Rect Camera::worldRect() const {
    if (hasBounds()) return {boundsMin.x, boundsMin.y, boundsMax.x - boundsMin.x, boundsMax.y - boundsMin.y};
    const Vec2 screen = screenSize();
    // The lower limit keeps the height above zero, because the pixel scale divides by it.
    const float halfHeight = std::max(orthographicSize, 1e-3f);
    // On a 1920 by 1080 screen a half height of 5 gives a half width of about 8.89.
    const float halfWidth = halfHeight * screen.x / screen.y;
    const Vec3 c = transform().position();
    return {c.x - halfWidth, c.z - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

Rect Camera::viewport() const {
    const Vec2 screen = screenSize();
    if (!hasBounds()) return {0, 0, screen.x, screen.y};
    const Rect world = worldRect();
    // The smaller ratio makes both sides fit: a 20 by 10 world on 800 by 600 takes 40, not 60,
    // filling 800 by 400 with bars of 100 above and below.
    const float scale = std::min(screen.x / world.width, screen.y / world.height);
    const Vec2 size{world.width * scale, world.height * scale};
    return {(screen.x - size.x) / 2, (screen.y - size.y) / 2, size.x, size.y};
}

bool Camera::viewportContains(Vec2 screen) const { return viewport().contains(screen); }

Vec2 Camera::halfExtents() const {
    const Rect world = worldRect();
    return {world.width / 2, world.height / 2};
}

float Camera::pixelsPerUnit() const { return viewport().height / worldRect().height; }

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Rect view = viewport();
    const Rect world = worldRect();
    const float ppu = view.height / world.height;
    // Screen y runs down while z runs up, so z is counted from the top edge: in that example, y
    // 100 gives the highest z.
    return {world.x + (screen.x - view.x) / ppu, 0, world.yMax() - (screen.y - view.y) / ppu};
}

Vec2 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Rect view = viewport();
    const Rect shown = worldRect();
    const float ppu = view.height / shown.height;
    return {view.x + (world.x - shown.x) * ppu, view.y + (shown.yMax() - world.z) * ppu};
}

}  // namespace tw
