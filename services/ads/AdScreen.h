#pragma once
// The built-in provider's full-window ad: a dimmed backdrop over everything,
// a card that slides in and gently bobs, a countdown to the reward and a
// close control. The countdown runs on unscaled time, so a paused level does
// not hold it. Reaching zero ends the view as Finished; closing before that
// ends it as Skipped. A scripted outcome ends the view on its first frame.

#include "services/ads/AdScript.h"
#include "services/ads/ShowResult.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tw {

class Button;
class Slider;

class AdScreen : public Behaviour {
public:
    static constexpr float viewSeconds = 5;
    static constexpr float slideSeconds = 0.4f;
    static constexpr int sortingOrder = 1000;  // above every scene canvas
    static constexpr const char* countdownText = "Your reward in {0}";

    AdOutcome outcome = AdOutcome::Played;
    Ref<RectTransform> card;
    Ref<Text> countdown;
    Ref<Slider> progress;
    Event<> onStarted;
    Event<ShowResult> onEnded;

    // A new screen, kept across scene loads until the view ends.
    static AdScreen& open(AdOutcome outcome);

    void Start();
    void Update();
    void close();  // the close control

private:
    void end(ShowResult result);
    void animate(float elapsed);
    static Button& addCloseControl(Transform& parent);

    double openedAt_ = 0;
    bool ended_ = false;
};

}  // namespace tw
