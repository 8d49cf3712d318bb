// What the player sees of a fight, none of it part of the level's state: a
// hurt ant's health bar and flash, a kill's burst and coin pop with the coins
// paid (the ally's kills pay the ally), a tap's ripple, and the cake and the lives counter flashing when an
// ant takes a life.
#include "core/LevelTally.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectBoard.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "tests/enemies/AntFixture.h"

namespace tw::test {
namespace {

class AntFeedbackTest : public AntTest {
protected:
    void SetUp() override {
        AntTest::SetUp();
        GameObject::Create("Camera")->AddComponent<Camera>();
    }

    enemy* standingAnt(Vec3 at = {1, 0, 1}) {
        enemy* ant = spawnAnt(
            [](enemy& a) {
                a.original_speed = 0;
                a.worth = 20;
            },
            at);
        ant->gameObject().AddComponent<Renderer>();
        run(0.02);
        return ant;
    }

    static std::vector<std::string> pieces() {
        std::vector<std::string> names;
        for (const EffectBoard::Effect& e : EffectBoard::live()) names.push_back(e.piece + (e.label.empty() ? "" : " " + e.label));
        return names;
    }
};

TEST_F(AntFeedbackTest, AHurtAntShowsItsHealthAndFlashesAndAKillBurstsAndPopsThePay) {
    enemy* ant = standingAnt();
    const Renderer& look = *ant->GetComponent<Renderer>();
    EXPECT_EQ(look.meter.get(), 0.0f);  // full health: no bar
    EXPECT_EQ(look.flash.strength(), 0.0f);

    ant->killer = "player";
    ant->TakeDamage(4);
    EXPECT_FLOAT_EQ(look.meter.get(), 0.6f);
    EXPECT_GT(look.flash.strength(), 0.9f);
    EXPECT_TRUE(pieces().empty());

    player_stats::Money = 100;
    ant->TakeDamage(10);
    EXPECT_EQ(pieces(), (std::vector<std::string>{"kill_burst", "coin_pop +20"}));
    EXPECT_EQ(LevelTally::earned, 20);
}

TEST_F(AntFeedbackTest, TheAllysKillBurstsWithoutPayingThePlayer) {
    enemy* ant = standingAnt();
    ant->killer = "tovik";
    ant->TakeDamage(100);
    EXPECT_EQ(pieces(), std::vector<std::string>{"kill_burst"});
}

TEST_F(AntFeedbackTest, ATapOnAnAntRipples) {
    player_stats::pressDamage = 1;
    standingAnt();
    Input::tapWorld({1, 0, 1});
    engine.frame(0.02f);
    EXPECT_EQ(pieces(), std::vector<std::string>{"tap_ripple"});
}

TEST_F(AntFeedbackTest, AnAntAtTheCakeFlashesTheCakeAndTheLivesCounterAndCountsItsPath) {
    GameObject* cake = GameObject::Create("cake");
    cake->setTag("Cake");
    const Renderer& cakeLook = *cake->AddComponent<Renderer>();
    Text& lives = *GameObject::Create("Lives")->AddComponent<Text>();
    gm->lives_ui_index = lives;
    spawnAnt([](enemy& a) { a.original_speed = 20; });
    run(1);
    EXPECT_EQ(player_stats::lives, 4);
    EXPECT_GT(cakeLook.flash.strength(), 0.0f);
    EXPECT_GT(lives.flash.strength(), 0.0f);
    EXPECT_EQ(LevelTally::arrivals[0], 1);
}

}  // namespace
}  // namespace tw::test
