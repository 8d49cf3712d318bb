// The shipped main menu's update gift, news badge and daily-bonus clock: one
// gift per season with its thank-you note, none in October and November
// 2021, the badge gone once the news is opened, and today's UTC date recorded
// for the run only.
#include "CountingAccount.h"
#include "MenuTest.h"

#include "game/GameStatics.h"
#include "level/Gmanager.h"
#include "menus/upgGifts.h"
#include "platform/system/Log.h"
#include "platform/time/Clock.h"
#include "towers/buildManager.h"
#include "waves/waveSpawner.h"

#include <string>
#include <vector>

using namespace tw;
using ps = player_stats;

namespace {

const char* const giftButton = "Canvas/TopBar/Gift";
const char* const giftPanel = "Canvas/GiftPanel";
const char* const badge = "Canvas/TopBar/News/Badge";

// Splits a note at each break, which is a carriage return, a line feed and eight blanks. Each turn
// erases the text up to and past the break, so the search restarts at the front. What follows the
// last break is added after the loop, so a note without breaks gives one line and an empty note
// gives one empty line.
std::vector<std::string> noteLines(std::string note) {
    std::vector<std::string> lines;
    const std::string brk = "\r\n        ";
    for (std::size_t at; (at = note.find(brk)) != std::string::npos; note.erase(0, at + brk.size()))
        lines.push_back(note.substr(0, at));
    lines.push_back(note);
    return lines;
}

class GiftsTest : public MenuTest {
protected:
    void openMenu() {
        // The save is written from the current state before the load, so flags and cakes set by a
        // test survive the menu's own restore.
        writeSave();
        loadMenu();
        runFrames(2);
    }
    upgGifts& gifts() { return *object("Gifts").GetComponent<upgGifts>(); }
    // The menu of a run in another season: its level manager names `season`,
    // and the gift button starts shown, to see that nothing touches it.
    void useSeason(const std::string& season) {
        // Call this before openMenu, which loads the scene. The loops take their elements by
        // reference, since a change to a copy would never reach the scene.
        editScene("main_1", [&](nlohmann::json& scene) {
            for (auto& o : scene["objects"])
                if (o["name"] == "Season") o["behaviours"][0]["fields"]["seasonalLevel"] = season;
            // The button is nested, so the walk goes down from Canvas through TopBar to Gift,
            // whereas Season lies at the top level.
            for (auto& o : scene["objects"])
                if (o["name"] == "Canvas")
                    for (auto& c : o["children"])
                        if (c["name"] == "TopBar")
                            for (auto& b : c["children"])
                                if (b["name"] == "Gift") b["active"] = true;
        });
    }
};

TEST_F(GiftsTest, TheNoteHasFiveLinesAndTheGiftAmountOfTheScene) {
    openMenu();
    ASSERT_EQ(gifts().GiftAmount, 5);
    const std::vector<std::string> lines = noteLines(gifts().thankyouNote);
    const std::vector<std::string> expected = {
        "Thank you for playing Tartwall. ", "Here is a small thank you gift from Pembrix.",
        "+5 cakes have been added to your account.", "We hope you will enjoy this update.", "Cheers!"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(text("Canvas/GiftPanel/Window/Message"), gifts().thankyouNote);
}

TEST_F(GiftsTest, TheSeasonsGiftIsClaimedOnceAndSaved) {
    openMenu();
    ASSERT_TRUE(shown(giftButton));
    EXPECT_FALSE(shown(giftPanel));
    tap(giftButton);
    EXPECT_TRUE(shown(giftPanel));
    // The default state holds 2 cakes and the scene's gift amount is 5.
    EXPECT_EQ(ps::Cupcakes, 2 + 5);
    EXPECT_TRUE(ps::jan_22_updGift);
    EXPECT_TRUE(Ssystem::LD(Ssystem::primary)->jan_22_updGift);
    EXPECT_TRUE(shown(giftButton)) << "the button stays until the next refresh or claim";

    // The season's flag is already set, so this call pays nothing and only hides the button: the
    // count stays at 7.
    gifts().claimGift();  // a second tap before the refresh
    EXPECT_EQ(ps::Cupcakes, 7);
    EXPECT_FALSE(shown(giftButton));
    // Opening again saves and reloads the state, which shows that the claimed flag keeps the
    // button hidden on a later visit too.
    openMenu();
    EXPECT_FALSE(shown(giftButton));
}

TEST_F(GiftsTest, ClosingTheThankYouNoteTakesTheClaimedGiftsButtonAway) {
    openMenu();
    tap(giftButton);
    ASSERT_TRUE(shown(giftPanel));
    tap("Canvas/GiftPanel/Window/Ok");
    EXPECT_FALSE(shown(giftPanel));
    EXPECT_FALSE(shown(giftButton)) << "a claimed gift leaves no button that looks like another gift";
    EXPECT_EQ(ps::Cupcakes, 2 + 5);
}

TEST_F(GiftsTest, OctoberAndNovemberHaveNoGiftAndLeaveTheButtonAlone) {
    for (const char* season : {"oct_21", "nov_21"}) {
        SCOPED_TRACE(season);
        // The player state is static, so without the reset the second season would start from what
        // the first one left.
        ps::resetToDefaults();
        useSeason(season);
        openMenu();
        EXPECT_TRUE(shown(giftButton)) << "the scene's state is kept";
        EXPECT_EQ(text("Canvas/GiftPanel/Window/Message"), "");
        // The claim is called directly, so a season without a gift is shown to refuse the claim
        // itself: the cakes stay at 2 and no flag is set.
        gifts().claimGift();
        EXPECT_EQ(ps::Cupcakes, 2);
        EXPECT_FALSE(ps::oct_21_updGift || ps::nov_21_updGift);
        EXPECT_FALSE(shown(giftPanel));
        EXPECT_TRUE(shown(giftButton));
    }
}

TEST_F(GiftsTest, OnlyAnAccountHoldersClaimStartsACloudSave) {
    for (const bool guest : {false, true}) {
        SCOPED_TRACE(guest ? "guest" : "account holder");
        ps::resetToDefaults();
        ps::isGuest = guest;
        CountingAccount* account = nullptr;
        upgGifts* gift = nullptr;
        // The batch lets the gift's level manager and account be assigned before its objects count
        // as created. The manager only has to carry the season's name, so its object is switched
        // off.
        batch([&] {
            GameObject* season = GameObject::Create("Season");
            season->SetActive(false);
            Gmanager* level = season->AddComponent<Gmanager>();
            level->seasonalLevel = *enumFromName<Gmanager::typing>("dec_21");
            account = GameObject::Create("Account")->AddComponent<CountingAccount>();
            gift = GameObject::Create("Gift")->AddComponent<upgGifts>();
            gift->GiftAmount = 3;
            gift->GM = level;
            gift->authy = account;
        });
        gift->claimGift();
        // 2 default cakes and a gift of 3, for guests and account holders alike.
        EXPECT_EQ(ps::Cupcakes, 5);
        EXPECT_TRUE(ps::dec_21_updGift);
        EXPECT_EQ(account->cloudSaves, guest ? 0 : 1);
        EXPECT_TRUE(Ssystem::LD(Ssystem::primary)->dec_21_updGift) << "saved locally in both cases";
    }
}

TEST_F(GiftsTest, TheNewsBadgeGoesOnceTheNewsIsOpened) {
    openMenu();
    ASSERT_TRUE(shown(badge));
    tap("Canvas/TopBar/News");
    EXPECT_TRUE(shown("Canvas/NewsPanel"));
    EXPECT_FALSE(shown(badge));
    EXPECT_TRUE(ps::sawUpdateFeatures_jan);
    EXPECT_TRUE(Ssystem::LD(Ssystem::primary)->sawUpdateFeatures_jan);
    tap("Canvas/NewsPanel/Window/Close");
    EXPECT_FALSE(shown("Canvas/NewsPanel"));
    loadMenu();
    runFrames(2);
    EXPECT_FALSE(shown(badge));
}

TEST_F(GiftsTest, TheClockRecordsTodaysUtcDateForTheRunOnly) {
    // The offset of 60 minutes puts local time on the next day and in the next month, so a reading
    // of local time would give 1 and 2 instead of 31 and 1.
    Clock::setFixed(DateTime::fromCivil(2022, 1, 31, 23, 30, 5), 60);  // 00:30 on 1 February locally
    openMenu();
    EXPECT_EQ(ps::nowDay, 31);
    EXPECT_EQ(ps::nowMonth, 1);
    EXPECT_EQ(ps::nowYear, 2022);
    EXPECT_EQ(ps::claimDay, 0) << "no stamp yet";
    EXPECT_TRUE(Log::contains("------------"));
    EXPECT_TRUE(Log::contains("tt - test= "));
    tap(giftButton);  // the gift button also stamps the date
    EXPECT_EQ(ps::claimDay, 31);
    EXPECT_EQ(ps::claimMonth, 1);
    EXPECT_EQ(ps::claimYear, 2022);

    GameStatics::resetAll();  // the next program start
    EXPECT_EQ(ps::nowDay + ps::nowMonth + ps::nowYear + ps::claimDay + ps::claimMonth + ps::claimYear, 0);
    // One hour takes 23:30:05 on 31 January to 00:30:05 on 1 February in UTC, so the new run must
    // record a different date.
    Clock::advance(3600);
    // openMenu would first write the freshly reset state over the save. Loading alone keeps the
    // file written by the claim, so the gift flag returns while the claim date stays 0.
    loadMenu();
    runFrames(1);
    EXPECT_EQ(ps::nowDay, 1);
    EXPECT_EQ(ps::nowMonth, 2);
    EXPECT_EQ(ps::claimDay, 0) << "the stamp is not saved";
    EXPECT_TRUE(ps::jan_22_updGift) << "the gift flag is";
}

}  // namespace
