// Ants walking their paths: speed, turning, path choice, slows, the end of the
// path and the end of the level.
#include "tests/enemies/AntFixture.h"

#include "platform/physics/Physics.h"

namespace tw::test {
namespace {

TEST_F(AntTest, WalksItsPathAtItsSpeedAndCostsALifeAtTheEnd) {
    const int lives = player_stats::lives;
    enemy* e = spawnAnt([](enemy& a) { a.original_speed = 2; });
    Ref<enemy> ant = e;
    run(1);
    EXPECT_NEAR(e->transform().position().x, 2, 0.05);
    EXPECT_EQ(e->wavepointIndex, 1);
    EXPECT_EQ(e->max_wave_point, 2);
    run(2);
    EXPECT_NEAR(e->transform().position().x, 6, 0.05);
    EXPECT_EQ(e->wavepointIndex, 2);
    run(2.1);
    EXPECT_FALSE(ant);
    EXPECT_EQ(player_stats::lives, lives - 1);
    EXPECT_EQ(ws->enemiesAlive, 0);
    EXPECT_TRUE(gm->gameWon);  // the arrival ran the win test: no wave and no counted ant left
}

TEST_F(AntTest, TurnsSmoothlyTowardsTheNextWayPoint) {
    makePath<WayPoints1>("Path1", {{0, 0, 0}, {0, 0, 5}});
    enemy* e = spawnAnt([](enemy& a) {
        a.pathToFollow = path::path1;
        a.rotationSpeed = 5;
    }, {-5, 0, 5});  // facing +z, its first way point lies back to its right
    e->transform().setRotation(Quaternion::LookRotation({0, 0, 1}));
    run(0.02);
    const float firstStep = Quaternion::Angle(e->transform().rotation(), Quaternion::LookRotation({1, 0, -1}));
    EXPECT_GT(firstStep, 1.0f);  // one step turns only part of the way
    run(1);
    EXPECT_LT(Quaternion::Angle(e->transform().rotation(), Quaternion::LookRotation({1, 0, -1})), 1.0f);
}

struct PathCase {
    path which;
    float firstX;
};

class AntPathTest : public AntTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(AntPathTest, WalksTheListItsPathNames) {
    makePath<WayPoints1>("Path1", {{-3, 0, 0}, {-6, 0, 0}});
    makePath<WayPoints2>("Path2", {{3, 0, 3}, {6, 0, 6}});
    makePath<WayPoints3>("Path3", {{0, 0, -4}});
    enemy* e = spawnAnt([](enemy& a) { a.pathToFollow = GetParam().which; }, {0, 0, 0});
    run(0.04);
    ASSERT_TRUE(e->target);
    EXPECT_EQ(e->target->transform().position().x, GetParam().firstX);
}

INSTANTIATE_TEST_SUITE_P(FourPaths, AntPathTest,
                         ::testing::Values(PathCase{path::path0, 5}, PathCase{path::path1, -3},
                                           PathCase{path::path2, 3}, PathCase{path::path3, 0}));

TEST_F(AntTest, OneStepSlowLastsOneStepAndPermanentSlowStays) {
    enemy* e = spawnAnt();
    run(0.02);
    e->Slow(0.5f);
    const float x = e->transform().position().x;
    run(0.02);
    EXPECT_NEAR(e->transform().position().x - x, 0.5f * 0.02f, 1e-4);
    EXPECT_FLOAT_EQ(e->speed, 1);

    e->perma_slow_enem(0.25f);
    run(1);
    EXPECT_FLOAT_EQ(e->speed, 0.75f);
    e->Slow(0.6f);  // the last call sets a permanently slowed ant's speed for good
    run(1);
    EXPECT_FLOAT_EQ(e->speed, 0.4f);
}

TEST_F(AntTest, SlowsDoNotStack) {
    enemy* e = spawnAnt();
    run(0.02);
    e->Slow(0.5f);
    e->Slow(0.5f);
    EXPECT_FLOAT_EQ(e->speed, 0.5f);
}

TEST_F(AntTest, StopsWithinOnePollingIntervalOnceTheLevelHasEnded) {
    enemy* e = spawnAnt();
    run(0.5);
    Gmanager::gameEnded = true;
    run(Gmanager::theAllChecker + 0.02);
    EXPECT_FALSE(e->enabled());
    const float x = e->transform().position().x;
    run(1);
    EXPECT_EQ(e->transform().position().x, x);
}

// All ants step from one loop. The ant that reaches the cake with the last
// life ends the level, which puts the time step back to normal speed: the
// ants after it in the same step walk by the new time step, a disabled one
// does not walk, and the one that left play stops.
TEST_F(AntTest, AntsStepInOneLoopEachByTheTimeStepOfItsTurn) {
    enemy* first = spawnAnt();
    enemy* second = spawnAnt();
    enemy* disabled = spawnAnt();
    run(0.02);
    const Ref<GameObject> end = WayPoints::points.back();
    const float starts[] = {9.95f, 6, 7};
    enemy* ants[] = {first, second, disabled};
    for (int i = 0; i < 3; ++i) {
        ants[i]->transform().setPosition({starts[i], 0, 0});
        ants[i]->wavepointIndex = ants[i]->max_wave_point;
        ants[i]->target = end;
    }
    disabled->setEnabled(false);
    gm->speedUpx2();
    ASSERT_GT(Time::fixedDeltaTime(), 0.03f);
    player_stats::lives = 1;
    const Ref<enemy> leaving = first;
    engine.frame(0.02f);  // one step of the doubled time step
    EXPECT_FALSE(leaving);
    EXPECT_TRUE(gm->gameLost);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(second->transform().position().x, 6 + 0.02f);
    EXPECT_EQ(disabled->transform().position().x, 7);
}

// Stands in for the level manager: runs `onLifeLost` when a life is lost.
class LevelProbe : public antLevelRelay {
public:
    std::function<void()> onLifeLost;
    bool multiPlayer() const override { return false; }
    void CheckLives() override {}
    void coldMode() override {}
    void HotMode() override {}
    void givePlayerMoney(int) override {}
    void giveTovikMoney(int) override {}
    void lifeLost() override { onLifeLost(); }
};

// The ants' step moves them without the transform telling the physics world
// and tells it itself; an arrival runs the level's code, which must already
// see the ants that stepped before it where they are now (the runner faces
// its way, so no turn tells it).
TEST_F(AntTest, AnArrivalSeesTheAntsThatSteppedBeforeItWhereTheyAreNow) {
    enemy* runner = spawnAnt([](enemy& a) {
        a.original_speed = 50;  // 1 unit a step
        a.rotationSpeed = 50;   // turned all the way in one step
    });
    enemy* arriving = spawnAnt();
    run(0.04);
    const Vec3 ahead = runner->transform().position() + Vec3{1, 0, 0};
    int found = -1;
    auto* level = GameObject::Create("Level")->AddComponent<LevelProbe>();
    level->onLifeLost = [&] { found = static_cast<int>(Physics::OverlapSphere(ahead, 0.05f).size()); };
    arriving->transform().setPosition({9.95f, 0, 0});
    arriving->wavepointIndex = arriving->max_wave_point;
    arriving->target = WayPoints::points.back();
    arriving->GMi = level;
    Physics::OverlapSphere({0, 0, 0}, 1);  // the world is up to date before the step
    engine.frame(0.02f);
    EXPECT_EQ(runner->transform().position(), ahead);
    EXPECT_EQ(found, 1);
}

// The level's code run by an arrival may move a way point: the ants after it
// in the same step walk towards where it is now.
TEST_F(AntTest, AnArrivalThatMovesAWayPointTurnsTheAntsAfterItInTheSameStep) {
    enemy* arriving = spawnAnt();
    enemy* follower = spawnAnt();
    run(0.02);
    auto* level = GameObject::Create("Level")->AddComponent<LevelProbe>();
    level->onLifeLost = [&] { follower->target->transform().setPosition({0, 0, 5}); };
    arriving->transform().setPosition({9.95f, 0, 0});
    arriving->wavepointIndex = arriving->max_wave_point;
    arriving->target = WayPoints::points.back();
    arriving->GMi = level;
    const Vec3 from = follower->transform().position();
    engine.frame(0.02f);
    const Vec3 walked = follower->transform().position() - from;
    EXPECT_GT(walked.z, 0.019f);
    EXPECT_LT(std::fabs(walked.x), 0.001f);
}

// The step looks the way points up once for all ants; an ant still walks to
// wherever its target is now, also a target that is not its path's point,
// and stops once its target is gone.
TEST_F(AntTest, WalksToItsTargetWhereverItIsAndStopsWhenItIsGone) {
    struct Case {
        const char* change;
        std::function<void(enemy&)> apply;
        Vec3 way;  // the direction it walks afterwards; zero: it stands
    };
    const std::vector<Case> cases{
        {"way point moved", [](enemy& a) { a.target->transform().setPosition({0, 0, 5}); }, {0, 0, 1}},
        {"another target", [](enemy& a) {
             GameObject* elsewhere = GameObject::Create("elsewhere");
             elsewhere->transform().setPosition({0, 0, -5});
             a.target = elsewhere;
         }, {0, 0, -1}},
        {"way point gone", [](enemy& a) { Object::Destroy(a.target.get()); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        makePath<WayPoints>("Path0", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
        enemy* e = spawnAnt();
        run(0.02);
        ASSERT_EQ(e->wavepointIndex, 1);
        c.apply(*e);
        run(0.02);  // the target gone is gone at the end of this frame
        const Vec3 before = e->transform().position();
        run(0.2);
        const Vec3 walked = e->transform().position() - before;
        EXPECT_NEAR(Vec3::Distance(walked, c.way * 0.2f), 0, 0.005f);
        Object::Destroy(&e->gameObject());
    }
}

// A walker whose step is longer than twice its way-point sensitivity (fast, or
// at a high time scale with its longer physics step) must still reach the end.
TEST_F(AntTest, FastAntAtAHighTimeScaleStillReachesTheEnd) {
    Time::setTimeScale(2.45f);
    Time::setFixedDeltaTime(0.02f * 2.45f);
    const int lives = player_stats::lives;
    Ref<enemy> ant = spawnAnt([](enemy& a) { a.original_speed = 7; });
    run(5);
    EXPECT_FALSE(ant);
    EXPECT_EQ(player_stats::lives, lives - 1);
}

}  // namespace
}  // namespace tw::test
