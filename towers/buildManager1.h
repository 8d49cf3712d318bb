/*
 * Plugs a manager with mostly empty hooks into BuildFlow by passing its own type as the template
 * argument. State such as the selection and the panels is inherited, while the texts and the
 * registration are declared here. Visitors reach both through fields and methods, which pair each
 * member with a name.
 */
#pragma once
// A reduced build manager for scenes that wire controls to it: the same
// checks, prices, messages, spray limit and refunds as `buildManager`, without
// unlocking, without linking towers to spots and without ally reports. Its
// texts are per-object fields.

#include "towers/BuildFlow.h"
#include "towers/BuildTexts.h"

#include <string>

namespace tw {

class buildManager1 : public BuildFlow<buildManager1> {
public:
    // Separate from buildManager's `instance`, which is the one that nodes and shop read, so they
    // do not find this manager.
    static inline Ref<buildManager1> instance;

    // Defaults for each new object; a visitor that writes through fields changes this object's
    // copy alone, whereas buildManager shares one static set.
    std::string slipperD_1 = BuildTexts::slipperD_1;
    std::string bootD_1 = BuildTexts::bootD_1;
    std::string magD_1 = BuildTexts::magD_1;
    std::string fluD_1 = BuildTexts::fluD_1;
    std::string poisonD_1 = BuildTexts::poisonD_1;
    std::string not_enough_money = BuildTexts::not_enough_money;
    std::string cant_build_here_error_msg = BuildTexts::cant_build_here_error_msg;
    std::string not_enough_money_msg = BuildTexts::not_enough_money_msg;
    std::string tower_cant_be_upg = BuildTexts::tower_cant_be_upg;
    std::string not_enough_cupcakes_upg = BuildTexts::not_enough_cupcakes_upg;
    std::string not_enough_cupcakes_bld = BuildTexts::not_enough_cupcakes_bld;

    static void resetToDefaults();

    // BuildFlow hooks
    void refuseRegistration();
    // Empty but kept, because BuildFlow takes its hooks from this class by name.
    void hideUnlockPanel() {}
    // turNode is not set here, so code that reads it must allow for a tower without a spot.
    void afterBuild(nodes&, turrete*) {}
    void beforeSale(turrete&) {}

    // The tower descriptions by their field names (towerKinds' `description`).
    template <class V>
    void descriptions(V& v) {
        v("slipperD_1", slipperD_1);
        v("bootD_1", bootD_1);
        v("magD_1", magD_1);
        v("fluD_1", fluD_1);
        v("poisonD_1", poisonD_1);
    }

    template <class V>
    void fields(V& v) {
        v("build_fx", build_fx);
        v("destroy_fx_time", destroy_fx_time);
        v("cant_build_UI", cant_build_UI);
        v("UI_selling", UI_selling);
        v("Tower_Desc_text", Tower_Desc_text);
        v("Tower_Title_text", Tower_Title_text);
        v("Tower_Stats_text", Tower_Stats_text);
        v("upg_cost_UI", upg_cost_UI);
        v("sell_price_UI", sell_price_UI);
        v("_turrete", _turrete);
        v("Text_field_error_ui", Text_field_error_ui);
        v("selectedNode", selectedNode);
        v("selectedTurret", selectedTurret);
        v("GM", GM);
        // Nested so that the same names serve a full visit and a visit of the descriptions alone.
        descriptions(v);
        v("not_enough_money", not_enough_money);
        v("cant_build_here_error_msg", cant_build_here_error_msg);
        v("not_enough_money_msg", not_enough_money_msg);
        v("tower_cant_be_upg", tower_cant_be_upg);
        v("not_enough_cupcakes_upg", not_enough_cupcakes_upg);
        v("not_enough_cupcakes_bld", not_enough_cupcakes_bld);
    }

    // Names under which controls reach the inherited operations; unlike buildManager, it does not
    // offer SelectNextTower or disSelectTToBuild.
    template <class M>
    void methods(M& m) {
        m("UpgradTower", &buildManager1::UpgradTower);
        m("sell_selected_tower", &buildManager1::sell_selected_tower);
        m("Disselect_turr", &buildManager1::Disselect_turr);
    }
};

}  // namespace tw
