// The partner's side of the emoji conversation (multiPlayerManager_a).
#include "ally/multiPlayerManager_a.h"

#include "ally/RandomPick.h"
#include "ally/multiPlayerSceneManager.h"
#include "level/Gmanager.h"
#include "platform/ui/Hud.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"

#include <string>

namespace tw {

// Draws new limits so that the partner's patience differs between levels. Upper bounds are
// excluded: with the default limits maxReplies is 10 to 25, and angerTolerance is 3 to 8.
void multiPlayerManager_a::resetConversation() {
    hud::show(speechBubble, false);
    initiatedGreeting = false;
    repliedbackToGreeting = false;
    wavedAtP2 = 0;
    replies = 0;
    maxReplies = Random::Range(replyMinLimit, replyMaxLimit);
    waveatP2MaxTolerance = Random::Range(4, 12);
    angerTolerance = Random::Range(3, 9);
    glassesTolerance = Random::Range(4, 12);
    sellreply = false;
}

bool multiPlayerManager_a::silenced() const {
    return spiteful || multiPlayerSceneManager::lostConnection || Gmanager::gameEnded;
}

bool multiPlayerManager_a::oneOf(int n, std::initializer_list<int> values) {
    for (int v : values)
        if (v == n) return true;
    return false;
}

// Puts a random sprite of `set` into the partner's bubble image; false (and
// nothing shown) for an empty set.
bool multiPlayerManager_a::show(const std::vector<Sprite>& set) {
    const Sprite* sprite = RandomPick::from(set);
    if (!sprite) return false;
    hud::setSprite(emojiImg, *sprite);
    return true;
}

// Only a reply that really has a picture counts towards maxReplies; an empty set costs nothing.
bool multiPlayerManager_a::counted(const std::vector<Sprite>& set) {
    if (!show(set)) return false;
    ++replies;
    return true;
}

bool multiPlayerManager_a::finalAnswer() {
    if (!counted(angeredMe)) return false;
    // Set only after the picture was found. From then on answer() stays silent once the replies
    // are used up.
    finalreply = true;
    return true;
}

// Call it after show() has succeeded, or the bubble opens with the previous picture.
void multiPlayerManager_a::speak() { bubble_.open(*this, speechBubble, TTL); }

void multiPlayerManager_a::greet() {
    // greet_N is the chance in tenths: 0 rules a greeting out, and 10 lets it pass every draw.
    if (Random::Range(0, 10) >= greet_N || silenced() || !show(greetingEmojis)) return;
    initiatedGreeting = true;
    speak();
}

// ---- the player's emojis ----

void multiPlayerManager_a::increaseAnger() { ++anger; }

void multiPlayerManager_a::increaseGlasses() { ++glasses; }

void multiPlayerManager_a::increaseWaves() {
    ++wavedAtP2;
    Log::info("waved at the partner " + std::to_string(wavedAtP2) + " times");
}

void multiPlayerManager_a::reactToEmojis(int emoji) {
    const float t = AI == typing::noob          ? Random::Range(2.2f, 4.5f)
                    : AI == typing::intermedeate ? Random::Range(1.7f, 3.5f)
                                                 : Random::Range(1.2f, 3.0f);
    if (multiPlayerSceneManager::lostConnection || spiteful) return;
    reactionTime = t;
    // react_N is a chance in tenths as well: with 7, the draws 0 to 6 start an answer and 7 to 9
    // leave the emoji unanswered.
    if (Random::Range(0, 10) < react_N) StartCoroutine(reaction(emoji, t));
}

// The answer is decided when its delay is over, so it sees the counters the
// emoji raised; the partner may have been silenced meanwhile.
Routine multiPlayerManager_a::reaction(int emoji, float rtime) {
    co_await wait(rtime);
    if (silenced()) co_return;
    if (answer(emoji, waveIndex())) speak();
}

// Picks the picture by the phase of the level and returns whether one was set, which tells
// reaction() whether to open the bubble.
bool multiPlayerManager_a::answer(int e, int w) {
    if (w < 2) {
        // Before wave 2 there is one exchange at most: a partner that has greeted or replied
        // already stays quiet.
        if (initiatedGreeting || repliedbackToGreeting || e > 11) return false;
        // Marked before a picture is chosen, so an empty set uses up this reply too.
        repliedbackToGreeting = true;
        if (oneOf(e, {1, 5, 6, 8, 9, 10, 11})) return show(greetingEmojis);
        if (oneOf(e, {0, 2, 7})) return show(angerReplyInit);
        if (oneOf(e, {3, 4})) return show(confidentSet);
        return false;
    }
    if (w == 2) return false;
    if (w <= 5) {
        if (replies >= maxReplies) return false;
        Log::info(">3");
        if (e == 10 && wavedAtP2 >= 4) return counted(confidentSet);
        return evaluateAndReply(e);
    }
    if (replies < maxReplies) {
        // The counter already includes the emoji being answered: with a tolerance of 3, the third
        // anger emoji is the first to get an annoyed reply.
        if (e == 0) return anger >= angerTolerance ? counted(annoyedSet) : evaluateAndReply(0);
        if (e == 1) return glasses >= glassesTolerance ? counted(annoyedSet) : evaluateAndReply(1);
        if (e == 10) return counted(wavedAtP2 < waveatP2MaxTolerance ? confidentSet : annoyedSet);
        return evaluateAndReply(e);
    }
    // The replies are used up here, so waves 6 to 14 bring no more answers.
    if (w <= 14 || finalreply) return false;
    // With no replies left, evaluateAndReply turns down 0, 2 and 10 but still answers emojis such
    // as 1 or 7. Reaching the tolerance with 0 or 10 brings the final answer instead.
    if (e == 0) return anger < angerTolerance ? evaluateAndReply(0) : finalAnswer();
    if (e == 10) return wavedAtP2 < waveatP2MaxTolerance ? evaluateAndReply(10) : finalAnswer();
    return evaluateAndReply(e);
}

bool multiPlayerManager_a::evaluateAndReply(int y) {
    Log::info("evaluating for reply");
    const bool withinLimit = replies < maxReplies;
    if (oneOf(y, {1, 5, 6, 8, 9, 11}) || (y == 10 && withinLimit)) return counted(confident2Set);
    if (oneOf(y, {3, 4}) || (y == 2 && withinLimit)) return counted(anxiousSet);
    if (y == 7) return counted(enemiesAlive() >= 25 ? anxiousSet : sadnessreplyset);
    if (y == 0 && withinLimit) return counted(angerReplyInit);
    return false;
}

// ---- talking to itself ----

void multiPlayerManager_a::evaluateSelftalking(int wave) {
    if (spiteful || multiPlayerSceneManager::lostConnection || sellreply) return;
    const int a = Random::Range(0, 10);
    // initConversation_N is a chance in tenths, raised by half from talktiveWaveLimite on: a value
    // of 4 gives 40% before (0 to 3) and 60% after (0 to 5).
    const bool talk = wave < talktiveWaveLimite ? a < initConversation_N : 1.5 * initConversation_N > a;
    if (!talk) return;
    emote(wave);
    Log::info("I should have talked!");
}

// The goodbye and the "you hardly build" message are shown like every other
// message (the bubble opens), so the player sees them.
void multiPlayerManager_a::emote(int wave) {
    if (silenced()) return;
    bool chosen = false;
    if (myTurretsSold >= SellingTolerance && !sellreply) {
        chosen = show(byeSet);
        // Set even if no picture was found. It ends the talking to itself and also keeps getSad
        // quiet.
        sellreply = true;
    } else if (waveIndex() >= 4 && playerbuiltturrs <= 1 && !spiteful) {
        chosen = show(anxiousSet);
        sellreply = true;
    } else if (wave >= Q4ofLevel) {
        // The highest limit is tested first, since a wave this late would normally pass the lower
        // limits as well. Below Q2ofLevel nothing is chosen and the bubble stays closed.
        chosen = show(enemiesAlive() >= 15 ? anxiousSet : confident2Set);
    } else if (wave >= Q3ofLevel) {
        chosen = show(confidentSet);
    } else if (wave >= Q2ofLevel) {
        chosen = show(myTurretsSold >= 6 ? anxiousSet : confident2Set);
    }
    if (chosen) speak();
}

void multiPlayerManager_a::getSad() {
    if (sadReaction || silenced() || sellreply) return;
    // Allows one sad reaction only, and is set before the picture is looked for, so an empty
    // losingSet uses it up as well.
    sadReaction = true;
    if (show(losingSet)) speak();
}

}  // namespace tw
