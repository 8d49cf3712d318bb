/*
 * Sells upgrades and boosts for cakes, or boosts for a video, and keeps buttons, prices and panels
 * in step with the player's statistics. An item button stores the item's name, and the purchase
 * handlers look that name up again in ShopGood::all(). Upgrades pass through a confirmation to
 * buy, which repeats the checks, charges, applies the effect and refreshes; boosts are charged in
 * buyboost or granted in giveBoost. Statistics must change before the refreshes that read them.
 * The selection, the open confirmation and the requested video are held as separate names, so
 * changing the selection does not redirect the other two.
 */
#include "menus/upg_shop.h"

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "platform/system/Log.h"
#include "platform/ui/Hud.h"

#include <string>
#include <utility>

namespace tw {

using ps = player_stats;
using Kind = ShopGood::Kind;

namespace {

const char* listName(ShopGood::List list) {
    switch (list) {
        case ShopGood::List::enhancementGoods: return "enhancementGoods";
        case ShopGood::List::TurretGoods: return "TurretGoods";
        case ShopGood::List::boostGoods: return "boostGoods";
    }
    return "";
}

// The price multiple of a counted item for the steps left: the spray item
// costs 2, 3, 4 and 5 times its cost with 4, 3, 2 and 1 steps left, the tap
// item 1 and 2 times with 2 and 1 left; none for other values.
std::optional<int> priceMultiple(Kind kind, int stepsLeft) {
    // Zero steps left is a valid answer, distinct from none: priceOf then yields 0 and the price
    // text is still updated.
    if (stepsLeft == 0) return 0;
    if (kind == Kind::Spray && stepsLeft >= 1 && stepsLeft <= 4) return 6 - stepsLeft;
    if (kind == Kind::Tap && stepsLeft >= 1 && stepsLeft <= 2) return 3 - stepsLeft;
    return std::nullopt;
}

}  // namespace

// ---- set-up ----

void upg_shop::Awake() { checkLists(); }

void upg_shop::OnEnable() {
    ShopRefresher();
    shopItemPriceRefresh();
    showBoostButtons(false, false);
}

void upg_shop::Start() {
    ShopRefresher();
    shopItemPriceRefresh();
    hud::setInteractable(purchaseB, false);
    showBoostButtons(false, false);
    hud::show(ConfirmationUI, false);
    hud::show(ErrorUI, false);
    hud::show(PurchaseStatPanUI, false);
    hud::show(purchaseBGO, setPurchaseBToAct);
    // Takes the present count as the baseline, so Update reacts to later changes and not to ads
    // counted before this frame.
    adsChecked_ = ps::AllTimeAds;
}

void upg_shop::Update() {
    if (ps::AllTimeAds != adsChecked_) CheckAdsWatched();
}

// Runs the ads check even when the count has not changed, unlike Update.
void upg_shop::shopShown() {
    OnEnable();
    CheckAdsWatched();
}

void upg_shop::checkLists() const {
    for (const ShopGood& good : ShopGood::all())
        if (!blueprint(good))
            Log::error("upg_shop on " + gameObject().name() + ": " + listName(good.list) + " has no item " +
                       std::to_string(good.index) + " (for " + std::string(good.selection) + ")");
}

// ---- the items ----

const shop_item_blueprint* upg_shop::blueprint(const ShopGood& good) const {
    const std::vector<shop_item_blueprint>& list = good.list == ShopGood::List::enhancementGoods ? enhancementGoods
                                                   : good.list == ShopGood::List::TurretGoods  ? TurretGoods
                                                                                               : boostGoods;
    // The pointer leads into the list's own storage, so it must not be kept across a change to
    // that list.
    return good.index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(good.index)] : nullptr;
}

shop_item_blueprint* upg_shop::blueprint(const ShopGood& good) {
    // as_const selects the const overload; without it this function would call itself endlessly.
    // Casting const away is valid because this object is not const here.
    return const_cast<shop_item_blueprint*>(std::as_const(*this).blueprint(good));
}

// Names are the link between a selection and its item, so Item_Name must be unique across the
// three lists: on a duplicate the first in ShopGood::all() order wins. A returned good has a
// blueprint, which is why callers dereference blueprint() without a test. An empty name means no
// item, even if a blueprint's name is empty.
const ShopGood* upg_shop::goodNamed(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const ShopGood& good : ShopGood::all())
        if (const auto* b = blueprint(good); b && b->Item_Name == name) return &good;
    return nullptr;
}

const ShopGood* upg_shop::selectedGood() const { return goodNamed(currentlySelected); }

std::optional<int> upg_shop::priceOf(const ShopGood& good) const {
    const auto* b = blueprint(good);
    if (!b || good.kind == Kind::Boost) return std::nullopt;
    const auto left = good.stepsLeft();
    // Without a step count the item is bought once, at its plain cost. A tap item costing 50 with
    // 1 step left instead gets multiple 3 - 1 = 2, so 100.
    if (!left) return b->cost;
    const auto multiple = priceMultiple(good.kind, *left);
    if (!multiple) return std::nullopt;
    return *multiple * b->cost;
}

void upg_shop::ShopRefresher() {
    for (const ShopGood& good : ShopGood::all()) {
        const auto* b = blueprint(good);
        if (!b) continue;
        hud::setInteractable(b->itemButton, !good.owned());
        hud::show(b->soldOutText, good.owned());
    }
}

void upg_shop::shopItemPriceRefresh() {
    for (const ShopGood& good : ShopGood::all()) {
        const auto price = priceOf(good);
        // A price implies that the blueprint exists, so no null test is needed here.
        if (price) hud::setNumber(blueprint(good)->priceText, *price);
    }
}

// ---- tabs and selection ----

void upg_shop::enhancementsSelected() { showTab(enhanceD, false); }

void upg_shop::TurretsSelected() { showTab(turD, false); }

void upg_shop::boostsSelected() { showTab(boostD, true); }

// Clearing the selection stops an item of the previous tab from being bought under the new one.
// The action buttons stay disabled until select enables those that fit the item.
void upg_shop::showTab(const std::string& description, bool boosts) {
    hud::setText(DescTxt, description);
    currentlySelected.clear();
    showBoostButtons(boosts, false);
    if (!boosts) hud::setInteractable(purchaseB, false);
    hud::show(purchaseBGO, !boosts);
    hud::show(PurchaseStatPanUI, false);
}

void upg_shop::select(int index) {
    // The index is a position in ShopGood::all(), so that table's order must match the numbers 0
    // to 13 passed by the item buttons' methods.
    const ShopGood& good = ShopGood::all()[static_cast<std::size_t>(index)];
    const auto* b = blueprint(good);
    if (!b) return;
    hud::setText(DescTxt, b->Item_Description);
    currentlySelected = b->Item_Name;
    if (good.kind == Kind::Boost) {
        hud::setInteractable(cakeBoostB, true);
        hud::setInteractable(addBoostB, true);
    } else {
        hud::setInteractable(purchaseB, true);
    }
}

void upg_shop::showBoostButtons(bool shown, bool interactable) {
    hud::show(cakeBoostGO, shown);
    hud::show(addBoostGO, shown);
    hud::setInteractable(cakeBoostB, interactable);
    hud::setInteractable(addBoostB, interactable);
}

// ---- buying ----

std::optional<std::string_view> upg_shop::refusal(const ShopGood& good) const {
    // Counted items are decided by their steps alone and return before the flag is read; the other
    // kinds need a flag that is not null.
    if (good.stepsLeft()) {
        if (*good.stepsLeft() == 0) return maxUpgradesText;
        return std::nullopt;
    }
    if (*good.flag) return alreadyPurchased;
    if (good.prerequisite && !*good.prerequisite) return prevUPG;
    return std::nullopt;
}

void upg_shop::purchaseButtonClicked() {
    const ShopGood* good = selectedGood();
    if (!good) return;
    if (const auto why = refusal(*good)) return showError(*why);
    // Boosts branch off before the price lookup, since priceOf gives none for them.
    if (good->kind == Kind::Boost) return askForBoostVideo(*good);
    if (const auto price = priceOf(*good)) askConfirmation(*good, *price);
}

void upg_shop::askConfirmation(const ShopGood& good, int price) {
    hud::setText(costText, std::string(good.confirmation) + std::to_string(price));
    hud::show(ConfirmationUI, true);
    // Just the name is kept, not the price shown: buy works the price out again when the player
    // agrees.
    confirmedItem_ = blueprint(good)->Item_Name;
}

void upg_shop::yesButton() {
    const ShopGood* good = goodNamed(confirmedItem_);
    // Cleared after the lookup and before buying, so a second press looks up an empty name and
    // buys nothing.
    confirmedItem_.clear();
    const bool bought = good && buy(*good);
    if (bought && !ps::isGuest) cloudSave();
    Ssystem::saveLocally();
}

bool upg_shop::buy(const ShopGood& good) {
    if (const auto why = refusal(good)) {
        showError(*why);
        return false;
    }
    const auto price = priceOf(good);
    if (!price) return false;
    // A balance equal to the price is enough and leaves 0 cakes.
    if (ps::Cupcakes < *price) {
        showError(insuficentCurrency);
        return false;
    }
    // Read before apply raises the counters, because both apply and celebrate expect the steps
    // left before this purchase.
    const auto left = good.stepsLeft();
    ps::Cupcakes -= *price;
    apply(good, left.value_or(0));
    successfulPurchase();
    celebrate(good, left);
    return true;
}

void upg_shop::apply(const ShopGood& good, int stepsLeft) {
    switch (good.kind) {
        case Kind::Spray: ps::allowedSprayersToBuild += 1; break;
        case Kind::Tap:
            ps::tapUpgs += 1;
            // With 2 steps left this is the first tap upgrade and sets the first damage value;
            // otherwise the second value is set.
            ps::pressDamage = stepsLeft == 2 ? ps::pressDamageUpg1 : ps::pressDamageUpg2;
            break;
        case Kind::Flag:
        case Kind::Boost: *good.flag = true; break;
    }
}

// The achievement of a bought item: the counted items bring theirs with the last step.
void upg_shop::celebrate(const ShopGood& good, std::optional<int> stepsLeft) {
    // A negative number means no achievement. A counted item passes with 1 step left before the
    // purchase, the one that completes it; an item without steps passes at once.
    if (good.achievement < 0 || (stepsLeft && *stepsLeft != 1)) return;
    AchWoohoo(good.achievement);
    if (good.reported) unlockAchGP(good.achievement);
}

void upg_shop::buyboost() {
    const ShopGood* good = selectedGood();
    if (good && good->kind == Kind::Boost) {
        // The cost is read straight from the blueprint because priceOf has no price for boosts.
        const int cost = blueprint(*good)->cost;
        if (*good->flag) showError(alreadyPurchased);
        else if (ps::Cupcakes < cost) showError(insuficentCurrency);
        else {
            ps::Cupcakes -= cost;
            *good->flag = true;
            // The boost is recognised by the address of its flag, not by its name or position.
            if (good->flag == &ps::hascoineboost) ps::coinBoostUsed += 1;
            successfulPurchase();
        }
    }
    if (!ps::isGuest) cloudSave();
    Ssystem::saveLocally();
}

// Call it after the balance and the flag or counter have changed, since the refreshes show what
// they find there. Saving is left to the caller.
void upg_shop::successfulPurchase() {
    hud::setSprite(confPanelImg, successSprite);
    hud::setText(purchStatUIText, successText);
    hud::show(PurchaseStatPanUI, true);
    refreshShop();
    ShopRefresher();
    shopItemPriceRefresh();
    if (mu) mu->updateMoney();
}

void upg_shop::refreshShop() {
    hud::show(ConfirmationUI, false);
    hud::show(ErrorUI, false);
    // Forgetting the item makes a later yes do nothing once the confirmation has been dismissed.
    confirmedItem_.clear();
}

void upg_shop::showError(std::string_view message) {
    hud::setText(ErrorUIText, message);
    hud::show(ErrorUI, true);
}

void upg_shop::cloudSave() {
    if (Authy) Authy->InitSaveToServer();
}

// ---- boosts for a video ----

void upg_shop::askForBoostVideo(const ShopGood& good) {
    // Stored before the ad is requested, so that a callback finds the name even if it comes during
    // the call. Without a controller the player gets the same message as when no video is
    // available.
    videoBoost_ = blueprint(good)->Item_Name;
    if (CM3) CM3->_PlayRewardedAd_();
    else novidToBoost();
}

void upg_shop::novidToBoost() {
    videoBoost_.clear();
    showError(novidError);
}

void upg_shop::boostError() {
    // Drops the request, so a later giveBoost without a new one grants nothing.
    videoBoost_.clear();
    showError(boostErrorText);
}

void upg_shop::giveBoost() {
    // The lookup must come before the clear, which empties the name it uses. No cakes are charged
    // on this path.
    const ShopGood* good = goodNamed(videoBoost_);
    videoBoost_.clear();
    if (!good || good->kind != Kind::Boost) {
        Log::warning("upg_shop: a boost video finished, but no boost was asked for");
        return;
    }
    *good->flag = true;
    successfulPurchase();
    if (!ps::isGuest) cloudSave();
    Ssystem::saveLocally();
}

// ---- achievements ----

void upg_shop::AchWoohoo(int n) {
    if (!PG || n < 0 || n >= static_cast<int>(PG->Achivement.size())) return;
    achivementBluePrint& a = PG->Achivement[static_cast<std::size_t>(n)];
    hud::setText(AchNameUI, a.AchName);
    hud::setSprite(achImgLoc, a.AchSprite);
    hud::show(AchUI, true);
    // For entry 0 this mark is also read by CheckAdsWatched, which then does not announce the
    // achievement again.
    a.unlockedAch = true;
}

void upg_shop::unlockAchGP(int n) { StartCoroutine(reportUnlock(n)); }

Routine upg_shop::reportUnlock(int n) {
    co_await wait(achReportDelay);
    // PG is tested after the wait, at the moment it is used.
    if (PG) PG->UnlockAchievement(n);
}

void upg_shop::CheckAdsWatched() {
    // Recording the count first ends the difference Update looks for, giving one check per change.
    adsChecked_ = ps::AllTimeAds;
    const bool marked = ps::adsAchUnlocked || (PG && !PG->Achivement.empty() && PG->Achivement[0].unlockedAch);
    // The count can still equal the target when the shop is opened again; the mark keeps the
    // pop-up and the report from repeating.
    if (ps::AllTimeAds == PlayGames::AdCountforAch && !marked) {
        AchWoohoo(adsAchievement);
        ps::adsAchUnlocked = true;
        unlockAchGP(adsAchievement);
        Ssystem::saveLocally();
    }
    if (PG) PG->updateAdprog();
    Log::info("All time ads are " + std::to_string(ps::AllTimeAds));
}

}  // namespace tw
