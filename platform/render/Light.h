#pragma once
// A light (drawn as a glow around its object while the behaviour is enabled).

#include "platform/object/Behaviour.h"
#include "platform/math/Color.h"

namespace tw {

class Light : public Behaviour {
public:
    Color color = Color::white();
    float intensity = 1;
    float range = 2;

    template <class V>
    void fields(V& v) {
        v("color", color);
        v("intensity", intensity);
        v("range", range);
    }
};

}  // namespace tw
