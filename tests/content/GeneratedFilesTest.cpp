// The level files in assets/ are the level generator's output, and what the
// generator writes fits the game: the build indices the menu relies on, and
// wave data the spawner can play (each ant group starts where its path
// starts, every wave has finished spawning before the next begins).
#include "Campaign.h"
#include "LevelGenerator.h"
#include "WavePlanner.h"
#include "core/Seasons.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace tw::levelgen {
namespace {

const LevelGenerator& generated() {
    static const LevelGenerator generator(TW_LEVELGEN_PARTS);
    return generator;
}

Json file(const std::string& path) { return Json::parse(generated().files().at(path)); }

TEST(GeneratedFiles, TheCommittedFilesAreTheGeneratorsOutput) {
    std::string stale;
    for (const std::string& path : generated().stale(TW_ASSET_DIR)) stale += "\n  " + path;
    EXPECT_TRUE(stale.empty()) << "run build/tools/levelgen/levelgen to bring these up to date:" << stale;
}

TEST(GeneratedFiles, TheBuildListHasTheIndicesTheMenuLoads) {
    const Json scenes = file("build.json").at("scenes");
    ASSERT_EQ(scenes.size(), static_cast<std::size_t>(firstTournamentBuildIndex() + tournamentLevels + 2));
    EXPECT_EQ(scenes[0], "main_1");
    for (const Season& season : seasons) {
        if (!season.hasLevels) continue;
        const auto first = static_cast<std::size_t>(firstBuildIndex(season.key));
        EXPECT_EQ(scenes[first], std::string(season.key) + "_1");
        EXPECT_EQ(scenes[first + levelsPerSeason - 1], std::string(season.key) + "_" + std::to_string(levelsPerSeason));
    }
    EXPECT_EQ(scenes[static_cast<std::size_t>(gambitBuildIndex())], "gambit_1");
    EXPECT_EQ(scenes[static_cast<std::size_t>(firstTournamentBuildIndex())], "tournament_1");
    // After every level, so no next-level button leads into them.
    EXPECT_EQ(scenes[scenes.size() - 2], "multi_1");
    EXPECT_EQ(scenes.back(), "tutorial_1");
}

// The spawner of every level: each group's template walks the path whose
// start is the spawn point the group uses, and the waves fit their interval.
TEST(GeneratedFiles, EveryWaveFitsItsSpawnerAndItsPaths) {
    for (const LevelPlan& level : Campaign::levels()) {
        SCOPED_TRACE(level.scene);
        const Json scene = file("scenes/" + level.scene + ".json");
        for (const Json& o : scene.at("objects")) {
            if (o.at("name") != "Spawner" && o.at("name") != "HardSpawner") continue;
            const Json& spawner = o.at("behaviours")[0].at("fields");
            const double interval = spawner.at("timeBetweenWaves").get<double>();
            const std::size_t points = spawner.at("MultiSpawnPoints").size();
            for (const Json& wave : spawner.at("waveParam")) {
                const auto path = [](const Json& name) { return name.get<std::string>().substr(std::string("ant_").size()); };
                const auto startsAt = [&](const Json& name, const Json& entry) {
                    EXPECT_LT(entry.get<std::size_t>(), points);
                    EXPECT_NE(path(name).find("_p" + std::to_string(entry.get<int>())), std::string::npos) << name;
                };
                startsAt(wave.at("enemyTemplate")[0], wave.at("spawnPointEntry"));
                double seconds = wave.at("enemyCountMin").get<int>() * wave.at("enemySRateMin").get<double>();
                if (wave.value("additionalSpawns", false))
                    for (std::size_t g = 0; g < wave.at("additionalEnemiesTemplate").size(); ++g) {
                        startsAt(wave["additionalEnemiesTemplate"][g], wave["addSpawnPointEntry"][g]);
                        seconds += wave["amountOfSpawns"][g].get<int>() * wave["addsRate"][g].get<double>();
                    }
                EXPECT_LE(seconds + WavePlanner::slack, interval);
            }
        }
    }
}

}  // namespace
}  // namespace tw::levelgen
