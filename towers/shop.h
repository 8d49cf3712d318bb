#pragma once
// The tower palette: one entry per tower kind (towerKinds, in palette order)
// with its price; a button press chooses the kind to build next. A locked
// entry's lock badge (a LockedBadge on its button) says what opens it
// (`lockReasons`), and the entry chosen to build shows its `selectedMarks`.

#include "platform/object/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "towers/TowerKinds.h"
#include "towers/TurretBlueprint.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class buildManager;

class shop : public Behaviour {
public:
    static constexpr int paletteSize = static_cast<int>(towerKinds.size());

    std::vector<Ref<Text>> turrete_n_UI_text;   // one price text per entry
    std::vector<Sprite> currency_img;           // configured currency sprites (not read)
    std::vector<TurretBlueprint> turretes;      // the six entries
    std::vector<Ref<Button>> shop_buttons;      // one button per entry
    std::vector<Ref<Text>> lockReasons;         // per entry: the reason line of its lock badge
    std::vector<Ref<GameObject>> selectedMarks; // per entry: shown while it is the kind chosen to build
    Ref<tw::buildManager> buildManager;         // taken at start

    void Start();
    void Update();

    void SelectStandardTurret();
    void SelectBootlauncher();
    void SelectmagGlass();
    void SelectBellowTurret();
    void Selectbug_spray_Turret();
    void Select_tapflu_Turret();

    template <class V>
    void fields(V& v) {
        v("turrete_n_UI_text", turrete_n_UI_text);
        v("currency_img", currency_img);
        v("turretes", turretes);
        v("shop_buttons", shop_buttons);
        v("lockReasons", lockReasons);
        v("selectedMarks", selectedMarks);
        v("buildManager", buildManager);
    }

    template <class M>
    void methods(M& m) {
        m("SelectStandardTurret", &shop::SelectStandardTurret);
        m("SelectBootlauncher", &shop::SelectBootlauncher);
        m("SelectmagGlass", &shop::SelectmagGlass);
        m("SelectBellowTurret", &shop::SelectBellowTurret);
        m("Selectbug_spray_Turret", &shop::Selectbug_spray_Turret);
        m("Select_tapflu_Turret", &shop::Select_tapflu_Turret);
    }

private:
    void select(std::string_view kind);
    void writeLockReasons();
    static bool unlocked(TowerUnlock unlock);
};

}  // namespace tw
