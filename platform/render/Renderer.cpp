/*
 * Resolves a renderer's colour: its own material wins, then the shared one named by materialName,
 * then the color field.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Engine.h"
#include "platform/render/MaterialLibrary.h"

namespace tw {

Material& Renderer::sharedMaterial() {
    if (!materialName.empty()) return Engine::current().materials().shared(materialName);
    return material();
}

Material& Renderer::material() {
    if (Material* own = own_.get()) return *own;
    // The colour is copied once, so later changes to the shared material or color no longer reach
    // this renderer.
    const Color start = materialName.empty() ? color : Engine::current().materials().shared(materialName).color;
    return own_.make(materialName.empty() ? "own" : materialName.str() + " (instance)", start);
}

Color Renderer::displayColor() const {
    if (const Material* own = own_.get()) return own->color;
    if (!materialName.empty()) return Engine::current().materials().shared(materialName).color;
    return color;
}

}  // namespace tw
