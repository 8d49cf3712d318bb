#pragma once
// The computer-driven partner of the co-op level, presented as a matched
// online player. It draws a difficulty tier and its tolerances, earns credits
// from its kills and sales, and on a timed evaluation loop builds, upgrades
// and unlocks spots; when the player sells its towers it takes revenge
// (selling the player's recorded towers, jinx boxes) or turns spiteful and
// sells at random. It also talks in emojis: greets, answers the player's
// emojis by the phase of the level, talks to itself and looks sad when an ant
// nears the cake. The level manager relays kills, sales and the player's
// building to it (allyRelay); the near-the-cake sensor asks for getSad.
//
// Building is in multiPlayerManager_a.cpp, the conversation in
// multiPlayerManager_a_talk.cpp.

#include "ally/ChatBubble.h"
#include "level/sadReaction.h"
#include "level/allyRelay.h"
#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/time/Routine.h"
#include "platform/ui/Image.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace tw {

class nodes;
class turrete;
class waveSpawner;

class multiPlayerManager_a : public allyRelay, public sadReaction {
public:
    enum class typing { noob, intermedeate, expert };
    friend constexpr auto enumNames(typing) {
        return std::array<std::string_view, 3>{"noob", "intermedeate", "expert"};
    }

    // ---- building and economy ----
    typing AI = typing::noob;
    int credits = 200;
    int myTurretsSold = 0;
    int minSellingTolerance = 5, MaxSellingTolerance = 10;
    int SellingTolerance = 0;
    bool spiteful = false;
    int spitnessThreshold = 3;
    int playerbuiltturrs = 0;
    std::vector<Ref<nodes>> playerNodesWithTurs;
    int turArryCounter = 0;
    bool soldPlayerTurretsForInitRevenger = false;
    float evalTime = 7.0f;
    int buildingThreshold = 5;
    float evalTimeMin_N = 6.5f, evalTimeMax_N = 11.5f;
    int buildChanceMax_N = 5;
    float evalTimeMin_I = 4.2f, evalTimeMax_I = 10.5f;
    int buildChanceMax_I = 3;
    float evalTimeMin_E = 4.2f, evalTimeMax_E = 8.5f;
    int buildChanceMax_E = 4;
    int Q2ofLevel = 0, Q3ofLevel = 0, Q4ofLevel = 0;
    std::vector<Ref<GameObject>> sportTojinx;
    Template jinxBox;
    std::vector<Ref<nodes>> AllNode;
    std::vector<Ref<nodes>> InitGameNode;
    std::vector<Template> turretToBuild;
    std::vector<int> turretToBuildCost;
    Ref<waveSpawner> WS;
    Ref<Image> P2Img, P2Frame;
    std::vector<Sprite> P2Imgsprt, P2Framesprt;

    static constexpr int unlockPrice = 450;
    static constexpr const char* ownerTag = "tovik";
    static constexpr Color allyTowerTint{0.62f, 0.82f, 1.0f, 1.0f};

    // ---- conversation ----
    bool initiatedGreeting = false;
    bool repliedbackToGreeting = false;
    bool finalreply = false;
    int wavedAtP2 = 0, anger = 0, glasses = 0;
    int replies = 0;
    int replyMinLimit = 10, replyMaxLimit = 26;
    int maxReplies = 0;
    int waveatP2MaxTolerance = 0, angerTolerance = 0, glassesTolerance = 0;
    float reactionTime = 0;
    bool sellreply = false;
    bool sadReaction = false;
    int greet_N = 0, react_N = 0, initConversation_N = 0;
    int talktiveWaveLimite = 0;
    Ref<GameObject> speechBubble;
    Ref<Image> emojiImg;
    std::vector<Sprite> greetingEmojis, angerReplyInit, annoyedSet, confidentSet, angeredMe, confident2Set,
        sadnessreplyset, anxiousSet, byeSet, losingSet;
    float TTL = 2.0f;

    template <class V>
    void fields(V& v);

    void Start();

    // ---- relayed by the level manager ----
    void getMoney(int n) override;
    void getMoneyFromSale(int money) override;
    void towerSold() override;
    void PlayerBuiltTurret(Ref<nodes> node) override;
    void PlayerSoldTurrets() override;

    // ---- conversation, called by the player's emoji picker and the sensor ----
    void reactToEmojis(int emoji);
    void increaseAnger();
    void increaseGlasses();
    void increaseWaves();
    void greet();
    void evaluateSelftalking(int wave);
    void getSad() override;

    // The ally's towers standing on the level's spots now.
    int towersStanding() const;

    // ---- steps of the loop, public for the ally's tests ----
    void choosePlayer2Profile();
    void drawTier();
    void resetConversation();
    // One evaluation; false when a noob ally gives up (the loop ends).
    bool evaluate();
    void considerBuilding();
    int buildingChanceCalculator() const;
    void getevalTime();
    float DeterminBuildSpeed() const;
    void considerOtherActionExp(std::size_t spot);
    void Jinx();
    bool evaluateAndReply(int y);
    void emote(int wave);

    Routine checkNodeAvailability();
    Routine sellOffTurrets();
    Routine sellFromPlayerTurrets();
    Routine reaction(int emoji, float rtime);

private:
    static bool levelEnded();
    int waveIndex() const;
    int enemiesAlive() const;
    std::size_t buildableKinds() const;
    static bool isFree(const nodes* spot);
    bool build(std::size_t kind, nodes* spot);
    static void markAsAllys(GameObject& tower);
    bool otherActionAllowed();
    void startRevengeSale();

    Routine lateStart();
    Routine recurringActions();
    Routine spiteLoop();
    Routine InitGeneralTurrBuilder(std::size_t spot);
    Routine initSpacesTurrBuilder(std::size_t spot);
    Routine GeneralTurrBuilder(std::size_t spot);

    // The partner stays quiet: spite mode, a lost connection or the level's end.
    bool silenced() const;
    bool answer(int emoji, int wave);
    bool show(const std::vector<Sprite>& set);
    bool counted(const std::vector<Sprite>& set);
    bool finalAnswer();
    void speak();
    static bool oneOf(int n, std::initializer_list<int> values);

    ChatBubble bubble_;
};

template <class V>
void multiPlayerManager_a::fields(V& v) {
    v("AI", AI);
    v("credits", credits);
    v("myTurretsSold", myTurretsSold);
    v("minSellingTolerance", minSellingTolerance);
    v("MaxSellingTolerance", MaxSellingTolerance);
    v("SellingTolerance", SellingTolerance);
    v("spiteful", spiteful);
    v("spitnessThreshold", spitnessThreshold);
    v("playerbuiltturrs", playerbuiltturrs);
    v("turArryCounter", turArryCounter);
    v("soldPlayerTurretsForInitRevenger", soldPlayerTurretsForInitRevenger);
    v("evalTime", evalTime);
    v("buildingThreshold", buildingThreshold);
    v("evalTimeMin_N", evalTimeMin_N);
    v("evalTimeMax_N", evalTimeMax_N);
    v("buildChanceMax_N", buildChanceMax_N);
    v("evalTimeMin_I", evalTimeMin_I);
    v("evalTimeMax_I", evalTimeMax_I);
    v("buildChanceMax_I", buildChanceMax_I);
    v("evalTimeMin_E", evalTimeMin_E);
    v("evalTimeMax_E", evalTimeMax_E);
    v("buildChanceMax_E", buildChanceMax_E);
    v("Q2ofLevel", Q2ofLevel);
    v("Q3ofLevel", Q3ofLevel);
    v("Q4ofLevel", Q4ofLevel);
    v("sportTojinx", sportTojinx);
    v("jinxBox", jinxBox);
    v("AllNode", AllNode);
    v("InitGameNode", InitGameNode);
    v("turretToBuild", turretToBuild);
    v("turretToBuildCost", turretToBuildCost);
    v("WS", WS);
    v("P2Img", P2Img);
    v("P2Frame", P2Frame);
    v("P2Imgsprt", P2Imgsprt);
    v("P2Framesprt", P2Framesprt);
    v("initiatedGreeting", initiatedGreeting);
    v("repliedbackToGreeting", repliedbackToGreeting);
    v("finalreply", finalreply);
    v("wavedAtP2", wavedAtP2);
    v("anger", anger);
    v("glasses", glasses);
    v("replies", replies);
    v("replyMinLimit", replyMinLimit);
    v("replyMaxLimit", replyMaxLimit);
    v("sellreply", sellreply);
    v("sadReaction", sadReaction);
    v("greet_N", greet_N);
    v("react_N", react_N);
    v("initConversation_N", initConversation_N);
    v("talktiveWaveLimite", talktiveWaveLimite);
    v("speechBubble", speechBubble);
    v("emojiImg", emojiImg);
    v("greetingEmojis", greetingEmojis);
    v("angerReplyInit", angerReplyInit);
    v("annoyedSet", annoyedSet);
    v("confidentSet", confidentSet);
    v("angeredMe", angeredMe);
    v("confident2Set", confident2Set);
    v("sadnessreplyset", sadnessreplyset);
    v("anxiousSet", anxiousSet);
    v("byeSet", byeSet);
    v("losingSet", losingSet);
    v("TTL", TTL);
}

}  // namespace tw
