#pragma once
// The cake ad of the upgrade shop ("rewardedVideo"): at most maxAds views a
// run; a finished view pays one cake and counts towards AllTimeAds, and every
// third one of an account holder starts a cloud save.

#include "services/ads/AdController.h"
#include "services/ads/accountRelay.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace tw {

class cinemaMaster : public AdController {
public:
    static inline std::string errorMessage_notReady =
        "We appologize, but it looks like the add isn't ready yet. Please wait a little and check your internet "
        "connection then try again";
    static inline std::string errorMessage_nomore =
        "Oh Dear, it seems that the ants took all the available ads! We are fetching some for you right now! Please "
        "wait a little and try again.";
    static constexpr const char* skippedText = "Oh dear... looks like an error occured, please retry watching the add.";
    static constexpr const char* failedText = "Oh dear... the ants took the add. Try reloading a new one";

    Ref<GameObject> errorUI;
    Ref<Text> errorText;
    Ref<accountRelay> Authy;

    cinemaMaster() : AdController("rewardedVideo") {}

    template <class V>
    void fields(V& v) {
        v("gameID", gameID);
        v("errorUI", errorUI);
        v("errorText", errorText);
        v("Authy", Authy);
    }
    template <class M>
    static void methods(M& m) {
        m("PlayRewardedAd", &cinemaMaster::PlayRewardedAd);
        m("PlayAd", &cinemaMaster::PlayAd);
    }

    void PlayRewardedAd();

protected:
    void viewEnded(ShowResult result) override;
    void serviceError(const std::string& message) override { logAdsError(message); }

private:
    void showMessage(const std::string& message);
    void paid();
    // AllTimeAds counts finished views: it never falls below zero.
    static void uncount();
};

}  // namespace tw
