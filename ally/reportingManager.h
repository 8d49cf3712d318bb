#pragma once
// The co-op level's "report this battle" panel, in two copies: one opened
// during play and one on the end-of-level panel. Yes keeps the report (the
// chosen reason, the level, the wave and the time) in the data directory
// (BattleReports); opening the panel again then thanks the player and offers
// only OK.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

#include <string_view>

namespace tw {

class reportingManager : public Behaviour {
public:
    bool reportedFight = false;
    Ref<GameObject> ReportUI, yesButton, noButton, okButton, dropDown;
    Ref<Text> reportTextUI;
    Ref<GameObject> EndReportUI, EndyesButton, EndnoButton, EndokButton, EnddropDown;
    Ref<Text> EndreportTextUI;

    static constexpr std::string_view askText = "Are you sure you want to report this battle ?";
    static constexpr std::string_view thanksText = "Thank you! This battle has already been reported!";

    template <class V>
    void fields(V& v) {
        v("reportedFight", reportedFight);
        v("ReportUI", ReportUI);
        v("reportTextUI", reportTextUI);
        v("yesButton", yesButton);
        v("noButton", noButton);
        v("okButton", okButton);
        v("dropDown", dropDown);
        v("EndReportUI", EndReportUI);
        v("EndreportTextUI", EndreportTextUI);
        v("EndyesButton", EndyesButton);
        v("EndnoButton", EndnoButton);
        v("EndokButton", EndokButton);
        v("EnddropDown", EnddropDown);
    }
    template <class M>
    static void methods(M& m) {
        m("clickToOpenReport", &reportingManager::clickToOpenReport);
        m("YesReportButton", &reportingManager::YesReportButton);
    }

    void Start();
    void clickToOpenReport();
    void YesReportButton();

private:
    std::string chosenReason() const;
};

}  // namespace tw
