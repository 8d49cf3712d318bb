// Taps on ants and the ally's jinx boxes.
#include "level/gonnaDie.h"
#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "tests/enemies/AntFixture.h"

namespace tw::test {
namespace {

// Drives taps through the pointer input and jinx hits through trigger spheres, then checks the
// ant's health, its killer and the number of hit effects spawned. The fixture's level is built
// first and a camera is added to it; the tests then place ants and triggers and advance the engine
// frame by frame. Tap tests hold the ant still at the tapped point, while trigger tests let it
// walk along +x at its default speed of 1 into a sphere.
class AntHitsTest : public AntTest {
protected:
    void SetUp() override {
        AntTest::SetUp();
        GameObject::Create("Camera")->AddComponent<Camera>();
    }

    GameObject* triggerAt(const char* name, const char* tag, Vec3 position) {
        GameObject* box = GameObject::Create(name);
        box->setTag(tag);
        box->transform().setPosition(position);
        auto* trigger = box->AddComponent<SphereCollider>();
        trigger->setTrigger(true);
        trigger->setRadius(0.5f);
        return box;
    }

    void jinxBoxAt(Vec3 position) { triggerAt("JinxBox", "JinxBox", position); }

    // Runs one frame after the tap, so the caller can check the result at once.
    void tapAt(Vec3 world) {
        Input::tapWorld(world);
        engine.frame(0.02f);
    }
};

TEST_F(AntHitsTest, ReleasingThePointerOverAnAntDealsTheTapDamage) {
    player_stats::pressDamage = 3;
    // Speed 0 is set before the ant starts, so it is still at the tapped point; one tap takes its
    // health from 10 to 10 - 3 = 7.
    enemy* e = spawnAnt([](enemy& a) { a.original_speed = 0; }, {1, 0, 1});
    run(0.02);
    tapAt({1, 0, 1});
    EXPECT_FLOAT_EQ(e->health, 7);
    EXPECT_EQ(e->killer, "player");
    EXPECT_EQ(EffectProbe::spawned, 1);
    tapAt({3, 0, 3});  // beside the ant
    EXPECT_FLOAT_EQ(e->health, 7);
}

TEST_F(AntHitsTest, PressOnAnAntReleasedElsewhereIsNoTap) {
    player_stats::pressDamage = 3;
    enemy* e = spawnAnt([](enemy& a) { a.original_speed = 0; }, {1, 0, 1});
    run(0.02);
    Input::pointerDown(Input::screenPointOf({1, 0, 1}));
    Input::pointerMove(Input::screenPointOf({3, 0, 3}));
    Input::pointerUp(Input::screenPointOf({3, 0, 3}));
    engine.frame(0.02f);
    EXPECT_FLOAT_EQ(e->health, 10);
    EXPECT_EQ(EffectProbe::spawned, 0);
}

TEST_F(AntHitsTest, TapWithoutTapDamageShowsTheHitEffectOnly) {
    player_stats::pressDamage = 0;
    enemy* e = spawnAnt([](enemy& a) { a.original_speed = 0; }, {1, 0, 1});
    run(0.02);
    tapAt({1, 0, 1});
    EXPECT_FLOAT_EQ(e->health, 10);
    EXPECT_EQ(EffectProbe::spawned, 1);
}

TEST_F(AntHitsTest, HitEffectIsRemovedAfterTwoSeconds) {
    spawnAnt([](enemy& a) { a.original_speed = 0; }, {1, 0, 1});
    run(0.02);
    tapAt({1, 0, 1});
    // The effect's prototype carries an EffectProbe too and must be left out. This counts the
    // copies present now, whereas EffectProbe::spawned never goes down during a test.
    const auto effects = [&] {
        int n = 0;
        for (GameObject* go : engine.objects())
            if (!go->isPrototype() && go->GetComponent<EffectProbe>()) ++n;
        return n;
    };
    EXPECT_EQ(effects(), 1);
    run(1.9);
    EXPECT_EQ(effects(), 1);
    run(0.2);
    EXPECT_EQ(effects(), 0);
}

TEST_F(AntHitsTest, JinxBoxHitsTwiceHalfASecondApartForTheAlly) {
    player_stats::pressDamage = 3;
    // The sphere starts at x = 2.5 and the ant's radius is 0.3, so they touch near x = 2.2, about
    // 2.2 s in; the 5 s limit below only ends the wait if no hit comes.
    jinxBoxAt({3, 0, 0});
    enemy* e = spawnAnt([](enemy& a) { a.startHealth = 100; });
    run(0.02);
    while (e->health == 100 && Time::time() < 5) engine.frame(0.02f);
    EXPECT_FLOAT_EQ(e->health, 97);
    EXPECT_EQ(e->killer, "tovik");
    // 24 frames after the first hit the health is still 97; two more frames pass the half second
    // and bring 94.
    run(0.48);
    EXPECT_FLOAT_EQ(e->health, 97);
    run(0.04);
    EXPECT_FLOAT_EQ(e->health, 94);
    run(1);
    EXPECT_FLOAT_EQ(e->health, 94);
    EXPECT_EQ(EffectProbe::spawned, 2);
}

TEST_F(AntHitsTest, EveryJinxBoxEnteredHitsTwice) {
    player_stats::pressDamage = 3;
    jinxBoxAt({3, 0, 0});
    jinxBoxAt({6, 0, 0});
    enemy* e = spawnAnt([](enemy& a) { a.startHealth = 100; });
    // Contacts come near x = 2.2 and x = 5.2, and after 8 s the ant is still short of the path's
    // end at x = 10. Four hits of 3 take 100 to 88.
    run(8);
    EXPECT_FLOAT_EQ(e->health, 88);
}

TEST_F(AntHitsTest, JinxKillPaysTheAllyInACoopLevel) {
    gm->lvlIsMultiPlayer_tovik = true;
    player_stats::pressDamage = 6;
    jinxBoxAt({3, 0, 0});
    // The first hit leaves 10 - 6 = 4 health and the second kills. The Ref tests false once the
    // ant is gone, where a plain pointer would dangle.
    Ref<enemy> ant = spawnAnt([](enemy& a) { a.worth = 25; });
    run(5);
    EXPECT_FALSE(ant);
    EXPECT_EQ(ally->credits, 25);
}

TEST_F(AntHitsTest, AntPassingTheCakeSensorAsksTheAllyForItsSadReaction) {
    triggerAt("Sensor", "Untagged", {6, 0, 0})->AddComponent<gonnaDie>()->tovik = ally;
    GameObject* bystander = GameObject::Create("bystander");
    bystander->transform().setPosition({6, 0, 0});
    bystander->AddComponent<SphereCollider>();
    // The bystander already overlaps the sensor, so these frames show that a collider which is no
    // ant sets nothing off.
    run(0.1);
    EXPECT_EQ(ally->sadCalls, 0);
    spawnAnt();
    run(7);
    EXPECT_EQ(ally->sadCalls, 1);
}

}  // namespace
}  // namespace tw::test
