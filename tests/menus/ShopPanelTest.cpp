// The shop panel of the shipped main menu: its tabs and item cards reach the
// shop, a purchase goes through the confirmation to the result and the
// achievement pop-up, boosts are paid with the cakes button, and Esc closes
// the shop's pop-ups topmost first, then the shop.
#include "MenuTest.h"

#include "game/GameStatics.h"
#include "menus/upg_shop.h"
#include "services/ads/AdScript.h"
#include "services/ads/BuiltInAdProvider.h"
#include "services/ads/cinemaMaster.h"
#include "platform/input/Input.h"

#include <memory>
#include <string>

using namespace tw;
using ps = player_stats;

namespace {

const std::string window = "Canvas/ShopPanel/Window/";
const std::string upgrades = window + "enhancementGoods/Item";
const std::string boosts = window + "boostGoods/Item";

class ShopPanelTest : public MenuTest {
protected:
    void openShop() {
        tap("Canvas/Band/ShopButton");
        runFrames(1);
    }
    void escape() {
        Input::pressKey("escape");
        runFrames(2);
    }
};

}  // namespace

TEST_F(ShopPanelTest, AnUpgradeIsConfirmedBoughtAndCelebratedAndEscClosesTopmostFirst) {
    ps::Cupcakes = 10;
    writeSave();
    loadMenu();
    runFrames(2);
    EXPECT_FALSE(shown("Canvas/ShopPanel"));
    openShop();
    ASSERT_TRUE(shown("Canvas/ShopPanel"));
    EXPECT_TRUE(shown(window + "enhancementGoods"));
    EXPECT_EQ(text(upgrades + "6/PriceBox/Price"), "4");  // twice the extra spray tower's cost of 2
    EXPECT_EQ(text(window + "Cakes/Count"), "10");

    tap(upgrades + "0");
    EXPECT_EQ(text(window + "Side/Description/Text"), "Start every level with more lives, and a bigger cake to guard.");
    tap(window + "Side/Purchase");
    ASSERT_TRUE(shown(window + "Confirm"));
    EXPECT_EQ(text(window + "Confirm/Window/Message"), "You want to purchase first life upgrade for: 4");
    tap(window + "Confirm/Window/Yes");
    EXPECT_TRUE(ps::life_upg_1);
    EXPECT_EQ(ps::Cupcakes, 6);
    EXPECT_FALSE(shown(window + "Confirm"));
    EXPECT_EQ(text(window + "Result/Window/Message"), upg_shop::successText);
    EXPECT_EQ(text(window + "Achievement/Window/Name"), "Second Helping");
    EXPECT_TRUE(shown(upgrades + "0/SoldOut"));

    escape();
    EXPECT_FALSE(shown(window + "Achievement"));
    EXPECT_TRUE(shown(window + "Result"));
    escape();
    EXPECT_FALSE(shown(window + "Result"));

    tap(upgrades + "3");  // the second coin upgrade without the first
    tap(window + "Side/Purchase");
    EXPECT_EQ(text(window + "Error/Window/Message"), "Must get the previous upgrade before this one");
    escape();
    EXPECT_FALSE(shown(window + "Error"));
    EXPECT_TRUE(shown("Canvas/ShopPanel"));
    escape();
    EXPECT_FALSE(shown("Canvas/ShopPanel"));
}

TEST_F(ShopPanelTest, TheBoostsTabSellsABoostForCakes) {
    ps::Cupcakes = 5;
    writeSave();
    loadMenu();
    runFrames(2);
    openShop();
    tap(window + "Tabs/Boosts");
    EXPECT_TRUE(shown(window + "boostGoods"));
    EXPECT_FALSE(shown(window + "enhancementGoods"));
    EXPECT_FALSE(shown(window + "Side/Purchase"));
    EXPECT_TRUE(shown(window + "Side/CakeBoost"));
    EXPECT_FALSE(interactable(window + "Side/CakeBoost"));
    tap(boosts + "1");
    tap(window + "Side/CakeBoost");
    EXPECT_TRUE(ps::hascoineboost);
    EXPECT_EQ(ps::coinBoostUsed, 1);
    EXPECT_EQ(ps::Cupcakes, 3);
    EXPECT_FALSE(interactable(boosts + "1"));
}

TEST_F(ShopPanelTest, TheFreeCakeMessageClosesWithoutClosingTheShop) {
    ps::WatchedAds = ps::maxAds;
    writeSave();
    loadMenu();
    runFrames(2);
    openShop();
    tap(window + "Side/FreeCake");
    ASSERT_TRUE(shown("Canvas/AdMessage"));
    EXPECT_EQ(text("Canvas/AdMessage/Window/Message"), cinemaMaster::errorMessage_nomore);
    escape();
    EXPECT_FALSE(shown("Canvas/AdMessage"));
    EXPECT_TRUE(shown("Canvas/ShopPanel"));
}

TEST_F(ShopPanelTest, APurchaseIsKeptAcrossARestart) {
    ps::Cupcakes = 12;
    writeSave();
    loadMenu();
    runFrames(2);
    openShop();
    tap(upgrades + "6");  // the extra spray tower: 2 x 2 cakes
    tap(window + "Side/Purchase");
    tap(window + "Confirm/Window/Yes");
    ASSERT_EQ(ps::allowedSprayersToBuild, 2);
    GameStatics::resetAll();  // the program starts again from the save files
    loadMenu();
    runFrames(2);
    openShop();
    EXPECT_EQ(ps::Cupcakes, 8);
    EXPECT_EQ(ps::allowedSprayersToBuild, 2);
    EXPECT_EQ(text(upgrades + "6/PriceBox/Price"), "6");
    EXPECT_EQ(text(window + "Cakes/Count"), "8");
}

// The shop's free-cake button plays the cake ad: a finished one gives a cake,
// and the shop checks the all-time ad count, so the thousandth ad brings the
// ads achievement into the shop's pop-up.
TEST_F(ShopPanelTest, TheFreeCakeAdGivesACakeAndTheThousandthBringsTheAdsAchievement) {
    std::string error;
    AdProvider::install(std::make_unique<BuiltInAdProvider>(*AdScript::parse("finished", error)));
    ps::Cupcakes = 4;
    ps::AllTimeAds = 999;
    writeSave();
    loadMenu();
    runFrames(2);
    openShop();
    EXPECT_FALSE(shown(window + "Achievement"));
    tap(window + "Side/FreeCake");
    runFrames(5);
    EXPECT_EQ(ps::Cupcakes, 5);
    EXPECT_EQ(ps::AllTimeAds, 1000);
    EXPECT_TRUE(ps::adsAchUnlocked);
    EXPECT_TRUE(shown(window + "Achievement"));
    EXPECT_TRUE(shown("Canvas/ShopPanel"));
    runFrames(40);
    EXPECT_EQ(text(window + "Cakes/Count"), "5");
}
