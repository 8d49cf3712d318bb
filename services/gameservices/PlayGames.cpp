/*
 * Keeps the achievement entries in step with the player state, pays their rewards and signs the
 * user in to the game services. A refresh copies progress and flags from player_stats and the
 * services file into the entries, then draws them. A claim reads that state again, pays, writes
 * the claim back to where it is kept, redraws and saves. Both sign-in paths show the loading
 * panel, store the activated platform and end in signInAnswered, which shows the outcome for a
 * moment before hiding the panel.
 */
#include "services/gameservices/PlayGames.h"

#include "services/gameservices/GameServicesFile.h"
#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "platform/ui/Hud.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace tw {

using ps = player_stats;

namespace {

// The player-state flags of the list: what unlocks an entry and what keeps
// its claim. Positions missing here take neither from the player state.
struct EntryFlags {
    int position;
    bool* unlocked;
    bool* claimed;  // null: the claim is kept in the game-services file
};

// The rows hold addresses, not values, so each pass reads the flags as they stand at that moment,
// and a claim can be written back through the same row.
const std::array<EntryFlags, 9>& entryFlags() {
    static const std::array<EntryFlags, 9> flags = {{
        {0, &ps::adsAchUnlocked, &ps::AdsAchClaimed},
        {1, &ps::gambitAchUnlocked, &ps::eyesAchClaimed},
        {5, &ps::life_upg_1, nullptr},
        {6, &ps::life_upg_2, &ps::icecreamAchClaimed},
        {7, &ps::coin_upg_1, nullptr},
        {8, &ps::coin_upg_2, &ps::coinsAchClaimed},
        {9, &ps::hasSlowmo, &ps::slowAchRewclaimed},
        {10, &ps::hasFastFw, &ps::ffwAchRewclaimed},
        {11, &ps::spraylv3, &ps::sprayAchClaimed},
    }};
    return flags;
}

// This position has no row in entryFlags(): getAchStat derives its unlock from the tap upgrade
// count, and its claim goes to the services file.
constexpr int tapAchievement = 12;

bool claimKeptInFile(int position) {
    const auto& kept = PlayGames::claimsKeptInServicesFile;
    return std::find(kept.begin(), kept.end(), position) != kept.end();
}

}  // namespace

void PlayGames::resetToDefaults() {
    // With no platform stored, services() falls back to GameServicesPlatform::current().
    platform = nullptr;
    AdCountforAch = 1000;
    gambitWinsForAch_ = defaultGambitWinsForAch;
}

bool PlayGames::adsAchievementReached() { return ps::AllTimeAds == AdCountforAch; }

GameServicesPlatform& PlayGames::services() { return platform ? *platform : GameServicesPlatform::current(); }

void PlayGames::Start() {
    hud::show(loadingUi, false);
    refreshAch();
}

// Gives null for a position outside the configured list, so callers skip it instead of indexing
// past the end. The pointer leads into the vector and is good only while Achivement is not
// resized.
achivementBluePrint* PlayGames::entry(int position) {
    if (position < 0 || position >= static_cast<int>(Achivement.size())) return nullptr;
    return &Achivement[static_cast<std::size_t>(position)];
}

void PlayGames::updateAdprog() {
    if (auto* a = entry(0)) a->currentStanding = static_cast<float>(ps::AllTimeAds);
}

void PlayGames::updateGambit() {
    if (auto* a = entry(gambitAchPosition)) a->currentStanding = static_cast<float>(ps::gambitWinCount);
}

// Table rows overwrite an entry in both directions, true or false. The services file and the tap
// test below only ever set true, so an entry already marked by them stays marked.
void PlayGames::getAchStat() {
    for (const EntryFlags& f : entryFlags()) {
        auto* a = entry(f.position);
        if (!a) continue;
        a->unlockedAch = *f.unlocked;
        if (f.claimed) a->achRewClaimed = *f.claimed;
    }
    const GameServicesFile file = GameServicesFile::load(Application::persistentDataPath());
    for (int position : claimsKeptInServicesFile)
        if (auto* a = entry(position); a && file.claimed.contains(position)) a->achRewClaimed = true;
    if (auto* a = entry(tapAchievement); a && ps::tapUpgs == ps::maxTapUpg) a->unlockedAch = true;
}

// The entries must be brought up to date before show() runs, since it draws from currentStanding
// and the two flags alone.
void PlayGames::refreshAch() {
    updateAdprog();
    updateGambit();
    getAchStat();
    for (auto& a : Achivement) show(a);
}

// An unlocked entry returns early and leaves its progress widgets as they were. For a locked one
// with 250 reached of 1000 the ratio is 0.25 and the text "25%".
void PlayGames::show(achivementBluePrint& a) {
    if (a.unlockedAch) {
        hud::show(a.blackHidingSprite, false);
        hud::setInteractable(a.claimButton, !a.achRewClaimed);
        hud::setText(a.ClaimButtonText, a.achRewClaimed ? claimedText : claimableText);
        return;
    }
    hud::setInteractable(a.claimButton, false);
    hud::setText(a.ClaimButtonText, needUnlocking);
    hud::show(a.blackHidingSprite, true);
    // An entry configured with nothing to reach shows an empty bar.
    const float ratio = a.ValueForUnlock > 0 ? a.currentStanding / a.ValueForUnlock : 0.0f;
    hud::setValue(a.progressBar, ratio);
    hud::setText(a.progresPct, percentText(ratio));
}

std::string PlayGames::percentText(float ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(ratio) * 100);
    return text;
}

// Only an unlocked entry whose reward is not yet claimed pays.
void PlayGames::claimAchReward(int position) {
    auto* a = entry(position);
    if (!a) return;
    // The entry may be older than the player state, so it is read again before the test that
    // decides on paying.
    getAchStat();
    if (!a->unlockedAch || a->achRewClaimed) return;
    Log::info("claiming " + a->AchName + " reward");
    ps::Cupcakes += a->AchRew;
    // Must be set before the next two calls: the first copies this value to the stored claim, and
    // refreshAch then reloads the entry from there. Without the stored claim, a flag still false
    // would reopen the reward.
    a->achRewClaimed = true;
    updatePlayerStatForAchRewClaim(position);
    refreshAch();
    Ssystem::saveLocally();
}

// Stores the claim where getAchStat will look for it. Position 6 has a claimed flag and ends
// there; position 5 has a null one and goes to the services file.
void PlayGames::updatePlayerStatForAchRewClaim(int position) {
    const auto* a = entry(position);
    if (!a) return;
    for (const EntryFlags& f : entryFlags())
        if (f.position == position && f.claimed) *f.claimed = a->achRewClaimed;
    if (!claimKeptInFile(position) || !a->achRewClaimed) return;
    // The file is loaded afresh and added to, so claims stored earlier for other positions are
    // kept.
    GameServicesFile file = GameServicesFile::load(Application::persistentDataPath());
    file.claimed.insert(position);
    file.save();
}

// Shows the pop-up once while the entry stays marked. Only the entry changes here: for a position
// in entryFlags() the next getAchStat replaces the mark with the player flag.
void PlayGames::unlockAch(int position) {
    auto* a = entry(position);
    if (!a || a->unlockedAch) return;
    hud::setText(AchNameUI, a->AchName);
    hud::setSprite(achImgLoc, a->AchSprite);
    hud::show(AchUILv, true);
    a->unlockedAch = true;
}

void PlayGames::UnlockAchievement(int position) {
    const auto* a = entry(position);
    if (!a || !services().isSignedIn()) return;
    services().reportProgress(a->AchID, 100, nullptr);
}

void PlayGames::InitPlayGamesServices() {
    Log::info("signing in to the game services");
    hud::show(loadingUi, true);
    GameServicesPlatform& services = GameServicesPlatform::current();
    services.initialize(GameServicesConfiguration{.requestServerAuthCode = false});
    // Has to be stored before the routine starts, because signInAfterDelay calls through it
    // without a null test.
    platform = &services.activate();
    StartCoroutine(signInAfterDelay());
}

Routine PlayGames::signInAfterDelay() {
    co_await wait(signInDelay);
    try {
        // The answer may come after this object is gone, so the callback holds a Ref and tests it
        // before use.
        platform->authenticate(SignInInteractivity::CanPromptOnce, [self = Ref<PlayGames>(this)](SignInStatus status) {
            if (self) self->signInAnswered(status == SignInStatus::Success);
        });
    } catch (const std::exception& e) {
        // A throw counts as a failed sign-in, so the loading panel is still taken down.
        Log::warning(std::string("game services: sign-in failed: ") + e.what());
        signInAnswered(false);
    }
}

void PlayGames::GplayLogIn() {
    hud::show(loadingUi, true);
    GameServicesPlatform& services = GameServicesPlatform::current();
    services.initialize(GameServicesConfiguration{});
    services.setDebugLog(true);
    platform = &services.activate();
    platform->authenticateLocalUser([self = Ref<PlayGames>(this)](bool success) {
        if (self) self->signInAnswered(success);
    });
}

void PlayGames::signInAnswered(bool success) {
    StartCoroutine(signInResult(success ? signedInText : signInFailedText));
}

// The bare pointer is used after the routine was started, so it must refer to text that outlives
// the call; signInAnswered passes string constants.
Routine PlayGames::signInResult(const char* message) {
    hud::setText(loadingUIText, message);
    co_await wait(resultSeconds);
    hud::show(loadingUi, false);
    hud::setText(loadingUIText, loadingText);
}

void PlayGames::ShowAchievements() {
    if (services().isSignedIn()) services().showAchievementsUI();
}

}  // namespace tw
