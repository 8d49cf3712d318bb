/*
 * Runs a level from its first frame to the win or loss screen and on to the retry, the menu or the
 * next level. CheckLives decides the end from the lives left and the waves done, and leads to
 * EndGame_lose or gameIsWon; a skip goes straight to gameIsWon. Lives, money, cupcakes and boosts
 * are statics of player_stats, so they outlast the scene and are changed before each save. The
 * game speed is global state in Time, which is why each start and end of a level sets it again.
 */
#include "level/Gmanager.h"

#include "core/Ssystem.h"
#include "core/GameSound.h"
#include "core/player_stats.h"
#include "level/LoadingBar.h"
#include "platform/math/Mathf.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Hud.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "towers/RangeColorChanger.h"
#include "towers/buildManager.h"
#include "waves/waveSpawner.h"

#include <algorithm>

namespace tw {

std::string Gmanager::Wining_text = "Well Done! Let's see if you can solve the next level";
std::string Gmanager::MainMenuName = "main_1";
Ref<Gmanager> Gmanager::GMInstance;

using ps = player_stats;

// Repeats the initial values given above, so a changed text has to be changed in both places.
void Gmanager::resetToDefaults() {
    GmanagerState::resetToDefaults();
    levelRelay::resetToDefaults();
    Wining_text = "Well Done! Let's see if you can solve the next level";
    MainMenuName = "main_1";
    GMInstance = nullptr;
}

// ---- creation and first frame ----

void Gmanager::Awake() {
    // Done before the instance check, so a manager that wakes second still applies its own level's
    // tap rule. The ally's jinx boxes deal this same damage.
    ps::pressDamage = tapDamage();
    gameEnded = false;
    gameLost = gameWon = false;
    hud::show(game_over_UI, false);
    hud::show(pause_UI, false);
    hud::show(WinConfety, false);
    hud::show(cantRetryUI, false);
    // The first manager to wake keeps the instance and starts the music; a later one stops here
    // with its panels hidden.
    if (GMInstance) return;
    GMInstance = this;
    // Ants look the level manager up through this registration in their own Awake.
    registered = this;
    playMusic();
}

// The order of the tests is the rule: a level without tapping gives 0 even if tappingEquality is
// set, and equality gives 5 whatever the upgrades. Any tapUpgs other than 1 or 2 falls back to
// savedpressD.
float Gmanager::tapDamage() const {
    if (!TappingAllowed) return 0;
    if (tappingEquality) return 5;
    switch (ps::tapUpgs) {
        case 2: return ps::pressDamageUpg2;
        case 1: return ps::pressDamageUpg1;
        default: return ps::savedpressD;
    }
}

void Gmanager::Start() {
    ps::boostingAllowed = regboostsAllowed;
    if (regboostsAllowed && PS) PS->checkBoosts();
    Application::setSleepTimeout(Application::NeverSleep);
    RangeColorChanger::applyStored();
    hud::show(NextLevButton, false);
    hud::show(skipB, false);
    hud::show(LoadingUI, false);
    hud::show(cupcakeInBag, false);
    hud::setText(winningCakeText, "");
    // The time scale is global, so a speed left by the scene before would otherwise carry over.
    normalSpeed();
    if (waveS && waveS->summonSpecialAnts) hud::show(effectUIGO, false);
    // The price is put into the text once, here; lossTitle only appends the result.
    skipmsg = needSkipAdvertising ? hud::fill(skipReminderText, ps::skipCost) : "";
}

void Gmanager::playMusic() {
    if (!musicSource || clips.empty()) return;
    // The result is used as an index, so the upper bound must be exclusive: three clips give 0, 1
    // or 2. The test for an empty list above keeps the range from being 0 to 0.
    musicSource->clip = clips[static_cast<std::size_t>(Random::PresentationRange(0, static_cast<int>(clips.size())))];
    musicSource->loop = true;
    musicSource->Play();
}

// Takes over the source the music plays on, and turns off the looping playMusic set so that the
// jingle is heard once.
void Gmanager::playJingle(const AudioClip& clip) {
    if (!musicSource) return;
    musicSource->Stop();
    musicSource->clip = clip;
    musicSource->loop = false;
    musicSource->Play();
}

// ---- the end of a level ----

void Gmanager::CheckLives() {
    // A won level stays won: an ant that is not counted (a special ant) may
    // still die or arrive afterwards, and must neither pay the reward again
    // nor turn the win into a loss.
    if (gameWon) return;
    // The loss is tested first: if the last ant of the last wave takes the last life, both
    // conditions hold and the level is lost.
    if (ps::lives <= 0) {
        EndGame_lose();
        gameEnded = true;
    } else if (allWavesCleared()) {
        gameIsWon();
        gameEnded = true;
    }
    // The HUD's live count refreshes only every polling interval: show the end at once.
    if (gameEnded && waveS) waveS->showLiveCount();
}

// CheckLives itself turns back only for a won level, so this test keeps a lost one from running
// its loss sequence again.
void Gmanager::lastWaveFinished() {
    if (!gameEnded) CheckLives();
}

// With maxWave 10, waveIndex 10 and no ants alive the level is cleared; with two ants still out it
// is not. An ant leaves the count before it calls CheckLives, so the last one already sees the
// lowered number. Without a spawner this is false.
bool Gmanager::allWavesCleared() const {
    return waveS && waveS->waveIndex >= waveS->maxWave && waveS->enemiesAlive <= 0;
}

// Checks the scene's data through its links, and reports nothing if waveS leads to no waveSpawner
// or to one that does not start enabled.
std::vector<FieldProblem> Gmanager::dataErrors(const FieldLinks& links) const {
    const auto* spawner = links.targetAs<waveSpawner>(*this, "waveS");
    if (!spawner || !links.startsEnabled(*spawner)) return {};
    return endlessWith(spawner, links);
}

// The problem is attached to the spawner's waveParam, the field to be filled, while the text names
// the manager that waits for it.
std::vector<FieldProblem> Gmanager::endlessWith(const waveSpawner* spawner, const FieldLinks& links) const {
    if (!spawner || !spawner->waveParam.empty()) return {};
    return {{"waveParam",
             "no waves, but the level manager on '" + links.objectPath(*this) +
                 "' waits for this spawner's waves to end the level: the level could never end",
             spawner}};
}

// The boosts are spent before the save at the end, so the save has them as used. The numbers are
// refreshed before the panel is shown.
void Gmanager::EndGame_lose() {
    normalSpeed();
    consumeBoosts();
    hud::setText(title_text, lossTitle());
    if (isWitsLev) WitsWinStreak = 0;
    gameEnded = true;
    gameLost = true;
    updateStatUI();
    hud::setSprite(cakeImg, loseSprite);
    hud::setSprite(GlowEffect, offGlow);
    playJingle(loseClip);
    hud::show(skipB, true);
    hud::show(NextLevButton, false);
    hud::show(WatchAdButton, false);
    hud::show(game_over_UI, true);
    Ssystem::saveLocally();
}

// Without tips the title is just the reward text or the skip reminder.
std::string Gmanager::lossTitle() const {
    std::string tip;
    if (!tips.empty()) tip = tips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(tips.size())))];
    if (lvlIsCakeRewarded) return tip + hud::fill(lossRewardText, CakeRewardForW);
    return tip + " " + skipmsg;
}

// Skipping ends here too, so a skipped level pays the reward, counts as a win and moves the
// season's progress like a played one. The reward comes before updateStatUI so that the cupcakes
// shown include it, and the save comes last to take in every change.
void Gmanager::gameIsWon() {
    normalSpeed();
    consumeBoosts();
    payWinReward();
    countWin();
    hud::show(skipB, false);
    hud::show(WatchAdButton, false);
    hud::show(NextLevButton, true);
    playJingle(winClip);
    hud::show(WinConfety, true);
    updateStatUI();
    hud::setSprite(cakeImg, winSprite);
    hud::setSprite(GlowEffect, onGlow);
    gameWon = true;
    gameEnded = true;
    hud::show(game_over_UI, true);
    monthlyOrPermaLvCheck(std::string(enumName(seasonalLevel)));
    // Winning the tutorial level is having played it (as tutDone; the win's save keeps it).
    if (levelIsTutorial) ps::playedTut = true;
    Ssystem::saveAfterWin();
}

void Gmanager::payWinReward() {
    if (!lvlIsCakeRewarded) {
        hud::setText(title_text, Wining_text);
        return;
    }
    ps::Cupcakes = Mathf::AddClamped(ps::Cupcakes, CakeRewardForW);
    hud::setText(title_text, Wining_text + hud::fill(winRewardText, CakeRewardForW));
    hud::show(cupcakeInBag, true);
    hud::setText(winningCakeText, "(+" + std::to_string(CakeRewardForW) + ")");
}

// A level flagged as both Wits and Gambit counts for the Wits streak only. The achievement is
// unlocked on the win that brings the count exactly to the needed number: with 10 needed, the
// tenth win unlocks it and the eleventh does not ask again.
void Gmanager::countWin() {
    if (isWitsLev) {
        WitsWinStreak += 1;
        return;
    }
    if (!isGambitLev) return;
    ps::gambitWinCount += 1;
    const int needed = PG ? PG->gambitWinsForAch() : achievementRelay::defaultGambitWinsForAch;
    if (ps::gambitWinCount != needed) return;
    if (PG) PG->unlockAch(achievementRelay::gambitAchPosition);
    // Set even when there is no PG to unlock the achievement through.
    ps::gambitAchUnlocked = true;
}

void Gmanager::monthlyOrPermaLvCheck(const std::string& currentMonth) {
    // The save file's progress fields, in the order of the seasons table.
    static int* const progress[] = {
        &ps::oct_21_maxLevel, &ps::nov_21_maxLevel, &ps::dec_21_maxLevel, &ps::jan_22_maxLevel,
        &ps::feb_22_maxLevel, &ps::mar_22_maxLevel, &ps::apr_22_maxLevel, &ps::may_22_maxLevel,
        &ps::jun_22_maxLevel, &ps::jul_22_maxLevel, &ps::aug_22_maxLevel, &ps::sep_22_maxLevel};
    // Catches a missing entry but not a wrong order: the season's enum value is the index into the
    // table.
    static_assert(std::size(progress) == seasons.size(), "one progress field per season");
    const auto season = enumFromName<typing>(currentMonth);
    if (!season) return;
    int& maxLevel = *progress[static_cast<std::size_t>(*season)];
    // Stores the level after this one and never goes back: winning lvlId 4 turns a stored 3 into 5
    // but leaves a stored 8.
    maxLevel = std::max(maxLevel, lvlId + 1);
}

// Each number goes to two sets of texts; without a spawner the wave shows as 0.
void Gmanager::updateStatUI() {
    const int waves = waveS ? waveS->waveIndex : 0;
    for (const auto* texts : {&wave_index_q, &wave_index}) hud::setNumber(*texts, waves);
    for (const auto* texts : {&coin_UI_index_q, &coin_UI_index}) hud::setNumber(*texts, ps::Money);
    for (const auto* texts : {&lives_ui_index_q, &lives_ui_index}) hud::setNumber(*texts, ps::lives);
    for (const auto* texts : {&cupcake_c_UI_index_q, &cupcake_c_UI_index}) hud::setNumber(*texts, ps::Cupcakes);
}

// Spends only the kinds of boost this level allows; the others stay for later. It just clears
// flags, so a loss followed by a retry may call it twice.
void Gmanager::consumeBoosts() {
    if (regboostsAllowed) ps::haslifeboost = ps::hascoineboost = ps::hasdropboost = false;
    if (shieldBAllowed) ps::hasshieldboost = false;
}

// ---- skipping ----

void Gmanager::skipL() {
    if (ps::Cupcakes >= ps::skipCost) {
        // The cost is widened before it is negated, so the negation cannot overflow int.
        ps::Cupcakes = Mathf::AddClamped(ps::Cupcakes, -std::int64_t(ps::skipCost));
        // Raised before gameIsWon, whose save then holds the new price.
        ps::skipCost += 1;
        hud::show(game_over_UI, false);
        gameIsWon();
        return;
    }
    // The ad is offered only while the price has not risen above 1 and the ad limit is not
    // reached.
    const bool adOnOffer = ps::WatchedAds < ps::maxAds && ps::skipCost <= 1;
    refuseSkip(adOnOffer ? noCakesAdText : noCakesText, adOnOffer);
}

// Takes no cupcakes but raises the price like a paid skip: from 1 it goes to 2, and skipL then no
// longer offers an ad.
void Gmanager::SkipLViaAdd() {
    ps::skipCost += 1;
    hud::show(game_over_UI, false);
    gameIsWon();
}

void Gmanager::SkipLAdNotR() { refuseSkip(adNotReadyText, true); }

void Gmanager::SkipLViaAddFailed() { refuseSkip(adFailedText, true); }

// With offerAd false the ad button is left as it is; EndGame_lose has already hidden it.
void Gmanager::refuseSkip(std::string_view title, bool offerAd) {
    hud::setText(title_text, title);
    updateStatUI();
    hud::show(skipB, false);
    hud::show(NextLevButton, false);
    if (offerAd) hud::show(WatchAdButton, true);
    hud::show(game_over_UI, true);
}

// ---- retry and leaving ----
// A failed local save is logged by the save code; the player still gets the
// retry, the menu or the next level (the state is kept in memory and written
// by the next save that succeeds).

void Gmanager::Reset_G() {
    consumeBoosts();
    // Saved before the entry fee is looked at, so the spent boosts are kept even if the retry is
    // refused.
    Ssystem::saveLocally();
    if (lvlIsPayedToEnter) {
        // With a fee of 5, a player with 4 cupcakes gets the refusal and one with 5 enters and is
        // left with 0.
        if (ps::Cupcakes < RewardedLvEntryCost) {
            hud::show(cantRetryUI, true);
            return;
        }
        ps::Cupcakes = Mathf::AddClamped(ps::Cupcakes, -std::int64_t(RewardedLvEntryCost));
        Time::setTimeScale(startTimeScale);
        // A second save, so the fee is recorded before the scene loads again.
        Ssystem::saveLocally();
    } else {
        Time::setTimeScale(startTimeScale);
    }
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}

void Gmanager::mainMenuButton() {
    consumeBoosts();
    Ssystem::saveLocally();
    // Coming from the pause panel the time scale is 0, so it is restored before the loading
    // starts.
    normalSpeed();
    StartCoroutine(mainMenuloader());
}

void Gmanager::nextLevel() {
    Ssystem::saveLocally();
    normalSpeed();
    StartCoroutine(nextLevLoader(SceneManager::GetActiveScene().buildIndex + 1));
}

Routine Gmanager::mainMenuloader() {
    co_await LoadingBar::follow(SceneManager::LoadSceneAsync(MainMenuName), LoadingUI, progressBar, refreshRate);
}

Routine Gmanager::nextLevLoader(int lindex) {
    co_await LoadingBar::follow(SceneManager::LoadSceneAsync(lindex), LoadingUI, progressBar, refreshRate);
}

// Sets a plain 1, not startTimeScale, and does not save.
void Gmanager::Quit_L() {
    Time::setTimeScale(1);
    consumeBoosts();
}

void Gmanager::TutorialIsOver() { tutorialFinished = true; }

// ---- time scale ----

void Gmanager::setSpeed(float scale) {
    // The fixed step grows with the scale, so the number of steps per real second stays the same:
    // a base of 0.02 at scale 2 becomes 0.04. A scale of 0 would make the step 0, which is why
    // ppause sets the time scale directly.
    Time::setTimeScale(scale);
    Time::setFixedDeltaTime(baseFixedDeltaTime * scale);
}

void Gmanager::normalSpeed() { setSpeed(startTimeScale); }

void Gmanager::speedUpx2() { setSpeed(speedup_time_1); }

void Gmanager::slowdownx05() { setSpeed(slowMo_speed); }

void Gmanager::Pause() {
    ppause();
    updateStatUI();
    GameSound::play(GameSound::panelOpen);
    hud::show(pause_UI, true);
}

// A pause while paused (time scale 0) keeps the speed stored by the first
// one: storing 0 would leave the level frozen after unPause().
void Gmanager::ppause() {
    if (Time::timeScale() != 0) prePauseTimeScale = Time::timeScale();
    if (BM) BM->disSelectTToBuild();
    Time::setTimeScale(0);
}

void Gmanager::unPause() {
    hud::show(pause_UI, false);
    // The time scale is enough here, as ppause left the fixed step alone.
    Time::setTimeScale(prePauseTimeScale);
}

void Gmanager::coldMode() { startEffect(0, freeze_speed, FreezeEffectTime); }

void Gmanager::HotMode() { startEffect(1, fire_speed, HeatEffectTime); }

// If effectSprite has no such entry the overlay keeps its present image, but the speed change
// still happens.
void Gmanager::startEffect(std::size_t sprite, float speed, float duration) {
    if (sprite < effectSprite.size()) hud::setSprite(effectUIImg, effectSprite[sprite]);
    hud::setAlpha(effectUICg, 1);
    setSpeed(speed);
    hud::show(effectUIGO, true);
    StartCoroutine(returnToNormalSpeedAfterEffect(duration));
}

Routine Gmanager::returnToNormalSpeedAfterEffect(float effectDuration) {
    co_await wait(effectDuration);
    // The scale tells who set it last, so freeze_speed and fire_speed must differ from the three
    // speeds compared below.
    const float scale = Time::timeScale();
    // The player chose a speed meanwhile: it stays, and so does the overlay.
    if (scale == slowMo_speed || scale == 1 || scale == speedup_time_1) co_return;
    // Runs four times, with alpha 1, 0.75, 0.5 and 0.25; the speed is normal from the first round
    // on, while the overlay is still fading.
    for (float t = 1; t > 0; t -= 0.25f) {
        hud::setAlpha(effectUICg, t);
        normalSpeed();
        co_await wait(0.25f);
    }
    hud::show(effectUIGO, false);
}

// ---- relays ----

void Gmanager::givePlayerMoney(int amount) {
    // The sum that arrives may differ from the amount asked for; enemy::payKiller shows the change
    // in Money instead.
    if (PS) PS->getMoney(amount);
}

// The lives counter flashes and the cake jolts red when an ant takes a life.
void Gmanager::lifeLost() {
    constexpr Color hurt{1, 0.2f, 0.15f, 1};
    for (const auto* lives : {&lives_ui_index_q, &lives_ui_index})
        if (Text* t = lives->get()) t->flash.start(hurt, 0.7f);
    // Looked up anew for each life lost; a scene without an object tagged Cake skips the jolt.
    if (GameObject* cake = GameObject::FindWithTag("Cake"))
        if (auto* look = cake->GetComponent<Renderer>()) look->flash.start(hurt, 0.5f);
}

void Gmanager::giveTovikMoney(int n) {
    if (tovik) tovik->getMoney(n);
}

// Despite the similar name this is for sales and goes to getMoneyFromSale, while giveTovikMoney
// above passes on kill rewards.
void Gmanager::giveTovkMoney(int money) {
    if (tovik) tovik->getMoneyFromSale(money);
}

void Gmanager::notfyTovikOfSelling() {
    if (tovik) tovik->towerSold();
}

void Gmanager::tellTovikPlayerBuilt(Ref<nodes> n) {
    if (tovik) tovik->PlayerBuiltTurret(n);
}

void Gmanager::tellTovikPlayersold() {
    if (tovik) tovik->PlayerSoldTurrets();
}

}  // namespace tw
