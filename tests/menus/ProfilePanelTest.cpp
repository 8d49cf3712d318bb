// The shipped main menu's profile panel: the unlock table evaluated 0.05 s
// after the menu starts and whenever the panel opens, the preview with its
// description and buttons, purchases, and saving the previewed pair (refused
// while either previewed item is locked).
#include "CountingAccount.h"
#include "MenuTest.h"

#include "core/ProfileItems.h"
#include "menus/profileChecker.h"
#include "platform/ui/Image.h"

#include <functional>

using namespace tw;
using ps = player_stats;

namespace {

const std::string win = "Canvas/ProfilePanel/Window/";

// The prefix picks the folder: F_2 is found under Frames and I_3 under Pictures.
std::string thumb(const std::string& item) {
    return win + (item.starts_with("F_") ? "Frames/" : "Pictures/") + item;
}

class ProfilePanelTest : public MenuTest {
protected:
    // A returning player's menu with the state set so far; the first evaluation has run.
    void openMenu() {
        writeSave();
        loadMenu();
        // Four frames take the menu past the 0.05 s delay of the first evaluation, so the locks
        // can be read right away.
        runFrames(4);
    }
    void openPanel() { tap("Canvas/TopBar/Card"); }
    void preview(const std::string& item) { tap(thumb(item)); }
    // The lock overlay is set, whether the panel is open or not.
    bool locked(const std::string& item) { return object(thumb(item) + "/Lock").activeSelf(); }
    std::string sprite(const std::string& path) { return object(path).GetComponent<Image>()->sprite; }
    std::string description() { return text(win + "Description"); }
    profileChecker& checker() { return *object("ProfileChecker").GetComponent<profileChecker>(); }
    // Buy, save and the not-owned ribbon as shown now.
    void expectButtons(bool buy, bool save, bool notOwned) {
        // `shown` also needs the parents to be active, so these checks mean something only while
        // the panel is open.
        EXPECT_EQ(shown(win + "Buy"), buy);
        EXPECT_EQ(shown(win + "Save"), save);
        EXPECT_EQ(shown(win + "Preview/NotOwned"), notOwned);
    }
};

TEST_F(ProfilePanelTest, AFreshPlayersFirstEvaluationUnlocksTheGiftsBesidesTheDefaultItems) {
    writeSave();
    loadMenu();
    // The test steps by hand instead of using openMenu, to see the state between creation and the
    // first evaluation: nothing is unlocked after one frame, and the gifts are after three more.
    runFrames(1);
    EXPECT_FALSE(ps::unlockedImgOfCake) << "the evaluation waits 0.05 s";
    EXPECT_FALSE(object(win + "Buy").activeSelf() || object(win + "Save").activeSelf()) << "hidden at creation";
    runFrames(3);
    EXPECT_TRUE(ps::unlockedImgOfCake && ps::unlockedImgOfchristmasHat && ps::unlockedImgOfmask &&
                ps::unlockedpurplishFrameSimple);
    for (const char* item : {"I_2", "I_4", "I_9", "F_1"}) EXPECT_FALSE(locked(item)) << item;
    for (const char* item : {"I_3", "I_5", "I_6", "I_7", "I_8", "I_10", "I_11", "F_2"}) EXPECT_TRUE(locked(item)) << item;
    EXPECT_FALSE(ps::unlockedImgOfchampaign || ps::unlockedImgOfchmastree || ps::unlockedImgOfcoin ||
                 ps::unlockedImgOfcoins || ps::unlockedImgOfking || ps::unlockedImgOfmilkshake ||
                 ps::unlockedImgOficecream || ps::unlockedGoldenFrameSimple);
    EXPECT_EQ(sprite("Canvas/TopBar/Card"), "I_0");
    EXPECT_EQ(sprite("Canvas/TopBar/Card/Frame"), "F_0");
}

TEST_F(ProfilePanelTest, ProgressUpgradesAndBoostsUnlockTheirItemsAtTheirThresholds) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> unlocked, stillLocked;
    };
    // The cases sit at the limits. Progress of 20 in January leaves I_3 locked and 21 opens it; 25
    // boosts open I_7 but not F_2, while 35 open both. Upgrades do not imply one another: the
    // second life upgrade alone opens I_11 and leaves I_10 locked.
    const Case cases[] = {
        {"January at 20", [] { ps::jan_22_maxLevel = 20; }, {}, {"I_3"}},
        {"January at 21", [] { ps::jan_22_maxLevel = 21; }, {"I_3"}, {}},
        {"December at 21", [] { ps::dec_21_maxLevel = 21; }, {"I_5"}, {"I_3"}},
        {"25 coin boosts", [] { ps::coinBoostUsed = 25; }, {"I_7"}, {"F_2"}},
        {"35 coin boosts", [] { ps::coinBoostUsed = 35; }, {"I_7", "F_2"}, {}},
        {"second coin upgrade", [] { ps::coin_upg_2 = true; }, {"I_6"}, {"I_10", "I_11"}},
        {"first life upgrade", [] { ps::life_upg_1 = true; }, {"I_10"}, {"I_11", "I_6"}},
        {"second life upgrade", [] { ps::life_upg_2 = true; }, {"I_11"}, {"I_10"}},
        {"everything but the king", [] {
             // All the other conditions are met together here and I_8 still stays locked, so
             // progress, boosts and upgrades do not open it.
             ps::jan_22_maxLevel = ps::dec_21_maxLevel = 21;
             ps::coinBoostUsed = 99;
             ps::coin_upg_2 = ps::life_upg_1 = ps::life_upg_2 = true;
         }, {"I_3", "I_5", "I_6", "I_7", "I_10", "I_11", "F_2"}, {"I_8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unlock flags are static and are not cleared by an evaluation, so those of the previous
        // case would otherwise be saved and loaded into this one.
        ps::resetToDefaults();
        c.set();
        openMenu();
        for (const std::string& item : c.unlocked) EXPECT_FALSE(locked(item)) << item;
        for (const std::string& item : c.stillLocked) EXPECT_TRUE(locked(item)) << item;
    }
}

TEST_F(ProfilePanelTest, ProgressMadeAfterTheFirstEvaluationUnlocksWhenThePanelOpens) {
    ps::jan_22_maxLevel = 20;
    openMenu();
    ps::jan_22_maxLevel = 21;
    // Further frames change nothing: the timed evaluation does not run again, and the new progress
    // counts only once the panel is opened.
    runFrames(5);
    EXPECT_FALSE(ps::unlockedImgOfchampaign);
    openPanel();
    EXPECT_TRUE(ps::unlockedImgOfchampaign);
    EXPECT_FALSE(locked("I_3"));
    // With progress back at 0 the condition for I_3 no longer holds, yet the next evaluation
    // leaves its flag set.
    ps::jan_22_maxLevel = 0;  // flags are only ever set
    openPanel();
    EXPECT_TRUE(ps::unlockedImgOfchampaign);
}

TEST_F(ProfilePanelTest, ThePreviewDescribesTheItemSelectedLast) {
    openMenu();
    openPanel();
    preview("I_3");
    // The price is checked first because the expected text and the purchase tests rely on the
    // number 40.
    ASSERT_EQ(checker().img[3].purchasePrice, 40);
    EXPECT_EQ(description(), checker().img[3].howToObtain + " 40  cakes") << "a blank, 40, a blank, then \" cakes\"";
    expectButtons(true, false, true);
    EXPECT_EQ(sprite(win + "Preview"), "I_3");
    preview("I_7");
    // This item is not sold for cakes, so the text ends after the blank with no price, and Buy
    // stays hidden although the item is locked.
    EXPECT_EQ(description(), checker().img[7].howToObtain + " ");
    expectButtons(false, false, true);
    preview("I_2");
    EXPECT_EQ(description(), checker().img[2].howItWasObtained);
    expectButtons(false, true, false);
    preview("F_0");
    EXPECT_EQ(description(), "Default profile Item");
    expectButtons(false, true, false);
    EXPECT_EQ(sprite(win + "Preview/Frame"), "F_0");
    EXPECT_EQ(sprite(win + "Preview"), "I_2") << "a frame keeps the previewed picture";
}

// Previewing a locked frame puts its lock overlay back on its thumbnail; a
// locked picture leaves its thumbnail's overlay as it is.
TEST_F(ProfilePanelTest, PreviewingALockedFrameShowsItsLock) {
    openMenu();
    openPanel();
    // Both overlays are removed by hand, so one that is visible after a preview must have been put
    // back by that preview.
    for (const char* item : {"F_2", "I_3"}) object(thumb(item) + "/Lock").SetActive(false);
    preview("F_2");
    EXPECT_TRUE(locked("F_2"));
    preview("I_3");
    EXPECT_FALSE(locked("I_3"));
}

TEST_F(ProfilePanelTest, BuyingWithExactlyThePriceUnlocksAndSavesAndTooFewCakesDoNothing) {
    // One cake short of the price of 40, so the comparison is tested right at its edge, first
    // below and then exactly on it.
    ps::Cupcakes = 39;
    openMenu();
    openPanel();
    preview("I_3");
    const std::string before = description();
    tap(win + "Buy");
    EXPECT_EQ(ps::Cupcakes, 39);
    EXPECT_FALSE(ps::purchasedImgOfchampaign);
    EXPECT_EQ(description(), before) << "no message";
    expectButtons(true, false, true);

    ps::Cupcakes = 40;
    tap(win + "Buy");
    EXPECT_EQ(ps::Cupcakes, 0);
    EXPECT_TRUE(ps::purchasedImgOfchampaign && ps::unlockedImgOfchampaign);
    EXPECT_EQ(description(), checker().img[3].howItWasObtained);
    expectButtons(false, true, false);
    EXPECT_FALSE(locked("I_3"));
    // Reads the save back, since the flags in memory do not show that the purchase was written.
    const auto saved = Ssystem::LD(Ssystem::primary);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->purchasedImgOfchampaign);
    EXPECT_EQ(saved->CupCakes, 0);
}

TEST_F(ProfilePanelTest, SavingWithoutPreviewingAFrameKeepsTheFrameHeldByThePanel) {
    // Both saved values differ from 0, the value a panel holds before its previews are set, so a
    // frame that was kept can be told from one that was never loaded.
    ps::currentImgSprite = 4;
    ps::currentFrameSprite = 1;
    openMenu();
    openPanel();  // opening resets the previews to the saved pair
    preview("I_9");
    tap(win + "Save");
    EXPECT_EQ(ps::currentImgSprite, 9);
    EXPECT_EQ(ps::currentFrameSprite, 1);
    EXPECT_EQ(sprite("Canvas/TopBar/Card"), "I_9");
    EXPECT_EQ(sprite(win + "Saved/Card"), "I_9");
    ASSERT_TRUE(Ssystem::LD(Ssystem::primary));
    EXPECT_EQ(Ssystem::LD(Ssystem::primary)->currentImgSprite, 9);

    loadMenu();  // a new visit, no reset of the previews: the panel holds frame 0
    runFrames(4);
    // The panel is not opened on this visit, so nothing copies the saved pair into its previews.
    // Only the picture is set here, and saving writes the pair 2 and 0 over the saved frame 1.
    checker().updatePreviewImg(2);
    checker().SavePreviewedProfile();
    EXPECT_EQ(ps::currentImgSprite, 2);
    EXPECT_EQ(ps::currentFrameSprite, 0);
}

TEST_F(ProfilePanelTest, SavingRefusesAPairWithALockedPictureOrFrame) {
    struct Case {
        const char* what;
        std::vector<std::string> previews;
    };
    // In both cases the locked item is previewed first and an unlocked one last. Save is then
    // visible, and only the check of the whole pair at saving can refuse it.
    for (const Case& c : {Case{"locked picture, then a default frame", {"I_8", "F_0"}},
                          Case{"locked frame, then an unlocked picture", {"F_2", "I_4"}}}) {
        SCOPED_TRACE(c.what);
        ps::resetToDefaults();
        // A picture other than the default goes into the save through openMenu, so the checks can
        // tell an untouched profile from one that was reset.
        ps::currentImgSprite = 9;
        openMenu();
        openPanel();
        for (const std::string& item : c.previews) preview(item);
        ASSERT_TRUE(shown(win + "Save")) << "the button follows the item previewed last";
        tap(win + "Save");
        EXPECT_EQ(ps::currentImgSprite, 9);
        EXPECT_EQ(ps::currentFrameSprite, 0);
        EXPECT_EQ(description(), profileChecker::lockedPairText);
        EXPECT_EQ(Ssystem::LD(Ssystem::primary)->currentImgSprite, 9);
    }
}

TEST_F(ProfilePanelTest, APurchaseStartsACloudSaveOnlyForAccountHolders) {
    for (const bool guest : {false, true}) {
        SCOPED_TRACE(guest ? "guest" : "account holder");
        ps::resetToDefaults();
        ps::isGuest = guest;
        ps::Cupcakes = 20;
        CountingAccount* account = nullptr;
        profileChecker* panel = nullptr;
        // The panel is built without a scene, so its picture table must be sized and the price of
        // I_6 set before the batch ends. The price of 20 equals the player's cakes, which is just
        // enough.
        batch([&] {
            account = GameObject::Create("Account")->AddComponent<CountingAccount>();
            panel = GameObject::Create("Panel")->AddComponent<profileChecker>();
            panel->img.resize(profilePictures.size());
            panel->img[6].purchasePrice = 20;
            panel->Authy = account;
        });
        // Stands in for tapping a thumbnail: the purchase acts on the item named here.
        panel->SelectedShopItem = "I_6";
        panel->purchaseItem();
        EXPECT_TRUE(ps::purchasedImgOfcoin && ps::unlockedImgOfcoin);
        // The counting account shows one cloud save for an account holder and none for a guest,
        // while the purchase itself succeeds for both.
        EXPECT_EQ(account->cloudSaves, guest ? 0 : 1);
        ASSERT_TRUE(Ssystem::LD(Ssystem::primary));
        EXPECT_TRUE(Ssystem::LD(Ssystem::primary)->purchasedImgOfcoin) << "saved locally in both cases";
    }
}

}  // namespace
