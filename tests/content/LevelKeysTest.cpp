// The keyboard in a shipped level: Space pauses and resumes through the pause
// and resume buttons, Esc closes the pause panel, 1 and 3 pick the normal and
// fast speeds when the fast-forward control is on screen; Tab walks through
// the player's towers, U upgrades and S sells the one whose panel is open.
#include "GameRun.h"
#include "tests/support/TempDirectory.h"

#include "core/LevelTally.h"
#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "towers/buildManager.h"
#include "towers/nodes.h"
#include "towers/turrete.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

TEST(LevelKeys, SpaceEscapeAndTheSpeedKeysUseTheLevelsControls) {
    const TempDirectory scratch("level-keys");
    const fs::path data = scratch.dir();
    {
        GameRun run(data);
        player_stats::hasFastFw = true;
        run.start("jan_22_3");
        run.frames(60);
        const float normal = Time::timeScale();

        Input::pressKey("space");
        run.frames(2);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(GameRun::shown("Canvas/Pause"));

        Input::pressKey("escape");
        run.frames(2);
        EXPECT_EQ(Time::timeScale(), normal);
        EXPECT_FALSE(GameRun::shown("Canvas/Pause"));

        Input::pressKey("3");
        run.frames(2);
        EXPECT_GT(Time::timeScale(), normal);
        Input::pressKey("1");
        run.frames(2);
        EXPECT_EQ(Time::timeScale(), normal);
    }
    fs::remove_all(data);
}

std::vector<nodes*> freeSpots() {
    std::vector<nodes*> spots;
    for (GameObject* o : Engine::current().objects())
        if (nodes* spot = o->isPrototype() ? nullptr : o->GetComponent<nodes>(); spot && !spot->isLocked && spot->isEmpty())
            spots.push_back(spot);
    return spots;
}

TEST(LevelKeys, TabWalksThroughTheTowersAndUAndSUpgradeAndSellTheOneShown) {
    const TempDirectory scratch("level-keys-towers");
    GameRun run(scratch.dir());
    run.start("jan_22_3");
    run.frames(3);
    const auto press = [&](const char* key) {
        Input::pressKey(key);
        run.frames(2);
    };
    player_stats::Money = 5000;
    const std::vector<nodes*> spots = freeSpots();
    ASSERT_GE(spots.size(), 2u);
    press("q");
    for (nodes* spot : {spots[0], spots[1]}) {
        Input::tapWorld(spot->transform().position());
        run.frames(2);
    }
    ASSERT_TRUE(spots[0]->turret && spots[1]->turret);
    const buildManager& manager = *buildManager::instance;
    const auto shown = [&]() -> GameObject* {
        const turrete* tower = manager.selectedTurret.get();
        return GameRun::shown("Canvas/TowerPanel") && tower ? &tower->gameObject() : nullptr;
    };

    press("tab");
    EXPECT_EQ(shown(), spots[0]->turret.get());
    press("tab");
    EXPECT_EQ(shown(), spots[1]->turret.get());
    press("tab");  // round to the first
    EXPECT_EQ(shown(), spots[0]->turret.get());

    const GameObject* before = spots[0]->turret.get();
    const int coins = player_stats::Money;
    press("u");
    run.frames(2);
    ASSERT_TRUE(spots[0]->turret);
    EXPECT_NE(spots[0]->turret.get(), before) << "the upgraded tower replaces the first";
    EXPECT_LT(player_stats::Money, coins);

    press("tab");  // the upgrade closed the panel; the new tower is the latest built
    ASSERT_EQ(shown(), spots[1]->turret.get());
    const int beforeSale = player_stats::Money;
    press("s");
    run.frames(30);
    EXPECT_FALSE(spots[1]->turret) << "sold";
    EXPECT_GT(player_stats::Money, beforeSale);
    EXPECT_FALSE(GameRun::shown("Canvas/TowerPanel"));

    // The level's tally, for the report after it: two builds and an upgrade paid, one sale.
    EXPECT_EQ(LevelTally::spent, 5000 - beforeSale);
    ASSERT_EQ(LevelTally::sold.size(), 1u);
    EXPECT_EQ(LevelTally::sold[0].title, "Slipper");
    EXPECT_EQ(LevelTally::refunded, player_stats::Money - beforeSale);

    // Once the level has ended, Tab opens no tower panel behind the end-of-level panel.
    player_stats::lives = 0;
    Gmanager::GMInstance->CheckLives();
    run.frames(60);
    press("tab");
    EXPECT_FALSE(GameRun::shown("Canvas/TowerPanel"));
}

}  // namespace
}  // namespace tw
