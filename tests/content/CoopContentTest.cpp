// The co-op level as shipped: the autoplayer wins it beside the computer ally
// whatever tier the ally draws (one CTest case per seed), and a run in which
// the player builds nothing is lost even with the ally's towers.
#include "ContentTest.h"
#include "GameRun.h"

#include "ally/multiPlayerManager_a.h"
#include "app/Autoplayer.h"
#include "level/Gmanager.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "waves/waveSpawner.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr int maxFrames = 60 * 60 * 20;

class CoopContentTest : public ContentTest<::testing::TestWithParam<std::uint64_t>> {
protected:

    void play(GameRun& run, bool autoplay) {
        Random::InitState(GetParam());
        if (autoplay) Autoplayer::start();
        run.start("multi_1");
        ASSERT_TRUE(run.playUntilDecided(maxFrames)) << "multi_1 was still running";
    }

    static const multiPlayerManager_a& ally() {
        return *dynamic_cast<const multiPlayerManager_a*>(Gmanager::GMInstance->tovik.get());
    }
    static std::string summary() {
        const auto& a = ally();
        return "waves " + std::to_string(Gmanager::GMInstance->waveS->waveIndex) + ", ally tier " +
               std::string(enumNames(a.AI)[static_cast<std::size_t>(a.AI)]) + ", ally towers " +
               std::to_string(a.towersStanding()) + ", ally credits " + std::to_string(a.credits);
    }
};

TEST_P(CoopContentTest, TheAutoplayerWinsBesideTheAlly) {
    GameRun run(data);
    play(run, true);
    EXPECT_TRUE(Gmanager::GMInstance->gameWon) << summary();
    EXPECT_GT(ally().towersStanding(), 0) << summary();  // the autoplayer leaves the ally's towers to it
}

TEST_P(CoopContentTest, ARunWithoutBuildingLosesIt) {
    GameRun run(data);
    play(run, false);
    EXPECT_TRUE(Gmanager::GMInstance->gameLost) << summary();
    EXPECT_NE(ally().credits, 200) << summary();  // the ally did build and earn meanwhile
}

INSTANTIATE_TEST_SUITE_P(Seeds, CoopContentTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
}  // namespace tw
