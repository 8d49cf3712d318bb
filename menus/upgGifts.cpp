/*
 * Pays a cake gift once per season, with the level manager's season name choosing the claimed
 * flag. Refresh and claim both go through currentGiftFlag and do nothing when it gives null. Awake
 * builds the thank-you note that the refresh in Start displays.
 */
#include "menus/upgGifts.h"

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "platform/system/Log.h"
#include "platform/ui/Hud.h"

#include <utility>

namespace tw {
namespace {

using ps = player_stats;

// The seasons with an update gift and their claimed flags.
const std::pair<std::string_view, bool*> giftFlags[] = {
    {"dec_21", &ps::dec_21_updGift}, {"jan_22", &ps::jan_22_updGift}, {"feb_22", &ps::feb_22_updGift},
    {"mar_22", &ps::mar_22_updGift}, {"apr_22", &ps::apr_22_updGift}, {"may_22", &ps::may_22_updGift},
    {"jun_22", &ps::jun_22_updGift}, {"jul_22", &ps::jul_22_updGift}, {"aug_22", &ps::aug_22_updGift},
    {"sep_22", &ps::sep_22_updGift},
};

}  // namespace

// Returns the address of the flag itself, so claimGift can set it: "dec_21" gives dec_21_updGift,
// while a key outside the table, such as "oct_21", gives null.
bool* upgGifts::giftFlagOf(std::string_view key) {
    for (const auto& [season, flag] : giftFlags)
        if (season == key) return flag;
    return nullptr;
}

void upgGifts::Awake() {
    hud::show(GiftWoohooPanel, false);
    thankyouNote = hud::fill(thankyouTemplate, GiftAmount);
}

void upgGifts::Start() { giftStatRefresh(); }

bool* upgGifts::currentGiftFlag() const {
    if (!GM) {
        Log::warning("Gift object '" + gameObject().name() + "': no level manager (GM) names the season");
        return nullptr;
    }
    return giftFlagOf(enumName(GM->seasonalLevel));
}

void upgGifts::giftStatRefresh() {
    const bool* claimed = currentGiftFlag();
    if (!claimed) return;
    hud::show(GiftIconButton, !*claimed);
    if (!*claimed) hud::setText(thankyouText, thankyouNote);
}

void upgGifts::claimGift() {
    bool* claimed = currentGiftFlag();
    if (!claimed) return;
    // A repeated claim pays nothing; it only hides the icon and saves.
    if (*claimed) {
        hud::show(GiftIconButton, false);
        Ssystem::saveLocally();
        return;
    }
    hud::show(GiftWoohooPanel, true);
    // The cakes and the flag change together before the saves, so neither is saved without the
    // other.
    ps::Cupcakes += GiftAmount;
    *claimed = true;
    Ssystem::saveLocally();
    if (!ps::isGuest && authy) authy->InitSaveToServer();
}

}  // namespace tw
