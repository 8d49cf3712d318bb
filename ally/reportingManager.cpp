/*
 * Switches both copies of the report panel between asking and thanking, and stores one report per
 * battle. The flag reportedFight links the methods: Start clears it, YesReportButton sets it from
 * the result of storing, and clickToOpenReport reads it to choose what both copies show.
 */
#include "ally/reportingManager.h"

#include "ally/BattleReports.h"
#include "platform/ui/Hud.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/ui/Dropdown.h"
#include "waves/waveSpawner.h"

namespace tw {

void reportingManager::Start() {
    reportedFight = false;
    hud::show(okButton, false);
    hud::show(EndokButton, false);
    hud::show(dropDown, true);
    hud::show(EnddropDown, true);
    hud::show(ReportUI, false);
    hud::show(EndReportUI, false);
}

void reportingManager::clickToOpenReport() {
    const bool ask = !reportedFight;
    // Both copies are updated together, whichever one is opened, so they cannot disagree about
    // whether the battle was reported.
    for (const Ref<GameObject>* part : {&yesButton, &noButton, &dropDown, &EndyesButton, &EndnoButton, &EnddropDown})
        hud::show(*part, ask);
    hud::show(okButton, !ask);
    hud::show(EndokButton, !ask);
    hud::setText(reportTextUI, ask ? askText : thanksText);
    hud::setText(EndreportTextUI, ask ? askText : thanksText);
}

// The reason chosen on the copy of the panel that is open.
std::string reportingManager::chosenReason() const {
    const bool endPanel = EndReportUI && EndReportUI->activeInHierarchy();
    const GameObject* box = (endPanel ? EnddropDown : dropDown).get();
    const Dropdown* reasons = box ? box->GetComponent<Dropdown>() : nullptr;
    // A missing box or a box without a Dropdown gives an empty reason, and the report is still
    // made.
    return reasons ? reasons->captionText() : "";
}

void reportingManager::YesReportButton() {
    if (reportedFight) return;
    const waveSpawner* spawner = waveSpawner::WSInstance.get();
    const nlohmann::json report = {
        {"time", Clock::utcNow().format("yyyy-MM-dd'T'HH:mm:ss'Z'")},
        {"scene", SceneManager::currentOrNull() ? SceneManager::GetActiveScene().name : ""},
        {"wave", spawner ? spawner->waveIndex : 0},
        {"reason", chosenReason()},
    };
    // Takes the result of add, so when it returns false the panel keeps asking and Yes can be
    // pressed again.
    reportedFight = BattleReports::ofThisProgram().add(report);
}

}  // namespace tw
