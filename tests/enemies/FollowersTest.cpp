// The ghost ants and the minimal mover.
#include "enemies/Enemy_g.h"
#include "enemies/enemy_mvt.h"
#include "tests/enemies/AntFixture.h"

namespace tw::test {
namespace {

TEST_F(AntTest, GhostAntWalksThePathOnceAndLeavesWithoutCostingALife) {
    const int lives = player_stats::lives;
    // Above zero, so that a ghost taken off the count on leaving would show at the end.
    ws->enemiesAlive = 2;
    GameObject* go = GameObject::Create("ghost");
    Ref<Enemy_g> ghost = go->AddComponent<Enemy_g>();
    run(0.5);
    // Accepts 4.55 to 5.05: half a second at speed 10, less 0.2.
    EXPECT_NEAR(go->transform().position().x, 0.5f * 10 - 0.2f, 0.25f);
    run(1);
    EXPECT_FALSE(ghost);
    EXPECT_EQ(player_stats::lives, lives);
    EXPECT_EQ(ws->enemiesAlive, 2);
    EXPECT_FALSE(gm->gameEnded);
}

TEST_F(AntTest, MinimalMoverWalksPathZeroAtItsAntsSpeedEveryFrame) {
    const int lives = player_stats::lives;
    enemy* e = spawnAnt();
    ws->enemiesAlive = 3;
    e->setEnabled(false);  // only the mover moves the object
    e->speed = 2;
    Ref<enemy_mvt> mover = e->gameObject().AddComponent<enemy_mvt>();
    run(1);
    EXPECT_NEAR(e->transform().position().x, 2, 0.1);
    // With the first second this makes 5.2 s, up to 10.4 units at speed 2. The arrival costs a
    // life but leaves the count at 3.
    run(4.2);
    EXPECT_FALSE(mover);
    EXPECT_EQ(player_stats::lives, lives - 1);
    EXPECT_EQ(ws->enemiesAlive, 3);
}

}  // namespace
}  // namespace tw::test
