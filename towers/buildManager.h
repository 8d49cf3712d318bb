#pragma once
// The level's build manager: the build flow of BuildFlow plus unlocking
// locked spots, linking built towers to their spots and telling the co-op
// ally about the player's builds and sales.

#include "platform/ui/Image.h"
#include "towers/BuildFlow.h"
#include "towers/BuildTexts.h"

#include <string>

namespace tw {

class buildManager : public BuildFlow<buildManager> {
public:
    static inline Ref<buildManager> instance;  // the registered build manager

    int StableUnlockPrice = 0;         // coin price step of unlocking
    std::string unlockCurrency;        // "Ant Coins" or "Cakes"
    int unlockTogglePoint = 0;         // unlocks after which the price is one cake
    int unlockCost = 0;                // current unlock price
    int unlockCount = 1;
    Ref<GameObject> unlockUI;          // unlock confirmation panel
    Ref<Text> nodeUIText;              // its question
    Ref<Image> coinIndic;              // its currency icon
    Sprite antCoin;                    // icon sprites
    Sprite CakeCoin;
    Ref<turrete> Nturret;              // the tower built last
    Ref<nodes> selectedTNode;          // spot of the tower last pressed

    static inline std::string slipperD_1 = BuildTexts::slipperD_1;
    static inline std::string bootD_1 = BuildTexts::bootD_1;
    static inline std::string magD_1 = BuildTexts::magD_1;
    static inline std::string fluD_1 = BuildTexts::fluD_1;
    static inline std::string tapfluD_1 = BuildTexts::tapfluD_1;
    static inline std::string poisonD_1 = BuildTexts::poisonD_1;
    static inline std::string not_enough_money = BuildTexts::not_enough_money;
    static inline std::string cant_build_here_error_msg = BuildTexts::cant_build_here_error_msg;
    static inline std::string not_enough_money_msg = BuildTexts::not_enough_money_msg;
    static inline std::string tower_cant_be_upg = BuildTexts::tower_cant_be_upg;
    static inline std::string not_enough_cupcakes_upg = BuildTexts::not_enough_cupcakes_upg;
    static inline std::string not_enough_cupcakes_bld = BuildTexts::not_enough_cupcakes_bld;

    // Back to the defaults of a fresh run (program start, between tests).
    static void resetToDefaults();

    void disSelectTToBuild();  // drop the chosen kind (the level is paused)
    void UnlockNode(nodes& spot);
    void unlockTheSpot();
    void updateUnlockCost();

    // BuildFlow hooks
    void refuseRegistration() {}
    void hideUnlockPanel();
    void afterBuild(nodes& spot, turrete* tower);
    void beforeSale(turrete& tower);

    // The tower descriptions by their names (towerKinds' `description`).
    template <class V>
    static void descriptions(V& v) {
        v("slipperD_1", slipperD_1);
        v("bootD_1", bootD_1);
        v("magD_1", magD_1);
        v("fluD_1", fluD_1);
        v("tapfluD_1", tapfluD_1);
        v("poisonD_1", poisonD_1);
    }

    template <class V>
    void fields(V& v) {
        v("build_fx", build_fx);
        v("destroy_fx_time", destroy_fx_time);
        v("StableUnlockPrice", StableUnlockPrice);
        v("unlockCurrency", unlockCurrency);
        v("unlockTogglePoint", unlockTogglePoint);
        v("unlockCost", unlockCost);
        v("unlockCount", unlockCount);
        v("unlockUI", unlockUI);
        v("nodeUIText", nodeUIText);
        v("coinIndic", coinIndic);
        v("antCoin", antCoin);
        v("CakeCoin", CakeCoin);
        v("cant_build_UI", cant_build_UI);
        v("UI_selling", UI_selling);
        v("Tower_Desc_text", Tower_Desc_text);
        v("upg_cost_UI", upg_cost_UI);
        v("sell_price_UI", sell_price_UI);
        v("_turrete", _turrete);
        v("Text_field_error_ui", Text_field_error_ui);
        v("selectedNode", selectedNode);
        v("selectedTurret", selectedTurret);
        v("Nturret", Nturret);
        v("selectedTNode", selectedTNode);
        v("GM", GM);
    }

    template <class M>
    void methods(M& m) {
        m("UpgradTower", &buildManager::UpgradTower);
        m("sell_selected_tower", &buildManager::sell_selected_tower);
        m("Disselect_turr", &buildManager::Disselect_turr);
        m("unlockTheSpot", &buildManager::unlockTheSpot);
        m("disSelectTToBuild", &buildManager::disSelectTToBuild);
        m("SelectNextTower", &buildManager::SelectNextTower);
    }

private:
    bool isMultiPlayer() const;
};

}  // namespace tw
