#pragma once
// The range indicators' colour setting: four colours and the operations the
// settings toggles call; each sets the shared range colour of every tower's
// indicator and stores the choice under the preferences key "RangeColor".
// A level applies the stored choice when it starts (applyStored), so the
// indicators show the colour the settings panel shows, also after a restart.

#include "platform/object/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"

#include <array>
#include <string>

namespace tw {

class RangeColorChanger : public Behaviour {
public:
    static constexpr const char* rangeColorKey = "RangeColor";
    // The shared material every tower's range indicator draws with.
    static constexpr const char* indicatorMaterial = "range_indicator";

    // A stored choice and its colour: "blue" (the default), "silver", "green", "red".
    struct Choice {
        const char* stored;
        Color color;
    };
    static const std::array<Choice, 4>& choices();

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

    // Sets the indicators' shared material to the stored choice ("blue" when
    // none is stored); a stored value that names no choice changes nothing.
    static void applyStored();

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
