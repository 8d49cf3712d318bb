#pragma once
// A build spot beside the path. A press builds the chosen tower here, opens
// the unlock question for a locked spot, or tells the player the spot is
// taken; hovering tints the spot by whether the chosen tower is affordable
// (the build manager shows the preview of the chosen tower on a free spot).

#include "platform/object/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/math/Vec3.h"

namespace tw {

class buildManager;
struct PointerEvent;

class nodes : public Behaviour {
public:
    bool isLocked = false;       // must be unlocked before building
    Color startColor;            // the renderer's colour when the spot starts
    Color hoverColor;            // set at start: affordable tower chosen
    Color noMoneyColor;          // set at start: unaffordable tower chosen, or locked
    Color disabledColor;         // shown while locked
    Ref<Renderer> rend;          // the spot's renderer
    Vec3 positionOffset;         // added to the spot's position to place a tower
    Ref<GameObject> turret;      // the tower standing here; empty once destroyed
    Ref<tw::buildManager> buildManager;  // the registered build manager, taken at start

    void Start();
    void OnPointerDown(const PointerEvent& event);
    void OnPointerEnter(const PointerEvent& event);
    void OnPointerExit(const PointerEvent& event);

    Vec3 GetBuildPosition() const;  // spot position + positionOffset
    void updateColor();             // back to startColor
    bool isEmpty() const { return !turret; }

    template <class V>
    void fields(V& v) {
        v("isLocked", isLocked);
        v("startColor", startColor);
        v("hoverColor", hoverColor);
        v("noMoneyColor", noMoneyColor);
        v("disabledColor", disabledColor);
        v("rend", rend);
        v("positionOffset", positionOffset);
        v("turret", turret);
        v("buildManager", buildManager);
    }

private:
    void setColor(const Color& color);
};

}  // namespace tw
