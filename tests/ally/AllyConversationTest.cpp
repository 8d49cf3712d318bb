// The partner's answers to the player's emojis by the phase of the level, its
// greeting, silence, self-talk and losing reaction, and the player's picker.

#include "AllyTest.h"
#include "ally/EmojeManager.h"

namespace tw {
namespace {

// Fixes the chances and tolerances that decide an answer, so that each test varies only the wave,
// the emoji and the counters.
class AllyConversationTest : public AllyTest {
public:
    AllyConversationTest() {
        ally->AI = Tier::expert;
        // With 10 the reactions in these tests come through, while 0 suppresses them, as
        // NoAnswersWithoutChanceOrWhenSilenced shows.
        ally->react_N = 10;
        ally->maxReplies = 20;
        ally->angerTolerance = 3;
        ally->glassesTolerance = 3;
        ally->waveatP2MaxTolerance = 5;
    }

    // The player sends `emoji` at `wave`; what the partner shows 3.5 s later.
    std::string answerTo(int emoji, int wave) {
        spawner->waveIndex = wave;
        ally->reactToEmojis(emoji);
        runFor(3.1);
        const std::string shown = shownEmoji();
        // Lets the bubble close before returning, so a following call cannot mistake this answer
        // for its own.
        runFor(ally->TTL);
        return shown;
    }
};

// The four counters are the state before the emoji is sent; answer is the sprite expected in the
// bubble, or "(none)" when it stays hidden.
struct ReplyCase {
    const char* name;
    int wave, emoji;
    int anger, glasses, waved, replies;
    std::string answer;
};

class AllyReplyTest : public AllyConversationTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(AllyReplyTest, RepliesByWaveBand) {
    const ReplyCase& c = GetParam();
    ally->anger = c.anger;
    ally->glasses = c.glasses;
    ally->wavedAtP2 = c.waved;
    ally->replies = c.replies;
    EXPECT_EQ(answerTo(c.emoji, c.wave), c.answer);
}

// The fixture puts the quarter limits at 4, 8 and 12, so waves 4, 9 and 15 stand for the early,
// middle and late bands. Counters sit on both sides of a tolerance: waving at wave 9 is welcome
// with 2 earlier waves but annoys at 5, the maximum. A replies value of 20 equals maxReplies and
// silences the early and middle bands, yet some late answers still come.
INSTANTIATE_TEST_SUITE_P(
    Bands, AllyReplyTest,
    ::testing::Values(ReplyCase{"greetingPhaseWave", 0, 10, 0, 0, 0, 0, "greeting"},
                      ReplyCase{"greetingPhaseAnger", 1, 0, 0, 0, 0, 0, "angerInit"},
                      ReplyCase{"greetingPhaseConfident", 1, 3, 0, 0, 0, 0, "confident"},
                      ReplyCase{"greetingPhaseUnknownEmoji", 1, 12, 0, 0, 0, 0, "(none)"},
                      ReplyCase{"waveTwoIsQuiet", 2, 1, 0, 0, 0, 0, "(none)"},
                      ReplyCase{"earlyWaving", 4, 10, 0, 0, 4, 0, "confident"},
                      ReplyCase{"earlyEvaluated", 4, 1, 0, 0, 0, 0, "confident2"},
                      ReplyCase{"earlySilentAtTheLimit", 4, 1, 0, 0, 0, 20, "(none)"},
                      ReplyCase{"midAngerTolerated", 9, 0, 1, 0, 0, 0, "angerInit"},
                      ReplyCase{"midAngerAnnoys", 9, 0, 3, 0, 0, 0, "annoyed"},
                      ReplyCase{"midGlassesAnnoy", 9, 1, 0, 3, 0, 0, "annoyed"},
                      ReplyCase{"midWavingWelcome", 9, 10, 0, 0, 2, 0, "confident"},
                      ReplyCase{"midWavingAnnoys", 9, 10, 0, 0, 5, 0, "annoyed"},
                      ReplyCase{"midManyAnts", 9, 7, 0, 0, 0, 0, "sadness"},
                      ReplyCase{"midSilentAtTheLimit", 9, 5, 0, 0, 0, 20, "(none)"},
                      ReplyCase{"lateAngeredPastTheLimit", 15, 0, 3, 0, 0, 20, "angered"},
                      ReplyCase{"lateWavingPastTheLimit", 15, 10, 0, 0, 6, 20, "angered"},
                      ReplyCase{"lateStillConfident", 15, 5, 0, 0, 0, 20, "confident2"},
                      ReplyCase{"lateNoAnswerForTwo", 15, 2, 0, 0, 0, 20, "(none)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllyConversationTest, AtMostOneGreetingAnswerAndNoneAfterGreetingFirst) {
    EXPECT_EQ(answerTo(1, 0), "greeting");
    EXPECT_EQ(answerTo(1, 0), "(none)");
    EXPECT_EQ(ally->replies, 0);  // greeting answers are not counted

    // Clears the mark left by the first half, so the silence checked below comes from the partner
    // having greeted first.
    ally->repliedbackToGreeting = false;
    ally->greet_N = 10;
    ally->greet();
    EXPECT_TRUE(ally->initiatedGreeting);
    // The greeting's own bubble has to close first, or it would be taken for an answer.
    runFor(ally->TTL + 0.1);
    EXPECT_EQ(answerTo(1, 0), "(none)");
}

TEST_F(AllyConversationTest, SilentAfterMaxRepliesUntilTheFinalAnswer) {
    ally->maxReplies = 2;
    EXPECT_EQ(answerTo(5, 6), "confident2");
    EXPECT_EQ(answerTo(5, 6), "confident2");
    EXPECT_EQ(answerTo(5, 6), "(none)");
    // Wave 14 is still silent although it lies past the last quarter limit of 12. In the table the
    // same emoji at wave 15 is answered even with the replies used up.
    EXPECT_EQ(answerTo(5, 14), "(none)");
    ally->anger = 5;
    EXPECT_EQ(answerTo(0, 15), "angered");
    EXPECT_TRUE(ally->finalreply);
    // The table answers this emoji at this wave with "confident2"; here finalreply is set and
    // nothing more is said.
    EXPECT_EQ(answerTo(5, 15), "(none)");
}

TEST_F(AllyConversationTest, NoAnswersWithoutChanceOrWhenSilenced) {
    ally->react_N = 0;
    EXPECT_EQ(answerTo(5, 6), "(none)");
    ally->react_N = 10;
    multiPlayerSceneManager::lostConnection = true;
    EXPECT_EQ(answerTo(5, 6), "(none)");
    // The flag is static, so it has to be put back for the rest of this test and for those that
    // follow.
    multiPlayerSceneManager::lostConnection = false;
    // Silenced while the answer was pending: it is not shown.
    spawner->waveIndex = 6;
    ally->reactToEmojis(5);
    runFor(0.5);
    // Half a second in, the answer is still pending. The check at 3.5 s lies beyond the 3.1 s
    // after which answerTo finds answers on show.
    ally->spiteful = true;
    runFor(3);
    EXPECT_EQ(shownEmoji(), "(none)");
}

// A later message restarts the bubble's timer: the first message's timer does
// not close the second early.
TEST_F(AllyConversationTest, OneBubbleTimerRestartedPerMessage) {
    ally->greet_N = 10;
    ally->greet();
    runFor(1.5);
    ally->getSad();
    EXPECT_EQ(shownEmoji(), "losing");
    runFor(1.0);  // 2.5 s after the greeting, 1 s after the sad face
    EXPECT_EQ(shownEmoji(), "losing");
    // The sad face is gone 2.2 s after it appeared, so a timer left over from the greeting would
    // have closed it by the 2.5 s check above.
    runFor(1.2);
    EXPECT_EQ(shownEmoji(), "(none)");
}

TEST_F(AllyConversationTest, SadReactionOnlyOnce) {
    ally->getSad();
    EXPECT_EQ(shownEmoji(), "losing");
    // Once the first bubble has closed, a visible face could only come from the second call.
    runFor(ally->TTL + 0.1);
    ally->getSad();
    EXPECT_EQ(shownEmoji(), "(none)");
}

TEST_F(AllyConversationTest, SelfTalkSaysGoodbyeAtTheTolerance) {
    ally->initConversation_N = 10;
    ally->SellingTolerance = 3;
    // Sales equal to the tolerance are enough for the goodbye.
    ally->myTurretsSold = 3;
    ally->evaluateSelftalking(6);
    EXPECT_EQ(shownEmoji(), "bye");
    EXPECT_TRUE(ally->sellreply);
    runFor(ally->TTL + 0.1);
    ally->getSad();  // the goodbye silences the losing reaction
    EXPECT_EQ(shownEmoji(), "(none)");
}

TEST_F(AllyConversationTest, SelfTalkByQuarterOfTheLevel) {
    ally->initConversation_N = 10;
    // Well above the number of sales, which is zero here, so the goodbye does not get in the way.
    ally->SellingTolerance = 9;
    ally->playerbuiltturrs = 5;
    spawner->waveIndex = 9;
    ally->emote(9);
    EXPECT_EQ(shownEmoji(), "confident");
    // Wave 1 lies before the first quarter limit of 4, where the partner does not talk to itself
    // even at the same chance.
    spawner->waveIndex = 1;
    runFor(ally->TTL + 0.1);
    ally->emote(1);
    EXPECT_EQ(shownEmoji(), "(none)");
}

// Adds the player's side of the chat, linked to the same ally, so a test can follow an emoji from
// the picker to the ally's counters.
class EmojiPickerTest : public AllyConversationTest {
public:
    EmojiPickerTest() {
        engine.beginBatch();
        GameObject& chat = object("Chat");
        picker = chat.AddComponent<EmojeManager>();
        picker->emojiSelectior = Ref<GameObject>(&object("Picker", {}, &chat));
        picker->emojiBubble = Ref<GameObject>(&object("PlayerBubble", {}, &chat));
        picker->emojiOfBubble = Ref<Image>(object("PlayerEmoji", {}, picker->emojiBubble.get()).AddComponent<Image>());
        // Twelve sprites make 0 to 11 the valid choices, and the numbered names show which one was
        // picked.
        for (int i = 0; i < 12; ++i) picker->emojis.push_back("emoji_" + std::to_string(i));
        picker->mpm = Ref<multiPlayerManager_a>(ally);
        engine.endBatch();
        step();
    }
    EmojeManager* picker = nullptr;
};

TEST_F(EmojiPickerTest, SendingAnEmojiShowsItAndCountsTheMood) {
    picker->toggleEmojiSelector();
    EXPECT_TRUE(picker->emojiSelectior->activeSelf());
    picker->emojiSelected(0);
    // Sent while the first bubble is still open: the sprite changes to the newer emoji, yet both
    // are counted, 0 as anger and 10 as a wave.
    picker->emojiSelected(10);
    EXPECT_FALSE(picker->emojiSelectior->activeSelf());
    EXPECT_TRUE(picker->emojiBubble->activeSelf());
    EXPECT_EQ(picker->emojiOfBubble->sprite, "emoji_10");
    EXPECT_EQ(ally->anger, 1);
    EXPECT_EQ(ally->wavedAtP2, 1);
    runFor(picker->TTL + 0.1);
    EXPECT_FALSE(picker->emojiBubble->activeSelf());
}

TEST_F(EmojiPickerTest, AnEmojiOutsideThePickerIsRefused) {
    // 12 is one past the last sprite and -1 one before the first, so both ends of the range are
    // covered.
    picker->emojiSelected(12);
    picker->emojiSelected(-1);
    EXPECT_FALSE(picker->emojiBubble->activeSelf());
    // An untouched reactionTime indicates that the refused emojis did not reach the ally either.
    EXPECT_EQ(ally->reactionTime, 0);
}

}  // namespace
}  // namespace tw
