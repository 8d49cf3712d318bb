#pragma once
// The restore ad of the account panel ("RestoreAd"): the account controller
// asks for it when the player restores the cloud copy; a finished view starts
// the delayed restore (after an interstitial from the fifth restore request
// on). The restore count raised by the request stays raised whatever happens.

#include "services/ads/AdController.h"
#include "services/ads/accountRelay.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace tw {

class cinemaMaster2 : public AdController {
public:
    static constexpr const char* notReadyText = "Wow! there seems to be alot of load on the server. Kindly try again later";
    static constexpr const char* failedText = "OOPS! An unknown error occured. Kindly try again";
    static constexpr const char* startedLine = "Recovery process started...";
    static constexpr int interstitialFromRestore = 5;

    Ref<GameObject> errorUIAds;
    Ref<Text> text;
    Ref<accountRelay> authy;

    cinemaMaster2() : AdController("RestoreAd") {}

    template <class V>
    void fields(V& v) {
        v("gameID", gameID);
        v("errorUIAds", errorUIAds);
        v("text", text);
        v("authy", authy);
    }
    template <class M>
    static void methods(M& m) {
        m("PlayRewardedAd_", &cinemaMaster2::PlayRewardedAd_);
        m("PlayAd", &cinemaMaster2::PlayAd);
    }

    void Awake();
    void PlayRewardedAd_();

protected:
    void viewEnded(ShowResult result) override;
    void serviceError(const std::string& message) override { logAdsError(message); }
    void viewStarted() override;

private:
    void showMessage(const char* message);
};

}  // namespace tw
