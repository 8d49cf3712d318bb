// The ad controllers: what each shows, pays, counts and saves for every
// result, the cap, readiness, the pending-show token and the built-in ad screen.
#include "ServicesTest.h"

#include "core/Ssystem.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"
#include "services/ads/AdScreen.h"
#include "services/ads/cinemaMaster.h"
#include "services/ads/cinemaMaster1.h"
#include "services/ads/cinemaMaster2.h"
#include "services/ads/cinemaMaster3.h"

using namespace tw;
using ps = player_stats;

namespace {

// A stand-in account controller counting what the ads ask of it.
class testAccount : public accountRelay {
public:
    int cloudSaves = 0, restores = 0;
    void InitSaveToServer() override { ++cloudSaves; }
    void startDRestor() override { ++restores; }
};

// A stand-in shop recording the boost calls in order.
class testShop : public boostRelay {
public:
    std::vector<std::string> calls;
    void novidToBoost() override { calls.push_back("novidToBoost"); }
    void giveBoost() override { calls.push_back("giveBoost"); }
    void boostError() override { calls.push_back("boostError"); }
};

// Hears what the provider starts, to see which placements were shown.
class startedPlacements : public AdListener {
public:
    std::vector<std::string> started;
    void onAdReady(const std::string&) override {}
    void onAdError(AdError, const std::string&) override {}
    void onAdStarted(const std::string& p) override { started.push_back(p); }
    void onAdFinished(const std::string&, ShowResult) override {}
};

// A provider that can also send notices nobody asked for.
class noisyProvider : public BuiltInAdProvider {
public:
    using AdProvider::notifyError;
    using AdProvider::notifyFinished;
};

class AdsTest : public ServicesTest {
protected:
    // Call this once per loaded scene, after the provider is in place: the helpers below find the
    // widgets and the account by the names given here. The frame at the end lets the controller
    // finish starting before a test presses anything.
    cinemaMaster& cakeAds() {
        auto& cm = make<cinemaMaster>("CakeAds");
        cm.errorUI = &panel("ErrorUI");
        cm.errorText = &textField("ErrorText");
        cm.Authy = &make<testAccount>("Account");
        frames(1);
        return cm;
    }
    std::string errorText() { return text("ErrorText"); }
    bool errorShown() { return object("ErrorUI").activeSelf(); }
    testAccount& account() { return *object("Account").GetComponent<testAccount>(); }
};

}  // namespace

TEST_F(AdsTest, CakeAdResultsPayCountAndSave) {
    struct Case {
        const char* script;
        int allTimeBefore;
        int cakes, watched, allTime;
        const char* message;  // nullptr: no message
        int saves;            // a failed view also brings an error notice, which saves
    };
    // A finished view from 4 pays one cake (2 to 3), counts as watched and raises the all-time
    // count to 5. A skipped one counts as watched but lowers the all-time count to 3. A failed one
    // lowers it too without counting as watched.
    const Case cases[] = {
        {"finished", 4, 3, 1, 5, nullptr, 1},
        {"skipped", 4, 2, 1, 3, cinemaMaster::skippedText, 1},
        {"failed", 4, 2, 0, 3, cinemaMaster::failedText, 2},
        // AllTimeAds counts finished views and never falls below zero.
        {"skipped", 0, 2, 1, 0, cinemaMaster::skippedText, 1},
        {"failed", 0, 2, 0, 0, cinemaMaster::failedText, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " from " + std::to_string(c.allTimeBefore));
        // Brings the cakes back to 2, on which the expected numbers rest, and clears the counts
        // left by the previous case.
        ps::resetToDefaults();
        scenes->load("main_1");
        useAds(c.script);
        ps::AllTimeAds = c.allTimeBefore;
        cinemaMaster& cm = cakeAds();
        // Read once the controller exists, so saves made while it starts are not counted.
        const int savesBefore = saves();
        cm.PlayRewardedAd();
        // The view is pending from this call until its result arrives, which takes no more than
        // the two frames below.
        EXPECT_TRUE(cm.showPending());
        frames(2);
        EXPECT_FALSE(cm.showPending());
        EXPECT_EQ(ps::Cupcakes, c.cakes);
        EXPECT_EQ(ps::WatchedAds, c.watched);
        EXPECT_EQ(ps::AllTimeAds, c.allTime);
        EXPECT_EQ(errorShown(), c.message != nullptr);
        if (c.message) {
            EXPECT_EQ(errorText(), c.message);
        }
        EXPECT_EQ(saves(), savesBefore + c.saves);
    }
}

TEST_F(AdsTest, CakeAdRefusesAtTheCapEvenWhenReadyAndWhenNotReady) {
    useAds("finished");
    cinemaMaster& cm = cakeAds();
    // The provider is ready here, so the refusal can only come from the cap.
    ps::WatchedAds = ps::maxAds;
    cm.PlayRewardedAd();
    frames(2);
    EXPECT_EQ(errorText(), cinemaMaster::errorMessage_nomore);
    EXPECT_EQ(ps::Cupcakes, 2);
    EXPECT_FALSE(cm.showPending());

    scenes->load("main_1");
    useAds("rewardedVideo=unavailable");
    // A reloaded scene needs its own controller and widgets. The count is back at 0, so this time
    // the refusal comes from readiness and not from the cap.
    cinemaMaster& notReady = cakeAds();
    ps::WatchedAds = 0;
    notReady.PlayRewardedAd();
    EXPECT_EQ(errorText(), cinemaMaster::errorMessage_notReady);
    EXPECT_TRUE(errorShown());
    EXPECT_EQ(ps::WatchedAds, 0);
}

TEST_F(AdsTest, EveryThirdFinishedViewOfAnAccountHolderSavesToTheCloud) {
    for (const bool guest : {false, true}) {
        SCOPED_TRACE(guest ? "guest" : "account holder");
        // The account holder's round comes first and logs "saving"; without clearing, the guest's
        // round would still find that line.
        Log::clear();
        ps::resetToDefaults();
        scenes->load("main_1");
        useAds("finished");
        ps::isGuest = guest;
        cinemaMaster& cm = cakeAds();
        // Seven views pass the multiples of three at the third and sixth view, hence two cloud
        // saves, with the seventh starting a new count of three.
        for (int view = 0; view < 7; ++view) {
            cm.PlayRewardedAd();
            frames(2);
        }
        EXPECT_EQ(ps::AllTimeAds, 7);
        EXPECT_EQ(account().cloudSaves, guest ? 0 : 2);
        EXPECT_EQ(Log::contains("saving"), !guest);
    }
}

TEST_F(AdsTest, AResultIsPaidOnceAndOnlyForAViewThisControllerShowed) {
    auto owned = std::make_unique<noisyProvider>();
    // Taken before ownership moves to AdProvider; it stays valid while this provider remains
    // installed.
    noisyProvider& provider = *owned;
    AdProvider::install(std::move(owned));
    cinemaMaster& cm = cakeAds();
    provider.notifyFinished("rewardedVideo", ShowResult::Finished);  // stale: nothing was shown
    EXPECT_EQ(ps::Cupcakes, 2);

    cm.PlayRewardedAd();
    AdScreen* screen = object("AdScreen").GetComponent<AdScreen>();
    // Closing delivers Skipped and uses up the pending view. The Finished notice that follows then
    // finds nothing to pay, so both the cakes and the skipped message stay as they are.
    screen->close();  // ends as Skipped
    provider.notifyFinished("rewardedVideo", ShowResult::Finished);  // repeated notice for the same view
    EXPECT_EQ(ps::Cupcakes, 2);
    EXPECT_EQ(errorText(), cinemaMaster::skippedText);
}

TEST_F(AdsTest, SkipAdFinishedSkipsTheLevelAndLeavesTheCakeAdAlone) {
    scenes->load("level");
    frames(1);
    Gmanager& gm = *object("Level").GetComponent<Gmanager>();
    // The level is lost first, so gameWon below can only have been set by the ad.
    gm.EndGame_lose();
    useAds("finished");
    // Listens to the same provider as the skip controller. The unchanged cakes and all-time count
    // show that it ignores a result for another placement.
    cinemaMaster& cake = cakeAds();
    auto& skip = make<cinemaMaster1>("SkipAds");
    skip.GM = &gm;
    frames(1);
    skip.PlayRewardedAd_();
    frames(2);
    EXPECT_TRUE(gm.gameWon);
    EXPECT_EQ(ps::WatchedAds, 1);
    EXPECT_EQ(ps::Cupcakes, 2);
    EXPECT_EQ(ps::AllTimeAds, 0);
    EXPECT_FALSE(cake.showPending());
    EXPECT_TRUE(Log::contains(cinemaMaster1::startedLine));
}

TEST_F(AdsTest, SkipAdNotReadySkippedOrFailedBringsTheLevelManagersMessages) {
    struct Case {
        const char* script;
        std::string_view title;
        int watched;
    };
    // An ad that is not ready is never shown and so not counted. A skipped view counts as watched
    // and a failed one does not, though both bring the same title.
    for (const Case c : {Case{"skipAd=unavailable", Gmanager::adNotReadyText, 0},
                         Case{"skipped", Gmanager::adFailedText, 1}, Case{"failed", Gmanager::adFailedText, 0}}) {
        SCOPED_TRACE(c.script);
        // The watched count is part of the player state and would otherwise carry over from one
        // case to the next.
        ps::resetToDefaults();
        scenes->load("level");
        frames(1);
        Gmanager& gm = *object("Level").GetComponent<Gmanager>();
        gm.EndGame_lose();
        useAds(c.script);
        auto& skip = make<cinemaMaster1>("SkipAds");
        skip.GM = &gm;
        frames(1);
        skip.PlayRewardedAd_();
        frames(2);
        EXPECT_FALSE(gm.gameWon);
        EXPECT_EQ(text("GameOver/Title"), c.title);
        // The offer stays on screen, so the player can try again after any of these outcomes.
        EXPECT_TRUE(object("GameOver/WatchAd").activeSelf());
        EXPECT_EQ(ps::WatchedAds, c.watched);
    }
}

TEST_F(AdsTest, FinishedRestorePlaysTheInterstitialFromTheFifthRequestAndRestores) {
    // 4 is the last count without the interstitial, 5 the first with it, and 7 shows that it keeps
    // playing beyond five.
    for (const int count : {4, 5, 7}) {
        SCOPED_TRACE(count);
        scenes->load("main_1");
        BuiltInAdProvider& provider = useAds("finished");
        startedPlacements seen;
        provider.addListener(seen);
        auto& restore = make<cinemaMaster2>("RestoreAds");
        restore.authy = &make<testAccount>("Account");
        frames(1);
        // Set after the controller's first frame, right before the request that reads it.
        ps::restoreCount = count;
        restore.PlayRewardedAd_();
        // Four frames instead of two, as from the fifth request a second ad follows the first.
        frames(4);
        EXPECT_EQ(account().restores, 1);
        // From five on two placements start, "RestoreAd" and then "video", yet the account is
        // asked to restore only once.
        EXPECT_EQ(seen.started.size(), count >= 5 ? 2u : 1u);
        EXPECT_EQ(seen.started.back(), count >= 5 ? "video" : "RestoreAd");
        EXPECT_TRUE(Log::contains(cinemaMaster2::startedLine));
        // The listener is local to this round and registered by reference, so it must be taken out
        // before it goes out of scope.
        provider.removeListener(seen);
        // Keeps the started line of this round from satisfying the check in the next one.
        Log::clear();
    }
}

TEST_F(AdsTest, RestoreNotReadyOrUnfinishedShowsItsTextsAndKeepsTheRestoreCount) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (const Case c : {Case{"RestoreAd=unavailable", cinemaMaster2::notReadyText},
                         Case{"skipped", cinemaMaster2::failedText}, Case{"failed", cinemaMaster2::failedText}}) {
        SCOPED_TRACE(c.script);
        scenes->load("main_1");
        useAds(c.script);
        auto& restore = make<cinemaMaster2>("RestoreAds");
        // Created visible, so that the hiding can be seen. The fields are wired only after make()
        // has returned, which is why Awake is called by hand once they are set.
        restore.errorUIAds = &panel("RestoreError", true);
        restore.text = &textField("RestoreText");
        restore.authy = &make<testAccount>("Account");
        restore.Awake();  // hides its panel when created
        EXPECT_FALSE(object("RestoreError").activeSelf());
        frames(1);
        // Any value would do; the check below only asks that an unfinished view leaves it
        // unchanged.
        ps::restoreCount = 3;
        restore.PlayRewardedAd_();
        frames(2);
        EXPECT_EQ(text("RestoreText"), c.message);
        EXPECT_TRUE(object("RestoreError").activeSelf());
        EXPECT_EQ(ps::restoreCount, 3);
        EXPECT_EQ(account().restores, 0);
    }
}

TEST_F(AdsTest, BoostAdHandsEachOutcomeToTheShop) {
    struct Case {
        const char* script;
        const char* call;
    };
    // Skipped and failed views share one call, while an ad that is not ready has its own.
    for (const Case c : {Case{"finished", "giveBoost"}, Case{"skipped", "boostError"}, Case{"failed", "boostError"},
                         Case{"unavailable", "novidToBoost"}}) {
        SCOPED_TRACE(c.script);
        scenes->load("main_1");
        useAds(c.script);
        auto& boost = make<cinemaMaster3>("BoostAds");
        auto& shop = make<testShop>("Shop");
        boost.ushop = &shop;
        frames(1);
        boost._PlayRewardedAd_();
        frames(2);
        // Matches the complete list, so a second or additional call to the shop would fail here as
        // well.
        EXPECT_THAT(shop.calls, ::testing::ElementsAre(c.call));
        EXPECT_EQ(ps::WatchedAds, 0);  // boost views do not count
    }
}

TEST_F(AdsTest, ReadinessLoopRetriesEvery044SecondsUntilReady) {
    class countingProvider : public BuiltInAdProvider {
    public:
        using BuiltInAdProvider::BuiltInAdProvider;
        int initialisations = 0;
        // Counts and then passes the call on, so the provider still becomes initialised as usual.
        void initialize(const std::string& id, bool test) override {
            ++initialisations;
            BuiltInAdProvider::initialize(id, test);
        }
    };
    std::string error;
    auto owned = std::make_unique<countingProvider>(*AdScript::parse("boostAd=unavailable", error));
    countingProvider& provider = *owned;
    AdProvider::install(std::move(owned));
    make<cinemaMaster>("CakeAds");  // ready at once: set-up only, the loop ends
    EXPECT_EQ(provider.initialisations, 1);
    make<cinemaMaster3>("BoostAds");  // never ready: again every 0.44 s
    // Creating the boost controller adds two calls to the one before: its set-up and the first
    // pass of the loop, which finds the ad not ready.
    const int afterCreation = provider.initialisations;
    EXPECT_EQ(afterCreation, 3);
    // 2.21 s covers the retries at 0.44, 0.88, 1.32, 1.76 and 2.20 s; the sixth would come at 2.64
    // s. The extra 0.01 s keeps the fifth clear of rounding.
    runFor(0.44 * 5 + 0.01);
    EXPECT_EQ(provider.initialisations, afterCreation + 5);
}

TEST_F(AdsTest, ServiceErrorsAreLoggedAndSavedByTheFirstThreeControllers) {
    auto owned = std::make_unique<noisyProvider>();
    noisyProvider& provider = *owned;
    AdProvider::install(std::move(owned));
    make<cinemaMaster1>("SkipAds");
    make<cinemaMaster3>("BoostAds");
    frames(1);
    // Read after both controllers have started, so only saves caused by the error count.
    const int before = saves();
    // Both controllers are there to hear this notice, so exactly one more save means that just one
    // of them acted on it.
    provider.notifyError(AdError::InternalError, "network gone");
    EXPECT_EQ(saves(), before + 1);  // the boost controller neither logs nor saves
    EXPECT_TRUE(Log::contains("Ads error network gone"));
}

TEST_F(AdsTest, AdScreenCountsDownOnUnscaledTimeAndClosingEarlyIsSkipped) {
    useAds("");
    cinemaMaster& cm = cakeAds();
    cm.PlayRewardedAd();
    frames(1);
    EXPECT_EQ(text("AdScreen/Card/Countdown"), "Your reward in 5");
    // Stays at zero through both views, so the countdown and the full view that follows are each
    // measured on unscaled time.
    Time::setTimeScale(0);  // a paused game does not hold the ad
    runFor(2.1);
    // About 2.9 of the 5 seconds remain, and the countdown rounds up to 3; the same rounding shows
    // a full 5 after the first frame.
    EXPECT_EQ(text("AdScreen/Card/Countdown"), "Your reward in 3");
    tap("AdScreen/Card/Close");
    frames(1);
    EXPECT_EQ(errorText(), cinemaMaster::skippedText);
    EXPECT_EQ(ps::Cupcakes, 2);

    cm.PlayRewardedAd();
    // Runs just past the full length without a tap on Close, so this view ends as finished and
    // pays one cake, 2 to 3.
    runFor(AdScreen::viewSeconds + 0.1);
    EXPECT_EQ(ps::Cupcakes, 3);
    // The time scale is global state, so it is put back for whatever runs next.
    Time::setTimeScale(1);
}
