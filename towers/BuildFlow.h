#pragma once
// The build flow shared by `buildManager` and its reduced variant
// `buildManager1`: the palette choice, building on a spot, the tower panel
// with upgrade and sale, the message panel and the end-of-level shutdown.
//
// Self is the concrete manager. It supplies the texts (class-wide in
// buildManager, per object in buildManager1), its registration slot
// `Self::instance`, and the hooks
//     void refuseRegistration();                    a second manager in the scene
//     void hideUnlockPanel();                       (no-op without unlock feature)
//     void afterBuild(nodes& spot, turrete* tower); links and reports a new tower
//     void beforeSale(turrete& tower);              reports a sale
// Selection: at most one of turretToBuild (a kind chosen), selectedNode (a spot
// chosen) and selectedTurret (tower panel open) is set; choosing one clears the
// others, except that a chosen kind survives a build and a refused purchase.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "towers/TurretBlueprint.h"
#include "towers/towerLevelRelay.h"

#include <optional>
#include <string>
#include <utility>

namespace tw {

class nodes;
class turrete;

template <class Self>
class BuildFlow : public Behaviour {
public:
    Template build_fx;                // build effect, spawned at the build position
    float destroy_fx_time = 0;        // seconds before the build effect is destroyed
    Ref<GameObject> cant_build_UI;    // message panel
    Ref<GameObject> UI_selling;       // tower panel
    Ref<Text> Tower_Desc_text;
    Ref<Text> Tower_Title_text;       // the tower's name
    Ref<Text> Tower_Stats_text;       // its numbers, the upgrade's change and its sale value
    Ref<Text> upg_cost_UI;
    Ref<Text> sell_price_UI;
    Ref<turrete> _turrete;            // the tower shown in the panel
    Ref<Text> Text_field_error_ui;    // text of the message panel
    std::optional<TurretBlueprint> turretToBuild;  // the palette entry chosen
    Ref<nodes> selectedNode;          // the spot last pressed (occupied or locked)
    Ref<turrete> selectedTurret;      // the tower whose panel is open
    Ref<towerLevelRelay> GM;          // the level manager

    void Awake();
    void Start();
    // The open tower panel's record stays current; the build preview follows
    // the pointer, the chosen kind and the purse.
    void Update();

    bool CanBuild() const { return turretToBuild.has_value(); }
    bool hasMoney() const;  // coins >= chosen kind's cost, even for a cake-priced kind

    void SelectTurretToBuild(const TurretBlueprint& blueprint);
    void BuildTurretOn(nodes& spot);
    void SelectNode(nodes& spot);
    void SelectTurret(turrete& tower);
    void UpgradTower();
    void towerBuildChecks();
    void sell_selected_tower();
    void Disselect_turr();
    // Opens the panel of the player's next tower after the one whose panel is
    // open (in building order, round to the first): the Tab key.
    void SelectNextTower();

    void Show_sell_upg_ui();
    void Hide_sell_ui();
    void update_sell_ui();
    void update_description();
    void update_stats();  // writes the title and the numbers (the record among them)
    // Docks the tower panel on the side of the screen away from the tower.
    void dock_panel();
    void update_sell_price();
    void update_upg_cost();

protected:
    Self& self() { return static_cast<Self&>(*this); }
    void showMessage(const std::string& message);
    void hideMessage();
    void hideSelectedRange();           // the selected tower's range indicator, if any
    void refuseUpgrade(const std::string& message);
    bool sprayLimitReached() const;
    const std::string* descriptionFor(const std::string& kind);

private:
    // The kills and damage the open panel last wrote, so its texts are
    // rebuilt only when the tower's record changes.
    std::pair<int, float> shownRecord_{-1, -1.0f};
};

}  // namespace tw
