#pragma once
// Highlights a tower part in the selection colour and restores it.

#include "platform/object/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"

namespace tw {

class turrete;

class color_changer : public Behaviour {
public:
    Color startColor;       // the renderer's colour at start
    Color Selected_color;   // set at start to (0, 0.5, 1, 1)
    Ref<Renderer> rend;
    Ref<turrete> tur;       // the tower passed to the last call

    void Start();
    void Highlight(turrete& tower);
    void reset_color(turrete& tower);

    template <class V>
    void fields(V& v) {
        v("startColor", startColor);
        v("Selected_color", Selected_color);
        v("rend", rend);
        v("tur", tur);
    }
};

}  // namespace tw
