#pragma once
// The range indicators' colour setting: four colours and the operations the
// settings toggles call; each sets the shared range colour of every tower's
// indicator and stores the choice under the preferences key "RangeColor".

#include "platform/object/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"

#include <string>

namespace tw {

class RangeColorChanger : public Behaviour {
public:
    Color Default;   // "blue"
    Color Silver;    // "silver"
    Color Green;     // "green"
    Color Red;       // "red"
    Ref<Renderer> rend;

    void Start();  // prepares the four colours; applies nothing

    void DefaultColor();
    void silerColor();
    void GreenColor();
    void RedColor();

    template <class V>
    void fields(V& v) {
        v("Default", Default);
        v("Silver", Silver);
        v("Green", Green);
        v("Red", Red);
        v("rend", rend);
    }

    template <class M>
    void methods(M& m) {
        m("DefaultColor", &RangeColorChanger::DefaultColor);
        m("silerColor", &RangeColorChanger::silerColor);
        m("GreenColor", &RangeColorChanger::GreenColor);
        m("RedColor", &RangeColorChanger::RedColor);
    }

private:
    void choose(const Color& color, const std::string& stored);
};

}  // namespace tw
