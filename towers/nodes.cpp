/*
 * Turns pointer events on a build spot into build manager calls and tints. Start reads the
 * material's colour before it applies a tint, and takes the manager registered at that moment, so
 * registration must come first. Without a manager, presses and hovering in do nothing.
 */
#include "towers/nodes.h"

#include "platform/ui/PointerEvent.h"
#include "towers/buildManager.h"

namespace tw {

void nodes::Start() {
    if (Renderer* r = rend.get()) startColor = r->material().color;
    hoverColor = Color(0.5f, 1, 0.5f, 1);
    noMoneyColor = Color(1, 0.25f, 0.25f, 1);
    buildManager = tw::buildManager::instance;
    if (isLocked) setColor(disabledColor);
}

void nodes::OnPointerDown(const PointerEvent& event) {
    tw::buildManager* manager = buildManager.get();
    if (event.overUi || !manager) return;
    // Locked is tested first, so a locked spot asks to be unlocked even while a tower kind is
    // chosen.
    if (isLocked) manager->UnlockNode(*this);
    else if (turret) manager->SelectNode(*this);
    else if (manager->CanBuild()) manager->BuildTurretOn(*this);
}

void nodes::OnPointerEnter(const PointerEvent&) {
    const tw::buildManager* manager = buildManager.get();
    if (!manager || !manager->CanBuild()) return;
    setColor(!manager->hasMoney() || isLocked ? noMoneyColor : hoverColor);
}

void nodes::OnPointerExit(const PointerEvent&) {
    setColor(isLocked ? disabledColor : startColor);
}

Vec3 nodes::GetBuildPosition() const {
    return transform().position() + positionOffset;
}

void nodes::updateColor() {
    setColor(startColor);
}

void nodes::setColor(const Color& color) {
    if (Renderer* r = rend.get()) r->material().color = color;
}

}  // namespace tw
