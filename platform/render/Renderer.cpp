/*
 * Resolves a renderer's colour from its own material once one exists, else from the named shared
 * material, else from the color field.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Engine.h"
#include "platform/render/MaterialLibrary.h"

namespace tw {

Material& Renderer::sharedMaterial() {
    if (!materialName.empty()) return Engine::current().materials().shared(materialName);
    // own_ begins nameless and white, so material() must fill it from color before it is handed
    // out.
    material();
    return own_;
}

Material& Renderer::material() {
    // The starting colour is copied once; later changes to the shared material or to color no
    // longer reach own_.
    if (!instanced_) {
        const Color start = materialName.empty() ? color : Engine::current().materials().shared(materialName).color;
        own_ = Material(materialName.empty() ? "own" : materialName + " (instance)", start);
        instanced_ = true;
    }
    return own_;
}

Color Renderer::displayColor() const {
    if (instanced_) return own_.color;
    if (!materialName.empty()) return Engine::current().materials().shared(materialName).color;
    return color;
}

}  // namespace tw
