// Target search, aiming, firing and beams of the towers.

#include "TowersTest.h"
#include "enemies/WayPoints.h"
#include "enemies/antLevelRelay.h"

#include <cmath>

namespace tw {
namespace {

using typing = turrete::typing;

// Places towers at the origin with ants around them, runs the engine for counted steps and reads
// the result from the tower's fields, the number of live bullets and the ants' health and speed.
// The gun and beam helpers build the two kinds of tower from templates, and each test adds its own
// ants. Ants present in a tower's first step are found at once; one that comes later has to wait
// for the next timed search or an explicit UpdateTarget. Tests that go through several cases
// destroy their objects and step once more, because the engine is shared.
class TurretTest : public TowersTest {
public:
    // A projectile tower at the origin whose shots never arrive (speed 0).
    turrete& gun(float fireRate = 2, float range = 10) {
        return placeTower(towerTemplate(towerType("slipper"),
                                        [&](turrete& t) {
                                            t.range = range;
                                            t.fireRate = fireRate;
                                            // Bullets that stand still stay alive while their
                                            // target does, so the number of live bullets equals
                                            // the number of shots fired.
                                            t.bulletTemplate = bulletTemplate(0, 1);
                                        }),
                          {0, 0, 0});
    }
    turrete& beam(float damagePerSecond, const std::function<void(turrete&)>& tune = {}) {
        return placeTower(towerTemplate(towerType("mag"),
                                        [&](turrete& t) {
                                            t.range = 10;
                                            t.use_ray = true;
                                            t.ray_damage = damagePerSecond;
                                            // Runs last, so a test can override the values set
                                            // above.
                                            if (tune) tune(t);
                                        }),
                          {0, 0, 0});
    }
};

TEST_F(TurretTest, TargetsTheNearestTaggedAntWithinRange) {
    // The towers here have a range of 5. An ant at (3, 0, 4) is exactly 5 away and still counts,
    // while (3, 0, 4.01) is about 5.008 away and does not.
    const struct {
        const char* name;
        std::vector<Vec3> ants;  // in creation order
        int expected;            // index of the targeted ant, -1 for none
    } cases[] = {
        {"nearest wins over earlier", {{4, 0, 0}, {0, 0, 2}}, 1},
        {"tie goes to the first found", {{3, 0, 0}, {-3, 0, 0}}, 0},
        {"tie goes to the first found, reversed", {{-3, 0, 0}, {3, 0, 0}, {0, 0, 3}}, 0},
        {"exactly at the range edge", {{3, 0, 4}}, 0},
        {"just beyond the range edge", {{3, 0, 4.01f}}, -1},
        {"none", {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<enemy*> ants;
        for (const Vec3& at : c.ants) ants.push_back(&makeAnt(at));
        turrete& tower = gun(2, 5);
        step();
        if (c.expected < 0) {
            EXPECT_FALSE(tower.target);
        } else {
            // The target is held twice, as the object and as its enemy component, and both must
            // belong to the same ant.
            EXPECT_EQ(tower.target.get(), &ants[c.expected]->gameObject());
            EXPECT_EQ(tower.targetEnemy.get(), ants[c.expected]);
        }
        Object::Destroy(&tower.gameObject());
        for (enemy* ant : ants) Object::Destroy(&ant->gameObject());
        // Destroyed objects go at the end of a frame. Without this step the ants of this case
        // could still be found by the tower of the next one.
        step();
    }
}

TEST_F(TurretTest, SearchesOnlyEverySearchTimerAndOnlyItsTag) {
    enemy& golden = makeAnt({6, 0, 0}, 1000, "GoldenAnt");
    // Much nearer than the golden ant, but with the default tag, so the search must pass it over.
    enemy& ordinary = makeAnt({1, 0, 0});
    turrete& tower = placeTower(towerTemplate(towerType("tapflu"),
                                              [](turrete& t) {
                                                  t.range = 10;
                                                  t.enemyTag = "GoldenAnt";
                                              }),
                                {0, 0, 0});
    step();
    EXPECT_EQ(tower.target.get(), &golden.gameObject());
    // The template sets only tower_type; the name in tur_type is filled in by the tower itself.
    EXPECT_EQ(tower.tur_type, "tapflu");

    // Out of range: kept until the next search, then dropped.
    golden.transform().setPosition({20, 0, 0});
    // At 0.4 s no new search has come round, so the ant 20 away is still the target despite the
    // range of 10. By 0.55 s a search has run and dropped it.
    engine.runFor(0.4);
    EXPECT_EQ(tower.target.get(), &golden.gameObject());
    engine.runFor(0.15);
    EXPECT_FALSE(tower.target);
    (void)ordinary;
}

TEST_F(TurretTest, FiresAtItsRateAndItsCountdownPausesWithoutTarget) {
    Time::setFixedDeltaTime(1.0f / 64);  // exact in binary: 32 steps are 0.5 s
    enemy& ant = makeAnt({3, 0, 0});
    turrete& tower = gun(2);
    step();  // start: target found, first shot at once
    EXPECT_EQ(liveObjects<bullet>(), 1);
    // At two shots a second the interval is 32 steps, so after 31 the second shot is still one
    // step off.
    step(31);
    EXPECT_EQ(liveObjects<bullet>(), 1);
    step();
    EXPECT_EQ(liveObjects<bullet>(), 2);
    step(15);  // a quarter second to the next shot
    // The step that fires also counts down. With the 15 steps after it, 16/64 s of the 0.5 s are
    // used up, which leaves 0.25.
    EXPECT_FLOAT_EQ(tower.fireCountdown, 0.25f);

    Object::Destroy(&ant.gameObject());
    step();  // the ant is gone from the end of this frame on
    // Read after the step in which the ant was still there, so the countdown has moved once more,
    // from 16/64 to 15/64 s.
    const float paused = tower.fireCountdown;
    step(100);
    EXPECT_FALSE(tower.target);
    EXPECT_EQ(tower.fireCountdown, paused);
    EXPECT_EQ(liveObjects<bullet>(), 0);  // shots at a lost target are removed

    makeAnt({0, 0, 3});
    // Searches at once instead of waiting for the timer, so that the steps to the next shot can be
    // counted exactly.
    tower.UpdateTarget();
    // These 15 steps use up the 15/64 s left from before the pause, and the shot follows in the
    // next step. A countdown that had run on or been reset would fire at another time.
    step(15);
    EXPECT_EQ(liveObjects<bullet>(), 0);
    step();
    EXPECT_EQ(liveObjects<bullet>(), 1);
}

TEST_F(TurretTest, TurnsItsHeadOnlyAboutTheVerticalAxis) {
    // The ant is off to the side and 3 up: the head has to turn 90 degrees about y but must not
    // tilt towards the height.
    makeAnt({5, 3, 0});
    turrete& tower = gun();
    step(200);
    const Vec3 euler = tower.partToRotate->transform().rotation().eulerAngles();
    EXPECT_NEAR(euler.y, 90, 0.5);
    EXPECT_NEAR(euler.x, 0, 1e-3);
    EXPECT_NEAR(euler.z, 0, 1e-3);
}

// An ant destroyed in the middle of a frame of several steps is aimed at
// (and beamed at) for the rest of that frame, as it is still there; from the
// next frame on the tower has no target and its head stays as it was turned.
TEST_F(TurretTest, AnAntDestroyedMidFrameIsAimedAtUntilItIsGone) {
    for (const bool beaming : {false, true}) {
        SCOPED_TRACE(beaming ? "beam" : "gun");
        enemy& ant = makeAnt({0, 0, 4});
        turrete& tower = beaming ? beam(1) : gun(2);
        step();
        ant.transform().setPosition({4, 0, 0});
        const Transform& head = tower.partToRotate->transform();
        const Quaternion before = head.rotation();
        Object::Destroy(&ant.gameObject());
        engine.frame(0.08f);  // four steps, the ant removed at their end
        EXPECT_FALSE(tower.target);
        const Quaternion turned = head.rotation();
        EXPECT_FALSE(turned == before);
        EXPECT_GT(turned.eulerAngles().y, 0);
        EXPECT_LT(turned.eulerAngles().y, 90);
        step(5);
        EXPECT_EQ(head.rotation(), turned);
        EXPECT_FLOAT_EQ(tower.damageDone, beaming ? 5 * 0.02f : 0);  // the first step and the four
        Object::Destroy(&tower.gameObject());
        step();
    }
}

TEST_F(TurretTest, BeamDamagePerSecondDoesNotDependOnTheStepLength) {
    const struct {
        float timeScale, step;
    } speeds[] = {{1, 0.02f}, {1, 0.01f}, {1, 0.05f}, {2.5f, 0.05f}, {0.55f, 0.011f}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.step);
        Time::setTimeScale(s.timeScale);
        Time::setFixedDeltaTime(s.step);
        enemy& ant = makeAnt({2, 0, 0});
        turrete& tower = beam(10);
        const double start = Time::fixedTime();
        // runFor is given real time, so both the duration and the frame length are divided by the
        // time scale. At scale 2.5 that is 0.4 s in frames of 0.02 s, which makes 20 frames of
        // 0.05 s and 1 s of game time.
        engine.runFor(1.0 / s.timeScale, s.step / s.timeScale);
        // The time is measured, not taken as 1 s, because rounding may add or drop a step; the
        // 0.05 allowed below is the longest step in the table.
        const double elapsed = Time::fixedTime() - start;
        // 1000 is the health makeAnt gives by default.
        EXPECT_NEAR(1000 - ant.health, 10 * elapsed, 1e-2);
        EXPECT_NEAR(elapsed, 1.0, 0.05);
        EXPECT_EQ(ant.killer, "player");
        Object::Destroy(&tower.gameObject());
        Object::Destroy(&ant.gameObject());
        step();
    }
}

// Stands in for the level manager: a kill's reward runs `onReward`.
class RewardProbe : public antLevelRelay {
public:
    std::function<void()> onReward;
    bool multiPlayer() const override { return false; }
    void givePlayerMoney(int) override { onReward(); }
    void CheckLives() override {}
    void coldMode() override {}
    void HotMode() override {}
    void giveTovikMoney(int) override {}
};

// All towers step from one loop. A beam's kill runs the level's code, here
// a reward that halves the time step: the beams after it in the same step
// burn by the new time step; damage alone changes nothing for them.
TEST_F(TurretTest, BeamsStepInOneLoopEachByTheTimeStepOfItsTurn) {
    auto* level = GameObject::Create("Level")->AddComponent<RewardProbe>();
    level->onReward = [] { Time::setFixedDeltaTime(0.01f); };
    const float xs[] = {0, 30, 60};
    std::vector<enemy*> ants;
    for (const float x : xs) {
        ants.push_back(&makeAnt({x, 0, 2}, 1000));
        ants.back()->GMi = Ref<antLevelRelay>(level);
        placeTower(towerTemplate(towerType("mag"),
                                 [](turrete& t) {
                                     t.range = 5;
                                     t.use_ray = true;
                                     t.ray_damage = 100;
                                 }),
                   {x, 0, 0});
    }
    step();  // each beam finds its ant and burns it for one step
    ASSERT_FLOAT_EQ(ants[2]->health, 998);
    ants[1]->health = 1;  // the middle beam kills in the next step
    step();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(ants[0]->health, 996);  // before the kill: the old time step
    EXPECT_TRUE(ants[1]->isDead);
    EXPECT_FLOAT_EQ(ants[2]->health, 997);  // after it: the new one
}

TEST_F(TurretTest, BeamSlowsForOneStepOrForGood) {
    // The walking ants need a path, and its end is far enough away that none arrives during the
    // test.
    GameObject& path = object("Path");
    object("End", {100, 0, 0}, &path);
    path.AddComponent<WayPoints>();
    auto walker = [&](Vec3 at) -> enemy& {
        enemy& ant = makeAnt(at);
        ant.original_speed = 1;
        ant.setEnabled(true);
        return ant;
    };
    enemy& slowed = walker({2, 0, 0});
    // A damage of 0 leaves the slowing as the beam's only effect.
    turrete& fan = beam(0, [](turrete& t) {
        t.can_slow = true;
        t.slow_factor = 0.5f;
    });
    auto stride = [&] {  // distance walked in one step
        const Vec3 before = slowed.transform().position();
        step();
        return Vec3::Distance(before, slowed.transform().position());
    };
    step(5);
    // Half of speed 1 over a step of 0.02 s is 0.01 units.
    EXPECT_NEAR(stride(), 0.5f * 0.02f, 1e-5);
    fan.setEnabled(false);  // the beam leaves the ant
    // The ant gets one step without the beam to return to its full speed before the next stride is
    // measured.
    step();
    EXPECT_FLOAT_EQ(slowed.speed, 1);
    EXPECT_NEAR(stride(), 0.02f, 1e-5);
    Object::Destroy(&fan.gameObject());
    Object::Destroy(&slowed.gameObject());
    step();

    enemy& sprayed = walker({0, 0, 2});
    turrete& spray = beam(0, [](turrete& t) {
        t.can_perma_slow = true;
        // 0.75 tells the share taken away from the share left: the speed must end at 1 - 0.75 =
        // 0.25. The factor of 0.5 above could not show this.
        t.perma_slow_factor = 0.75f;
    });
    step(3);
    spray.setEnabled(false);
    step(10);
    EXPECT_TRUE(sprayed.perma_slowed);
    EXPECT_FLOAT_EQ(sprayed.speed, 0.25f);
}

TEST_F(TurretTest, BeamVisualsAreOnExactlyWhileThereIsATarget) {
    // Put together by hand because towerTemplate adds no line, smoke or light.
    GameObject* root = engine.createPrototype("Beam");
    GameObject* line = engine.createPrototype("Line", &root->transform());
    GameObject* smoke = engine.createPrototype("Smoke", &root->transform());
    GameObject* glow = engine.createPrototype("Glow", &root->transform());
    auto* t = root->AddComponent<turrete>();
    t->use_ray = true;
    t->range = 10;
    t->ray_damage = 1;
    t->linerenderer = Ref<LineRenderer>(line->AddComponent<LineRenderer>());
    // The line and the light start switched off, so finding them on later proves that the tower
    // did it.
    t->linerenderer->setEnabled(false);
    t->ray_burn_smoke = Ref<ParticleSystem>(smoke->AddComponent<ParticleSystem>());
    t->glowglass = Ref<ParticleSystem>(glow->AddComponent<ParticleSystem>());
    t->burn_light = Ref<Light>(glow->AddComponent<Light>());
    t->burn_light->setEnabled(false);
    turrete& tower = placeTower(Template(root, "Beam"), {0, 0, 0});

    enemy& ant = makeAnt({3, 0, 1});
    step();
    EXPECT_TRUE(tower.linerenderer->enabled());
    EXPECT_TRUE(tower.burn_light->enabled());
    EXPECT_TRUE(tower.ray_burn_smoke->isPlaying());
    EXPECT_TRUE(tower.glowglass->isPlaying());
    // Point 1 is the far end of the line and lies exactly on the ant.
    EXPECT_EQ(tower.linerenderer->GetPosition(1), Vec3(3, 0, 1));
    EXPECT_EQ(tower.ray_burn_smoke->transform().position(), Vec3(3, 0, 1));

    Object::Destroy(&ant.gameObject());
    // The ant still exists during the first of these steps; the second is the first one without a
    // target.
    step(2);
    EXPECT_FALSE(tower.linerenderer->enabled());
    EXPECT_FALSE(tower.burn_light->enabled());
    EXPECT_FALSE(tower.ray_burn_smoke->isPlaying());
    EXPECT_FALSE(tower.glowglass->isPlaying());
}

TEST_F(TurretTest, ShowsItsRangeForAMomentAfterItStarts) {
    turrete& tower = gun();
    step();
    EXPECT_TRUE(tower.rangeIndicator->activeSelf());
    // The indicator has to go off between about 1.8 and 1.9 s after the first step.
    engine.runFor(1.8);
    EXPECT_TRUE(tower.rangeIndicator->activeSelf());
    engine.runFor(0.1);
    EXPECT_FALSE(tower.rangeIndicator->activeSelf());
}

TEST_F(TurretTest, StopsOnceTheLevelHasEnded) {
    makeAnt({3, 0, 0});
    // At 50 shots a second one is due every 0.02 s, so a tower that kept firing would soon change
    // the count.
    turrete& tower = gun(50);
    step();
    Gmanager::gameEnded = true;
    engine.runFor(0.5);
    EXPECT_FALSE(tower.enabled());
    // Counted only after the tower has switched itself off, since it may still have fired before
    // that.
    const int shots = liveObjects<bullet>();
    engine.runFor(1.0);
    EXPECT_EQ(liveObjects<bullet>(), shots);
}

}  // namespace
}  // namespace tw
