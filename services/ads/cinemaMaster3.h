#pragma once
// The boost ad of the upgrade shop ("boostAd"): a finished view grants the
// selected boost through the shop; the shop shows its own texts otherwise.

#include "services/ads/AdController.h"
#include "services/ads/boostRelay.h"
#include "platform/object/Ref.h"

namespace tw {

class cinemaMaster3 : public AdController {
public:
    Ref<boostRelay> ushop;

    cinemaMaster3() : AdController("boostAd") {}

    template <class V>
    void fields(V& v) {
        v("gameID", gameID);
        v("ushop", ushop);
    }
    template <class M>
    static void methods(M& m) {
        m("_PlayRewardedAd_", &cinemaMaster3::_PlayRewardedAd_);
        m("PlayAd", &cinemaMaster3::PlayAd);
    }

    void _PlayRewardedAd_();

protected:
    void viewEnded(ShowResult result) override;
};

}  // namespace tw
