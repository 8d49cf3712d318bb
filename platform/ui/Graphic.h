#pragma once
// Base of the UI elements that draw something (Image, Text): a colour and
// whether the element catches the pointer, and a flash of colour that is
// presentation only (a counter flashing when it drops).

#include "platform/object/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/render/Flash.h"

namespace tw {

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    Flash flash;

protected:
    Graphic() = default;
    template <class V>
    void graphicFields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }
};

}  // namespace tw
