#pragma once
// What a world object looks like, for the window backend: a sprite (an art
// piece by name) or a plain shape of `size` world units (x by z) under the
// object's transform, drawn in sortingOrder order, with a colour from its
// material. `materialName` names a shared material (see MaterialLibrary);
// sharedMaterial() changes every renderer using it, material() gives this
// renderer its own copy on first use and changes only it.
// A flash and a meter (a bar over the piece showing a share, such as the
// health left; none at 0 or 1) are presentation only, outside the fields.

#include "platform/object/Behaviour.h"
#include "platform/object/InternedString.h"
#include "platform/render/Flash.h"
#include "platform/render/Material.h"
#include "platform/render/OwnMaterial.h"
#include "platform/math/Vec2.h"
#include "platform/object/Transient.h"

#include <array>
#include <string>
#include <string_view>

namespace tw {

enum class RenderShape { Sprite, Circle, Rect, Ring };
constexpr auto enumNames(RenderShape) { return std::array<std::string_view, 4>{"Sprite", "Circle", "Rect", "Ring"}; }

class Renderer final : public Behaviour {
public:
    // Sprite and material names come from a small set: kept once, held by pointer.
    InternedString sprite;
    RenderShape shape = RenderShape::Sprite;
    Vec2 size{1, 1};
    int sortingOrder = 0;
    InternedString materialName;  // empty: a material of its own
    Color color = Color::white();  // colour of its own material
    Flash flash;
    Transient<float> meter;        // share shown by the bar, drawn when in (0, 1)

    template <class V>
    void fields(V& v) {
        v("sprite", sprite);
        v("shape", shape);
        v("size", size);
        v("sortingOrder", sortingOrder);
        v("material", materialName);
        v("color", color);
    }

    Material& sharedMaterial();
    Material& material();
    // The colour drawn now.
    Color displayColor() const;

private:
    OwnMaterial own_;
};

}  // namespace tw
