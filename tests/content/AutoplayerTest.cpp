// What the autoplayer does with what it sees, in shipped levels: it taps the
// golden ants (no tower can hurt them) until they die, and through a long
// level it upgrades towers to their last level and unlocks locked spots.
#include "ContentTest.h"
#include "GameRun.h"

#include "app/Autoplayer.h"
#include "app/LevelView.h"
#include "level/Gmanager.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/render/Renderer.h"
#include "towers/buildManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr int maxFrames = 60 * 60 * 30;

class AutoplayerTest : public ContentTest<> {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        Random::InitState(3);
        Autoplayer::start();
    }

    GameRun run{data};
};

TEST(LevelViewText, ReadsTheFirstWholeNumberWithItsSignWithinInt) {
    const std::pair<const char*, int> cases[] = {
        {"Upgrade for 150 Ant Coins", 150}, {"-20", -20}, {"coins: -7 left", -7},
        {"99999999999999999999", INT32_MAX}, {"-99999999999999999999", INT32_MIN}, {"no number", -1}, {"", -1},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(LevelView::numberIn(text), number) << text;
}

TEST_F(AutoplayerTest, TapsGoldenAntsToDeath) {
    run.start("jan_22_6");  // a level with golden ants
    const Vec3 cake = GameRun::find("CakeSpot").transform().position();
    std::map<std::uint64_t, std::pair<Ref<GameObject>, Vec3>> golden;  // by object sequence
    int killed = 0;
    std::vector<GameObject*> found;
    for (int i = 0; i < maxFrames && !Gmanager::gameEnded; ++i) {
        run.frames(1);
        GameObject::FindGameObjectsWithTag("GoldenAnt", found);
        for (GameObject* ant : found) golden[ant->sequence()] = {ant, ant->transform().position()};
        for (auto it = golden.begin(); it != golden.end();) {
            if (it->second.first) {
                it->second.second = it->second.first->transform().position();
                ++it;
                continue;
            }
            if (Vec3::Distance(it->second.second, cake) > 1) ++killed;  // gone before reaching the cake
            it = golden.erase(it);
        }
    }
    EXPECT_TRUE(Gmanager::GMInstance->gameWon);
    EXPECT_GT(killed, 0);
}

TEST_F(AutoplayerTest, UpgradesTowersToTheirLastLevelAndUnlocksSpots) {
    run.start("jan_22_8");
    ASSERT_TRUE(run.playUntilDecided(maxFrames));
    int topLevel = 0;
    for (GameObject* o : Engine::current().objects())
        if (const Renderer* r = o->GetComponent<Renderer>(); r && !o->isPrototype() && r->sprite.str().ends_with("_base:3"))
            ++topLevel;
    EXPECT_GT(topLevel, 0);
    EXPECT_GT(buildManager::instance->unlockCount, 1);  // one unlock or more
}

}  // namespace
}  // namespace tw
