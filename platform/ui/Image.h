#pragma once
// A UI picture: a sprite tinted by the colour. A Filled image shows only
// fillAmount (0..1) of itself, e.g. a health bar.

#include "platform/ui/Graphic.h"
#include "platform/render/Sprite.h"

#include <array>
#include <string_view>

namespace tw {

enum class ImageType { Simple, Sliced, Filled };
constexpr auto enumNames(ImageType) { return std::array<std::string_view, 3>{"Simple", "Sliced", "Filled"}; }

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;

    template <class V>
    void fields(V& v) {
        graphicFields(v);
        v("sprite", sprite);
        v("type", type);
        v("fillAmount", fillAmount_);
        v("preserveAspect", preserveAspect);
    }

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace tw
