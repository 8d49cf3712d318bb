// The upgrade and boost shop: prices and tiers, the checks before a purchase
// and their order, the confirmation tied to its item, boosts for cakes and
// for a video, achievements shown and reported, and the saves after each
// purchase attempt (cloud saves for account holders only).
#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "menus/upg_shop.h"
#include "platform/fields/Methods.h"
#include "platform/system/Application.h"
#include "services/ads/AdScript.h"
#include "services/ads/BuiltInAdProvider.h"
#include "services/gameservices/GameServicesPlatform.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tw;
using ps = player_stats;

namespace {

namespace fs = std::filesystem;

// A stand-in account controller counting the cloud saves asked of it.
class countingAccount : public accountRelay {
public:
    // Belongs to one controller, and openShop() makes a new one, so the count starts at 0 for each
    // shop.
    int cloudSaves = 0;
    void InitSaveToServer() override { ++cloudSaves; }
    void startDRestor() override {}
};

// Signed-in game services recording the achievement ids reported complete.
class recordingServices : public GameServicesPlatform {
public:
    // Ids are kept in the order of the calls, repeats included, so ElementsAre also catches a
    // wrong order or a double report.
    std::vector<std::string> reported;
    void initialize(const GameServicesConfiguration&) override {}
    void setDebugLog(bool) override {}
    GameServicesPlatform& activate() override { return *this; }
    // Calls back with success before returning, so sign-in needs no frames to pass.
    void authenticate(SignInInteractivity, std::function<void(SignInStatus)> done) override {
        done(SignInStatus::Success);
    }
    void authenticateLocalUser(std::function<void(bool)> done) override { done(true); }
    bool isSignedIn() const override { return true; }
    // The progress value is dropped and the callback is never called, so nothing in these tests
    // may wait for a report to be confirmed.
    void reportProgress(const std::string& id, double, std::function<void(bool)>) override { reported.push_back(id); }
    void showAchievementsUI() override {}
};

// Base costs, not always the price shown: the spray item starts at twice its cost, 4, and the tap
// item at its plain cost, 3.
constexpr int sprayCost = 2, tapCost = 3, upgradeCost = 5, boostCost = 2;

class ShopTest : public GameFixture {
protected:
    ShopTest() : GameFixture("shop", 3) {}

    void fillAssets(const fs::path& assets) override {
        fs::copy(TW_TEST_DATA "/level", assets, fs::copy_options::recursive);
    }

    void SetUp() override {
        GameFixture::SetUp();
        Application::setPersistentDataPath(root / "data");
        // The raw pointer is taken before the move, because install() receives the ownership. It
        // is used afterwards only to look at the recorded reports. The services are in place
        // before the scene is loaded.
        auto platform = std::make_unique<recordingServices>();
        services = platform.get();
        GameServicesPlatform::install(std::move(platform));
        scenes->load("main_1");
    }

    // The shop with every widget, 13 achievement entries, a counting account
    // controller and the boost ad controller answering as `ads` says.
    upg_shop& openShop(const std::string& ads = "finished") {
        std::string error;
        AdProvider::install(std::make_unique<BuiltInAdProvider>(*AdScript::parse(ads, error)));
        engine.beginBatch();  // created together, as a scene's objects are
        auto& shop = make<upg_shop>("Shop");
        // The position in each list decides which item an operation acts on: E0 is the first life
        // upgrade, E6 the spray item, E7 the tap upgrade and B1 the coin boost. Reordering or
        // shortening the lists breaks the tests that use these names.
        shop.enhancementGoods = items("E", 8);
        shop.TurretGoods = items("T", 3);
        shop.boostGoods = items("B", 3);
        shop.enhancementGoods[6].cost = sprayCost;
        shop.enhancementGoods[7].cost = tapCost;
        for (auto& b : shop.boostGoods) b.cost = boostCost;
        shop.DescTxt = &make<Text>("Desc");
        shop.purchaseB = &make<Button>("Purchase");
        // The button component and its object are separate fields of the shop, so both must point
        // at the same object. object() finds it by name, which is why the button has to be created
        // first.
        shop.purchaseBGO = &object("Purchase");
        shop.PurchaseStatPanUI = &panel("Result");
        shop.purchStatUIText = &make<Text>("ResultText");
        shop.confPanelImg = &make<Image>("ResultImage");
        shop.successSprite = "icon_tick";
        shop.enhanceD = "enhancements", shop.turD = "towers", shop.boostD = "boosts";
        shop.cakeBoostB = &make<Button>("CakeBoost");
        shop.addBoostB = &make<Button>("VideoBoost");
        shop.cakeBoostGO = &object("CakeBoost");
        shop.addBoostGO = &object("VideoBoost");
        shop.ConfirmationUI = &panel("Confirm");
        shop.costText = &make<Text>("ConfirmText");
        shop.ErrorUI = &panel("Error");
        shop.ErrorUIText = &make<Text>("ErrorText");
        shop.AchUI = &panel("Ach");
        shop.AchNameUI = &make<Text>("AchName");
        shop.achImgLoc = &make<Image>("AchImage");
        // The same controller is kept in the fixture, so that a test can read the cloud saves the
        // shop asked for.
        shop.Authy = account = &make<countingAccount>("Account");
        shop.PG = &achievements();
        auto& boostAds = make<cinemaMaster3>("BoostAds");
        // The two are linked both ways: the shop asks this controller for a video, and the
        // controller hands the outcome back to the shop. Without either link a boost video could
        // not lead to a boost.
        boostAds.ushop = &shop;
        shop.CM3 = &boostAds;
        engine.endBatch();
        // The first frame runs only after all the fields are filled and the batch has ended, so
        // the shop starts with its widgets in place.
        frames(1);
        return shop;
    }

    // Each item gets three objects named after it, such as "E0", "E0Price" and "E0SoldOut", and
    // the tests look them up by these names. The sold-out object is not hidden here; the tests
    // expect the shop to do that for an item that can still be bought.
    static std::vector<shop_item_blueprint> items(const std::string& prefix, int count) {
        std::vector<shop_item_blueprint> list;
        for (int i = 0; i < count; ++i) {
            const std::string name = prefix + std::to_string(i);
            shop_item_blueprint b;
            b.Item_Name = name;
            b.Item_Description = name + " does things";
            b.cost = upgradeCost;
            b.itemButton = GameObject::Create(name)->AddComponent<Button>();
            b.priceText = GameObject::Create(name + "Price")->AddComponent<Text>();
            b.soldOutText = GameObject::Create(name + "SoldOut");
            list.push_back(b);
        }
        return list;
    }

    // The index appears in the name, the id and the picture of each entry, so a test can tell from
    // any of them which entry the shop picked: entry 11 gives "Achievement 11", "ach_11" and
    // "ach_picture_11".
    PlayGames& achievements() {
        auto& pg = make<PlayGames>("Achievements");
        for (int i = 0; i <= 12; ++i) {
            achivementBluePrint a;
            a.AchName = "Achievement " + std::to_string(i);
            a.AchID = "ach_" + std::to_string(i);
            a.AchSprite = "ach_picture_" + std::to_string(i);
            pg.Achivement.push_back(a);
        }
        return pg;
    }

    template <class T>
    T& make(const std::string& name) {
        return *GameObject::Create(name)->AddComponent<T>();
    }
    // Unlike the objects from make(), a panel starts inactive, so a test that finds it shown knows
    // that the shop opened it.
    GameObject& panel(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return *o;
    }

    // Looked up by name on each call instead of being cached, because several tests load the scene
    // again and build a new shop within one run.
    upg_shop& shop() { return *object("Shop").GetComponent<upg_shop>(); }
    // Calls a shop operation by the name the scene's buttons use.
    void call(const std::string& operation) {
        const Methods methods = Methods::of<upg_shop>();  // kept: find() points into it
        const MethodInfo* method = methods.find(operation);
        // An ASSERT in a helper leaves only the helper: with an unknown name the call through a
        // null pointer is skipped and the test is marked as failed, but its remaining lines still
        // run.
        ASSERT_NE(method, nullptr) << operation;
        // The method is called directly, without asking whether its button is interactable, so
        // tests can also reach operations whose button is disabled.
        method->call(shop(), MethodArg{});
    }
    // Select, press purchase, then yes in the confirmation.
    void buy(const std::string& selection) {
        // Nothing is checked between the steps. When the purchase button refuses, the yes that
        // follows finds no open confirmation and does nothing, so a refused item can be passed
        // here too.
        call(selection);
        call("purchaseButtonClicked");
        call("yesButton");
    }
    void frames(int count) { engine.runFrames(count, frame); }
    bool shown(const std::string& name) { return object(name).activeSelf(); }
    bool interactable(const std::string& name) { return object(name).GetComponent<Button>()->interactable; }
    // Counts writes to the primary save file from the start of the fixture, so tests take the
    // number before an action and compare the difference.
    int localSaves() { return files.writes[*Ssystem::path(Ssystem::primary)]; }
    // Shows the error panel's text and closes it, as its OK button does.
    std::string error() {
        // The text is read before refreshShop closes the panel, and a hidden panel gives an empty
        // string. The refresh also drops an open confirmation, so a test that wants to see that
        // panel must look before calling this.
        const std::string message = shown("Error") ? text("ErrorText") : "";
        call("refreshShop");
        return message;
    }

    recordingServices* services = nullptr;
    countingAccount* account = nullptr;
};

}  // namespace

TEST_F(ShopTest, StartsWithPanelsHiddenAndTabsSwitchWhatCanBePressed) {
    upg_shop& s = openShop();
    for (const char* p : {"Confirm", "Error", "Result", "CakeBoost", "VideoBoost"}) EXPECT_FALSE(shown(p)) << p;
    EXPECT_FALSE(shown("Purchase"));  // setPurchaseBToAct is off
    EXPECT_EQ(text("E6Price"), std::to_string(2 * sprayCost));
    EXPECT_EQ(text("E7Price"), std::to_string(tapCost));
    EXPECT_EQ(text("T1Price"), std::to_string(upgradeCost));
    EXPECT_EQ(text("B0Price"), "") << "boost prices are not written by the shop";

    call("boostsSelected");
    EXPECT_EQ(text("Desc"), "boosts");
    EXPECT_TRUE(shown("CakeBoost") && shown("VideoBoost"));
    EXPECT_FALSE(interactable("CakeBoost") || interactable("VideoBoost"));
    call("coinboost");
    EXPECT_EQ(text("Desc"), "B1 does things");
    EXPECT_EQ(s.currentlySelected, "B1");
    EXPECT_TRUE(interactable("CakeBoost") && interactable("VideoBoost"));

    call("TurretsSelected");
    EXPECT_EQ(text("Desc"), "towers");
    // Changing the tab clears the selection, which is why the purchase button below is shown but
    // cannot be pressed until an item is chosen.
    EXPECT_TRUE(s.currentlySelected.empty());
    EXPECT_FALSE(shown("CakeBoost"));
    EXPECT_TRUE(shown("Purchase"));
    EXPECT_FALSE(interactable("Purchase"));
    call("purchaseButtonClicked");  // nothing selected: nothing happens
    EXPECT_FALSE(shown("Confirm") || shown("Error"));
    call("unlockbugSpray");
    EXPECT_TRUE(interactable("Purchase"));
    call("purchaseButtonClicked");
    EXPECT_TRUE(shown("Confirm"));
    EXPECT_EQ(text("ConfirmText"), "You want to purchase Ant repellent 1 for: 5");
}

TEST_F(ShopTest, ABalanceEqualToThePriceBuysAndOneCakeLessIsRefused) {
    struct Case {
        int cakes;
        bool buys;
    };
    // With a price of 5, the cases are 5 cakes, which leave 0, and 4 cakes, which stay 4. The
    // player's values are static and outlive the scene, so each case resets them as well as
    // loading the scene again.
    for (const Case c : {Case{upgradeCost, true}, Case{upgradeCost - 1, false}}) {
        SCOPED_TRACE(c.cakes);
        scenes->load("main_1");
        ps::resetToDefaults();
        ps::Cupcakes = c.cakes;
        openShop();
        // Taken after the shop is open, so that only the saves of the purchase attempt are
        // counted.
        const int saves = localSaves();
        buy("life_upg_1");
        EXPECT_EQ(ps::life_upg_1, c.buys);
        EXPECT_EQ(ps::Cupcakes, c.buys ? 0 : c.cakes);
        EXPECT_EQ(shown("Result"), c.buys);
        EXPECT_EQ(text("ResultText"), c.buys ? std::string(upg_shop::successText) : std::string());
        EXPECT_EQ(error(), c.buys ? "" : shop().insuficentCurrency);
        EXPECT_EQ(localSaves(), saves + 1) << "a refusal is saved locally too";
        EXPECT_EQ(interactable("E0"), !c.buys);
        EXPECT_EQ(shown("E0SoldOut"), c.buys);
    }
}

TEST_F(ShopTest, ThePurchaseButtonTestsOwnershipBeforeThePrerequisite) {
    struct Case {
        const char* selection;
        bool* owned;
        bool* before;
        const char* expected;  // the error, or "" for the confirmation
    };
    const std::string prev = "Must get the previous upgrade before this one";
    const std::string already = "This upgrade has already been purchased!";
    // A null pointer leaves that flag at its default. Owning the item wins over a missing
    // prerequisite, and spray level 3 needs spraylv2: having unlockedspray alone is still refused.
    // The balance plays no part at this step: the default 2 cakes do not cover a price of 5, yet
    // the confirmation opens.
    for (const Case c : {
             Case{"life_upg_2_button", nullptr, nullptr, prev.c_str()},
             Case{"life_upg_2_button", &ps::life_upg_2, nullptr, already.c_str()},  // owned without the first
             Case{"life_upg_2_button", &ps::life_upg_2, &ps::life_upg_1, already.c_str()},
             Case{"coin_upg_2_button", nullptr, &ps::coin_upg_1, ""},
             Case{"unlockbugSpray_3", nullptr, &ps::unlockedspray, prev.c_str()},
             Case{"unlockbugSpray_3", nullptr, &ps::spraylv2, ""},
             Case{"FFW_button", &ps::hasFastFw, nullptr, already.c_str()},
         }) {
        SCOPED_TRACE(std::string(c.selection) + " " + c.expected);
        scenes->load("main_1");
        ps::resetToDefaults();
        if (c.owned) *c.owned = true;
        if (c.before) *c.before = true;
        openShop();
        call(c.selection);
        call("purchaseButtonClicked");
        // Has to come before error(), whose refresh would close the confirmation.
        EXPECT_EQ(shown("Confirm"), std::string(c.expected).empty());
        EXPECT_EQ(error(), c.expected);
    }
}

TEST_F(ShopTest, TheSprayItemCostsTwoToFiveTimesItsCostAndBringsAchievement11OnTheFourth) {
    ps::Cupcakes = 100;
    openShop();
    // The item's own cost is 2, so the four purchases cost 4, 6, 8 and 10, together 28 of the 100
    // cakes. The multiplier is also the number of sprayers allowed afterwards, as the player
    // starts with one.
    for (int multiple = 2; multiple <= 5; ++multiple) {
        SCOPED_TRACE(multiple);
        const int price = multiple * sprayCost;
        EXPECT_EQ(text("E6Price"), std::to_string(price));
        call("addSprayTowers");
        call("purchaseButtonClicked");
        EXPECT_EQ(text("ConfirmText"), "You want to add an additional ant spray use for: " + std::to_string(price));
        const int before = ps::Cupcakes;
        call("yesButton");
        EXPECT_EQ(ps::Cupcakes, before - price);
        EXPECT_EQ(ps::allowedSprayersToBuild, multiple);
        EXPECT_EQ(shown("Ach"), multiple == 5);
    }
    EXPECT_EQ(text("AchName"), "Achievement 11");
    EXPECT_EQ(object("AchImage").GetComponent<Image>()->sprite, "ach_picture_11");
    EXPECT_TRUE(shop().PG->Achivement[11].unlockedAch);
    // Stops two frames short of the delay and then runs four more, so the check brackets the
    // moment of the report without depending on how the division rounds.
    frames(static_cast<int>(upg_shop::achReportDelay / frame) - 2);
    EXPECT_TRUE(services->reported.empty()) << "reported only after 0.6 s";
    frames(4);
    EXPECT_THAT(services->reported, ::testing::ElementsAre("ach_11"));

    EXPECT_FALSE(interactable("E6"));
    EXPECT_TRUE(shown("E6SoldOut"));
    EXPECT_EQ(text("E6Price"), "0");
    // The item's button is disabled by now, but call() goes past it, so this shows that the shop
    // itself refuses a fifth purchase.
    call("addSprayTowers");
    call("purchaseButtonClicked");
    EXPECT_FALSE(shown("Confirm"));
    EXPECT_EQ(error(), upg_shop::maxUpgradesText);
}

TEST_F(ShopTest, TapUpgradesCostOnceThenTwiceAndSetTheTapDamage) {
    // Nine cakes are exactly enough: 3 for the first upgrade and 6 for the second.
    ps::Cupcakes = 3 * tapCost;
    openShop();
    buy("upgTaps");
    EXPECT_EQ(ps::Cupcakes, 2 * tapCost);
    EXPECT_EQ(ps::pressDamage, ps::pressDamageUpg1);
    EXPECT_FALSE(shown("Ach"));
    EXPECT_EQ(text("E7Price"), std::to_string(2 * tapCost));
    buy("upgTaps");
    EXPECT_EQ(ps::Cupcakes, 0);
    EXPECT_EQ(ps::tapUpgs, 2);
    EXPECT_EQ(ps::pressDamage, ps::pressDamageUpg2);
    EXPECT_EQ(text("AchName"), "Achievement 12");
    frames(40);
    EXPECT_THAT(services->reported, ::testing::ElementsAre("ach_12"));
    EXPECT_FALSE(interactable("E7"));
    EXPECT_EQ(text("E7Price"), "0");
}

TEST_F(ShopTest, EachUpgradeShowsItsAchievementAndOnlySprayLevel3IsNotReported) {
    ps::Cupcakes = 100;
    // Meets the prerequisite of spray level 3, which is bought below without level 2 being bought
    // first.
    ps::spraylv2 = true;
    openShop();
    // The order matters: the first life and coin upgrades come before the second ones, which would
    // otherwise be refused.
    const std::vector<std::pair<const char*, int>> items = {
        {"life_upg_1", 5}, {"life_upg_2_button", 6}, {"coin_upg_1_button", 7}, {"coin_upg_2_button", 8},
        {"slowMo_button", 9}, {"FFW_button", 10}, {"unlockbugSpray_3", 11}};
    for (const auto& [selection, achievement] : items) {
        buy(selection);
        EXPECT_EQ(text("AchName"), "Achievement " + std::to_string(achievement)) << selection;
    }
    buy("unlockbugSpray");  // no achievement
    EXPECT_EQ(text("AchName"), "Achievement 11");
    frames(40);
    // Entry 11 was shown above but is missing here, and ElementsAre allows no extra ids, so a
    // report of it would fail.
    EXPECT_THAT(services->reported, ::testing::ElementsAre("ach_5", "ach_6", "ach_7", "ach_8", "ach_9", "ach_10"));
}

TEST_F(ShopTest, OnlyACoinBoostPaidWithCakesCountsAsCoinBoostUsed) {
    struct Case {
        const char* way;
        int cakesAfter;
        int used;
    };
    // With a boost selected, buyboost takes 2 of the 10 cakes and counts the use, while the
    // purchase button plays the video, which costs nothing and is not counted.
    for (const Case c : {Case{"buyboost", 10 - boostCost, 1}, Case{"purchaseButtonClicked", 10, 0}}) {
        SCOPED_TRACE(c.way);
        scenes->load("main_1");
        ps::resetToDefaults();
        ps::Cupcakes = 10;
        openShop();
        call("boostsSelected");
        call("coinboost");
        call(c.way);
        frames(3);  // the video ends
        EXPECT_TRUE(ps::hascoineboost);
        EXPECT_EQ(ps::Cupcakes, c.cakesAfter);
        EXPECT_EQ(ps::coinBoostUsed, c.used);
        EXPECT_EQ(text("ResultText"), upg_shop::successText);
        EXPECT_FALSE(interactable("B1"));
        EXPECT_TRUE(shown("B1SoldOut"));
    }
}

TEST_F(ShopTest, ABoostVideoNotWatchedToItsEndOrNotThereGrantsNothing) {
    struct Case {
        const char* ads;
        std::string message;
    };
    for (const Case& c : {Case{"skipped", "Oops! something wrong happened durring boosting! please try again"},
                          Case{"failed", "Oops! something wrong happened durring boosting! please try again"},
                          Case{"unavailable", "Oh, it looks like there are currently no videos available! Please try "
                                              "again later or exchange some cakes for the boost!"}}) {
        SCOPED_TRACE(c.ads);
        scenes->load("main_1");
        ps::resetToDefaults();
        openShop(c.ads);
        call("lifeboost");
        call("purchaseButtonClicked");
        frames(3);
        EXPECT_FALSE(ps::haslifeboost);
        // 2 is the balance that resetToDefaults() gives, so a failed video must leave the cakes
        // alone.
        EXPECT_EQ(ps::Cupcakes, 2);
        EXPECT_FALSE(shown("Result"));
        EXPECT_EQ(error(), c.message);
        call("giveBoost");  // a late finish after the failure grants nothing either
        EXPECT_FALSE(ps::haslifeboost);
    }
}

TEST_F(ShopTest, AGuestIsSavedLocallyOnlyAndAnAccountHolderAlsoToTheCloud) {
    struct Case {
        bool guest;
        int cloudSaves;
    };
    // Three of the four attempts below succeed: slow motion, the drop boost for cakes and the life
    // boost for a video. Each asks for a cloud save from an account holder, while the refused one
    // adds only a local save, which makes 4 local and 3 cloud saves.
    for (const Case c : {Case{true, 0}, Case{false, 3}}) {
        SCOPED_TRACE(c.guest);
        scenes->load("main_1");
        ps::resetToDefaults();
        ps::isGuest = c.guest;
        ps::Cupcakes = 20;
        openShop();
        const int saves = localSaves();
        buy("slowMo_button");
        buy("slowMo_button");  // refused: owned; local save only
        call("dropboost");
        call("buyboost");
        call("lifeboost");
        call("purchaseButtonClicked");
        frames(3);
        EXPECT_TRUE(ps::hasSlowmo && ps::hasdropboost && ps::haslifeboost);
        EXPECT_EQ(account->cloudSaves, c.cloudSaves);
        EXPECT_EQ(localSaves(), saves + 4);
    }
}

TEST_F(ShopTest, AnOwnedBoostIsRefusedForCakesAndForAVideo) {
    ps::Cupcakes = 10;
    ps::hascoineboost = true;
    // Starts above zero so that a refused boost that was counted anyway would show as 25.
    ps::coinBoostUsed = 24;
    openShop();
    call("coinboost");
    call("buyboost");
    EXPECT_EQ(error(), "This upgrade has already been purchased!");
    // The boost is still selected: refreshShop, called inside error(), closes the message but
    // keeps the selection.
    call("purchaseButtonClicked");
    frames(3);
    EXPECT_EQ(error(), "This upgrade has already been purchased!");
    EXPECT_FALSE(shown("Result"));
    EXPECT_EQ(ps::Cupcakes, 10);
    EXPECT_EQ(ps::coinBoostUsed, 24);
}

TEST_F(ShopTest, TheYesButtonBuysTheConfirmedItemOnceAndChecksItAgain) {
    ps::Cupcakes = 30;
    openShop();
    call("life_upg_1");
    call("purchaseButtonClicked");
    call("coin_upg_2_button");  // selected behind the open confirmation: not what was confirmed
    call("yesButton");
    EXPECT_TRUE(ps::life_upg_1);
    EXPECT_FALSE(ps::coin_upg_2);
    EXPECT_EQ(ps::Cupcakes, 30 - upgradeCost);

    call("yesButton");  // the confirmation is spent: nothing is bought twice
    EXPECT_EQ(ps::Cupcakes, 30 - upgradeCost);

    // The spray item can be bought several times, so no ownership check would stop the second yes.
    // Only the spent confirmation keeps the number at 2 instead of 3.
    call("addSprayTowers");
    call("purchaseButtonClicked");
    call("yesButton");
    call("yesButton");
    EXPECT_EQ(ps::allowedSprayersToBuild, 2);

    call("coin_upg_1_button");
    call("purchaseButtonClicked");
    // Set after the confirmation opened, so the refusal can only come from the check being made
    // again on yes.
    ps::coin_upg_1 = true;  // bought another way while the confirmation was open
    call("yesButton");
    EXPECT_EQ(error(), "This upgrade has already been purchased!");
    // 30 less 5 for the life upgrade and 4 for the spray item leaves 21; the refused coin upgrade
    // took nothing.
    EXPECT_EQ(ps::Cupcakes, 30 - upgradeCost - 2 * sprayCost);

    call("life_upg_2_button");
    call("purchaseButtonClicked");
    ps::life_upg_1 = false;  // the prerequisite went (a reset) while the confirmation was open
    call("yesButton");
    EXPECT_EQ(error(), "Must get the previous upgrade before this one");
    EXPECT_FALSE(ps::life_upg_2);

    call("FFW_button");
    call("purchaseButtonClicked");
    call("refreshShop");  // the confirmation's no button
    call("yesButton");
    EXPECT_FALSE(ps::hasFastFw);
}

TEST_F(ShopTest, AFinishedBoostVideoGrantsTheBoostItWasRequestedFor) {
    openShop();
    call("boostsSelected");
    call("lifeboost");
    call("purchaseButtonClicked");
    call("dropboost");  // chosen while the video plays
    frames(3);
    EXPECT_TRUE(ps::haslifeboost);
    EXPECT_FALSE(ps::hasdropboost);
    EXPECT_EQ(ps::Cupcakes, 2);
}

TEST_F(ShopTest, TheAdsAchievementNeedsTheAllTimeCountToEqual1000WhenChecked) {
    struct Case {
        int ads;
        bool unlocks;
    };
    // 1001 shows that the test is for equality, not for at least 1000. The case that unlocks comes
    // last, because the checks after the loop go on with its shop and its report.
    for (const Case c : {Case{999, false}, Case{1001, false}, Case{1000, true}}) {
        SCOPED_TRACE(c.ads);
        scenes->load("main_1");
        ps::resetToDefaults();
        // The services are installed once for the whole test and outlive the scene, so reports
        // from an earlier case have to be cleared.
        services->reported.clear();
        openShop();
        const int saves = localSaves();
        ps::AllTimeAds = c.ads;
        frames(1);  // a cake ad's result changed the count: the shop checks
        EXPECT_EQ(ps::adsAchUnlocked, c.unlocks);
        EXPECT_EQ(shown("Ach"), c.unlocks);
        // The standing follows the count even when nothing is unlocked.
        EXPECT_EQ(shop().PG->Achivement[0].currentStanding, c.ads);
        EXPECT_EQ(localSaves(), saves + (c.unlocks ? 1 : 0));
        EXPECT_TRUE(Log::contains("All time ads are " + std::to_string(c.ads)));
        frames(40);
        EXPECT_EQ(services->reported.size(), c.unlocks ? 1u : 0u);
    }
    // Hidden by hand, so that a second unlock would be seen to open it again.
    object("Ach").SetActive(false);
    call("shopShown");  // opening the shop checks again at 1000: unlocked once only
    frames(40);
    EXPECT_FALSE(shown("Ach"));
    EXPECT_THAT(services->reported, ::testing::ElementsAre("ach_0"));
}
