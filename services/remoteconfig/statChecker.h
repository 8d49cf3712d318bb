#pragma once
// The menu's remote configuration gate. Every menu load asks the service for
// the remote version tag ("Cversion") and the inactive flag ("DAct"); once
// per run of the app the gate decides on the answer: a received, non-empty
// tag that differs from the built-in currentV shows the update notice, a
// received "DAct" true the inactive notice; either hides the menu content and
// disables its buttons, and the notice's OK quits. The gate decides when the
// answer arrives, at the earliest 0.1 s after the first frame; the menu stays
// usable meanwhile. Without an answer within the fetch's time-out the game
// plays on (logged).

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace tw {

class statChecker : public Behaviour {
public:
    static inline std::string currentV = "7412354uz";
    static inline bool checkedd = false;
    static constexpr float firstWait = 0.05f;
    static constexpr float secondWait = 0.05f;
    static constexpr const char* noAnswerLine = "remote configuration: no answer in time, the game plays on";

    bool gameNeedsUpdate = false;
    bool gameIsD = false;
    std::string cloudV;
    Ref<GameObject> gameUI;
    Ref<Text> Descritpion;
    std::string gameNeedsUpdateD;
    std::string GameIsInactiveD;
    Ref<GameObject> statC;
    Ref<GameObject> GM;
    Ref<GameObject> player;
    std::vector<Ref<Button>> buttons;

    template <class V>
    void fields(V& v) {
        v("gameNeedsUpdate", gameNeedsUpdate);
        v("gameIsD", gameIsD);
        v("cloudV", cloudV);
        v("gameUI", gameUI);
        v("Descritpion", Descritpion);
        v("gameNeedsUpdateD", gameNeedsUpdateD);
        v("GameIsInactiveD", GameIsInactiveD);
        v("statC", statC);
        v("GM", GM);
        v("player", player);
        v("buttons", buttons);
    }
    template <class M>
    static void methods(M& m) {
        m("okStat", &statChecker::okStat);
        m("Enablee", &statChecker::Enablee);
    }

    static void resetToDefaults();

    void Awake();
    void Start();
    void Update();
    void OnDestroy();
    ~statChecker() override;

    void getV();
    void getA();
    void versionEval();
    void updateG();
    void Disable();
    void okStat();
    void Enablee();

    bool answered() const { return answered_; }

private:
    Routine gate();
    Routine answerOrTimeOut();
    void decide();
    void setButtons(bool interactable);
    void unsubscribe();

    bool answered_ = false;
    int versionSubscription_ = 0;
    int activeSubscription_ = 0;
};

}  // namespace tw
