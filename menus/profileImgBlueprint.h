#pragma once
// One profile picture or frame as the profile panel describes it: its name,
// how it was obtained (shown once unlocked), how to obtain it (shown while
// locked), whether and for how many cakes it can be bought, and the lock
// overlay on its thumbnail.

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

#include <string>

namespace tw {

struct profileImgBlueprint {
    bool Purchasable = true;
    std::string imgName;
    std::string howItWasObtained;
    std::string howToObtain;
    int purchasePrice = 0;
    Ref<GameObject> locked;

    template <class V>
    void fields(V& v) {
        v("Purchasable", Purchasable);
        v("imgName", imgName);
        v("howItWasObtained", howItWasObtained);
        v("howToObtain", howToObtain);
        v("purchasePrice", purchasePrice);
        v("locked", locked);
    }
};

}  // namespace tw
