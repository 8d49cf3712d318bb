#pragma once
// The skip ad of a lost level ("skipAd"): a finished view skips the level,
// which counts as won; a skipped or failed one brings the retry message back.
// The level manager offers it only while the cap of views allows.

#include "services/ads/AdController.h"
#include "level/Gmanager.h"
#include "platform/object/Ref.h"

namespace tw {

class cinemaMaster1 : public AdController {
public:
    static constexpr const char* startedLine = "The ad started playing.";

    Ref<Gmanager> GM;

    cinemaMaster1() : AdController("skipAd") {}

    template <class V>
    void fields(V& v) {
        v("gameID", gameID);
        v("GM", GM);
    }
    template <class M>
    static void methods(M& m) {
        m("PlayRewardedAd_", &cinemaMaster1::PlayRewardedAd_);
        m("PlayAd", &cinemaMaster1::PlayAd);
    }

    void PlayRewardedAd_();

protected:
    void viewEnded(ShowResult result) override;
    void serviceError(const std::string& message) override { logAdsError(message); }
    void viewStarted() override;
};

}  // namespace tw
