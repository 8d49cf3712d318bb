#pragma once
// The upgrade and boost shop of the main menu: three tabs of items bought
// with cakes (permanent upgrades, the bug-spray tower and its upgrades, and
// one-level boosts, which can also be had for a video), a confirmation before
// each upgrade purchase, error and result panels, the achievement pop-up of
// the items that bring one (reported to the game services 0.6 s later), a
// local save after every purchase attempt and a cloud save after the
// purchases of account holders.
//
// Sound behaviour kept on top of the shop's own rules:
//   - a boost already owned is refused ("already purchased") whether it is
//     paid with cakes or asked for with a video;
//   - the confirmation belongs to the item it asked about: the yes button
//     buys that item (not whatever is selected by then), checks ownership and
//     the prerequisite again, and answers once (the confirmation is spent);
//   - a finished boost video grants the boost it was requested for;
//   - unlocking the ads achievement is followed by a local save.
//
// Scene wiring: the tab buttons call the three tab operations, each item
// button its selection operation, the purchase button purchaseButtonClicked,
// the boost tab's video button (addBoostB) purchaseButtonClicked too and its
// cakes button (cakeBoostB) buyboost, the confirmation's yes button yesButton
// and its no button refreshShop; whatever opens the shop panel calls
// shopShown. The boost ad controller (CM3) calls back giveBoost, boostError
// and novidToBoost.

#include "menus/ShopGood.h"
#include "menus/shop_item_blueprint.h"
#include "level/money_updater.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/accountRelay.h"
#include "services/ads/boostRelay.h"
#include "services/ads/cinemaMaster3.h"
#include "services/gameservices/PlayGames.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class upg_shop : public boostRelay {
public:
    static constexpr std::string_view maxUpgradesText = "Maximum amount of upgrades reached!";
    static constexpr std::string_view successText = "Congratulations, your purchase was successful!";
    static constexpr float achReportDelay = 0.6f;  // s of scaled time before an unlock is reported
    static constexpr int adsAchievement = 0;

    std::vector<shop_item_blueprint> enhancementGoods;
    std::vector<shop_item_blueprint> TurretGoods;
    std::vector<shop_item_blueprint> boostGoods;

    std::string currentlySelected;  // the selected item's Item_Name; empty: none
    Ref<Text> DescTxt;
    Ref<Button> purchaseB;
    Ref<GameObject> purchaseBGO;
    Ref<GameObject> PurchaseStatPanUI;
    Ref<Text> purchStatUIText;
    Ref<Image> confPanelImg;
    Sprite successSprite;
    std::string enhanceD, turD, boostD;
    Ref<GameObject> cakeBoostGO, addBoostGO;
    Ref<Button> cakeBoostB, addBoostB;
    bool setPurchaseBToAct = false;
    Ref<GameObject> ConfirmationUI;
    Ref<Text> costText;
    Ref<GameObject> ErrorUI;
    Ref<Text> ErrorUIText;
    Ref<GameObject> AchUI;
    Ref<Image> achImgLoc;
    Ref<Text> AchNameUI;
    Ref<accountRelay> Authy;
    Ref<PlayGames> PG;
    Ref<money_updater> mu;
    Ref<cinemaMaster3> CM3;

    std::string insuficentCurrency = "Insufficent currency to complete the purchace";
    std::string prevUPG = "Must get the previous upgrade before this one";
    std::string alreadyPurchased = "This upgrade has already been purchased!";
    std::string boostErrorText = "Oops! something wrong happened durring boosting! please try again";
    std::string novidError =
        "Oh, it looks like there are currently no videos available! Please try again later or exchange some cakes "
        "for the boost!";

    template <class V>
    void fields(V& v) {
        v("enhancementGoods", enhancementGoods);
        v("TurretGoods", TurretGoods);
        v("boostGoods", boostGoods);
        v("DescTxt", DescTxt);
        v("purchaseB", purchaseB);
        v("purchaseBGO", purchaseBGO);
        v("PurchaseStatPanUI", PurchaseStatPanUI);
        v("purchStatUIText", purchStatUIText);
        v("confPanelImg", confPanelImg);
        v("successSprite", successSprite);
        v("enhanceD", enhanceD);
        v("turD", turD);
        v("boostD", boostD);
        v("cakeBoostGO", cakeBoostGO);
        v("addBoostGO", addBoostGO);
        v("cakeBoostB", cakeBoostB);
        v("addBoostB", addBoostB);
        v("setPurchaseBToAct", setPurchaseBToAct);
        v("ConfirmationUI", ConfirmationUI);
        v("costText", costText);
        v("ErrorUI", ErrorUI);
        v("ErrorUIText", ErrorUIText);
        v("AchUI", AchUI);
        v("achImgLoc", achImgLoc);
        v("AchNameUI", AchNameUI);
        v("Authy", Authy);
        v("PG", PG);
        v("mu", mu);
        v("CM3", CM3);
        v("insuficentCurrency", insuficentCurrency);
        v("prevUPG", prevUPG);
        v("alreadyPurchased", alreadyPurchased);
        v("boostErrorText", boostErrorText);
        v("novidError", novidError);
    }
    template <class M>
    static void methods(M& m) {
        m("enhancementsSelected", &upg_shop::enhancementsSelected);
        m("TurretsSelected", &upg_shop::TurretsSelected);
        m("boostsSelected", &upg_shop::boostsSelected);
        m("life_upg_1", &upg_shop::life_upg_1);
        m("life_upg_2_button", &upg_shop::life_upg_2_button);
        m("coin_upg_1_button", &upg_shop::coin_upg_1_button);
        m("coin_upg_2_button", &upg_shop::coin_upg_2_button);
        m("slowMo_button", &upg_shop::slowMo_button);
        m("FFW_button", &upg_shop::FFW_button);
        m("addSprayTowers", &upg_shop::addSprayTowers);
        m("upgTaps", &upg_shop::upgTaps);
        m("unlockbugSpray", &upg_shop::unlockbugSpray);
        m("unlockbugSpray_2", &upg_shop::unlockbugSpray_2);
        m("unlockbugSpray_3", &upg_shop::unlockbugSpray_3);
        m("lifeboost", &upg_shop::lifeboost);
        m("coinboost", &upg_shop::coinboost);
        m("dropboost", &upg_shop::dropboost);
        m("purchaseButtonClicked", &upg_shop::purchaseButtonClicked);
        m("yesButton", &upg_shop::yesButton);
        m("buyboost", &upg_shop::buyboost);
        m("setPBTT", &upg_shop::setPBTT);
        m("setPBTF", &upg_shop::setPBTF);
        m("ShopRefresher", &upg_shop::ShopRefresher);
        m("shopItemPriceRefresh", &upg_shop::shopItemPriceRefresh);
        m("refreshShop", &upg_shop::refreshShop);
        m("successfulPurchase", &upg_shop::successfulPurchase);
        m("AchWoohoo", &upg_shop::AchWoohoo);
        m("unlockAchGP", &upg_shop::unlockAchGP);
        m("CheckAdsWatched", &upg_shop::CheckAdsWatched);
        m("giveBoost", &upg_shop::giveBoost);
        m("boostError", &upg_shop::boostError);
        m("novidToBoost", &upg_shop::novidToBoost);
        m("shopShown", &upg_shop::shopShown);
    }

    // Creation (and each time the object is enabled): the sold-out marks and
    // prices, both boost buttons hidden. A list shorter than its items is
    // logged; the missing items are left out.
    void Awake();
    void OnEnable();
    // First frame: the refreshes, the purchase and boost buttons off, the
    // panels hidden, the purchase button's object shown as setPurchaseBToAct says.
    void Start();
    // Checks the ads achievement on the frame after the all-time ad count
    // changed (a cake ad's result).
    void Update();
    // The shop panel was opened: the refreshes of the creation step, then
    // the ads achievement check.
    void shopShown();

    void enhancementsSelected();
    void TurretsSelected();
    void boostsSelected();

    void life_upg_1() { select(0); }
    void life_upg_2_button() { select(1); }
    void coin_upg_1_button() { select(2); }
    void coin_upg_2_button() { select(3); }
    void slowMo_button() { select(4); }
    void FFW_button() { select(5); }
    void addSprayTowers() { select(6); }
    void upgTaps() { select(7); }
    void unlockbugSpray() { select(8); }
    void unlockbugSpray_2() { select(9); }
    void unlockbugSpray_3() { select(10); }
    void lifeboost() { select(11); }
    void coinboost() { select(12); }
    void dropboost() { select(13); }

    void purchaseButtonClicked();
    void yesButton();
    void buyboost();
    void setPBTT() { setPurchaseBToAct = true; }
    void setPBTF() { setPurchaseBToAct = false; }

    void ShopRefresher();
    void shopItemPriceRefresh();
    void refreshShop();
    void successfulPurchase();
    void AchWoohoo(int n);
    void unlockAchGP(int n);
    void CheckAdsWatched();

    // boostRelay
    void novidToBoost() override;
    void giveBoost() override;
    void boostError() override;

    // The price of the next purchase of `good` (0 once a counted item is at
    // its maximum); none for a counted item out of range and for boosts
    // (their buttons show no price).
    std::optional<int> priceOf(const ShopGood& good) const;
    // The item the selection names (none when nothing or an unknown name is selected).
    const ShopGood* selectedGood() const;

private:
    shop_item_blueprint* blueprint(const ShopGood& good);
    const shop_item_blueprint* blueprint(const ShopGood& good) const;
    const ShopGood* goodNamed(std::string_view name) const;
    void checkLists() const;
    void select(int good);
    void showTab(const std::string& description, bool boosts);
    void showBoostButtons(bool shown, bool interactable);
    void showError(std::string_view message);
    // Why `good` cannot be bought now; none when it can.
    std::optional<std::string_view> refusal(const ShopGood& good) const;
    void askConfirmation(const ShopGood& good, int price);
    bool buy(const ShopGood& good);
    static void apply(const ShopGood& good, int stepsLeft);
    void celebrate(const ShopGood& good, std::optional<int> stepsLeft);
    void askForBoostVideo(const ShopGood& good);
    void cloudSave();
    Routine reportUnlock(int n);

    std::string confirmedItem_;  // the item the open confirmation asks about
    std::string videoBoost_;     // the boost a requested video is for
    int adsChecked_ = 0;         // AllTimeAds at the last ads achievement check
};

}  // namespace tw
