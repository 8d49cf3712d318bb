#pragma once
// A renderer's own material, made on first use: most renderers never need
// one, so until then it costs a pointer instead of a whole material. A copy
// of the renderer gets a copy of it.

#include "platform/render/Material.h"

#include <memory>
#include <string>

namespace tw {

class OwnMaterial {
public:
    OwnMaterial() = default;
    OwnMaterial(const OwnMaterial& other) : material_(copyOf(other)) {}
    OwnMaterial& operator=(const OwnMaterial& other) {
        if (this != &other) material_ = copyOf(other);
        return *this;
    }

    // The material, or nullptr before it is made.
    Material* get() const { return material_.get(); }
    Material& make(std::string name, const Color& color) {
        material_ = std::make_unique<Material>(std::move(name), color);
        return *material_;
    }

private:
    static std::unique_ptr<Material> copyOf(const OwnMaterial& other) {
        return other.material_ ? std::make_unique<Material>(*other.material_) : nullptr;
    }

    std::unique_ptr<Material> material_;
};

}  // namespace tw
