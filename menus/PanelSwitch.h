#pragma once
// Shows one of a set of menu panels at a time (season pages, pop-up windows)
// and colours the tab that belongs to it. Buttons call Show with the panel's
// position, or HideAll to close whatever is open. `tabs` may be longer or
// shorter than `panels`: tabs without a panel only mark the choice.

#include "platform/object/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/object/Ref.h"

#include <vector>

namespace tw {

class PanelSwitch : public Behaviour {
public:
    std::vector<Ref<GameObject>> panels;
    std::vector<Ref<Image>> tabs;
    Color activeTabColor = Color::white();
    Color idleTabColor{0.6f, 0.6f, 0.6f, 1};
    int shownAtStart = -1;  // panel shown when the object is created; -1 leaves the scene's choice

    template <class V>
    void fields(V& v) {
        v("panels", panels);
        v("tabs", tabs);
        v("activeTabColor", activeTabColor);
        v("idleTabColor", idleTabColor);
        v("shownAtStart", shownAtStart);
    }
    template <class M>
    static void methods(M& m) {
        m("Show", &PanelSwitch::Show);
        m("HideAll", &PanelSwitch::HideAll);
    }

    void Awake();
    // Shows panel `index`, hides the others and marks tab `index`.
    void Show(int index);
    void HideAll();

    int shown() const { return shown_; }

private:
    void showOnly(int index);

    int shown_ = -1;
};

}  // namespace tw
