#pragma once
// The monthly update gift of the main menu: once per season and account the
// player claims GiftAmount cakes with the gift button; a thank-you panel says
// so. The season is the one the menu's level manager names; October and
// November 2021 have no gift, so the button and the flags stay untouched then.
//
// Scene wiring: the gift button calls claimGift.

#include "level/Gmanager.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "services/ads/accountRelay.h"

#include <string>
#include <string_view>

namespace tw {

class upgGifts : public Behaviour {
public:
    Ref<GameObject> GiftIconButton;
    Ref<GameObject> GiftWoohooPanel;
    Ref<Text> thankyouText;
    int GiftAmount = 0;
    std::string thankyouNote;  // built on creation from thankyouTemplate
    Ref<accountRelay> authy;
    Ref<Gmanager> GM;  // the menu's level manager: its seasonalLevel is the current season

    // Five lines; each break is a carriage return, a line feed and eight blanks.
    static constexpr std::string_view thankyouTemplate =
        "Thank you for playing Tartwall. \r\n"
        "        Here is a small thank you gift from Pembrix.\r\n"
        "        +{0} cakes have been added to your account.\r\n"
        "        We hope you will enjoy this update.\r\n"
        "        Cheers!";

    template <class V>
    void fields(V& v) {
        v("GiftIconButton", GiftIconButton);
        v("GiftWoohooPanel", GiftWoohooPanel);
        v("thankyouText", thankyouText);
        v("GiftAmount", GiftAmount);
        v("authy", authy);
        v("GM", GM);
    }
    template <class M>
    static void methods(M& m) {
        m("giftStatRefresh", &upgGifts::giftStatRefresh);
        m("claimGift", &upgGifts::claimGift);
    }

    void Awake();
    void Start();

    // Shows the gift button while this season's gift is unclaimed.
    void giftStatRefresh();
    void claimGift();

    // The claimed flag of the season `key`; none for a season without a gift.
    static bool* giftFlagOf(std::string_view key);

private:
    bool* currentGiftFlag() const;
};

}  // namespace tw
