/*
 * Gives each test a copy of the level data, lets it patch the scene JSON, then loads the scene and
 * reaches its parts by object name. Edits have to come before the load. The accessors dereference
 * without a null check, so they need a loaded scene.
 */
#include "LevelTest.h"

namespace fs = std::filesystem;
using namespace tw;

void LevelTest::fillAssets(const fs::path& assets) {
    fs::copy(TW_TEST_DATA "/level", assets, fs::copy_options::recursive);
}

// The reference points into `scene`, so writing through it changes the document; a wrong name
// throws.
nlohmann::json& LevelTest::fieldsOf(nlohmann::json& scene, std::string_view object, std::string_view type) {
    for (auto& o : scene["objects"]) {
        if (o["name"] != object) continue;
        for (auto& b : o["behaviours"])
            if (b["type"] == type) return b["fields"];
    }
    throw std::logic_error("no behaviour " + std::string(type) + " on " + std::string(object));
}

void LevelTest::loadLevel() { scenes->load("level"); }

void LevelTest::startLevel() {
    loadLevel();
    engine.frame(frame);
}

Gmanager& LevelTest::gm() { return *object("Level").GetComponent<Gmanager>(); }
player_stats& LevelTest::player() { return *object("Player").GetComponent<player_stats>(); }
waveSpawner& LevelTest::spawner() { return *object("Spawner").GetComponent<waveSpawner>(); }

void LevelTest::setWaves(int waveIndex, int maxWave, int enemiesAlive) {
    spawner().waveIndex = waveIndex;
    spawner().maxWave = maxWave;
    spawner().enemiesAlive = enemiesAlive;
}

int LevelTest::writesOf(const char* loc) { return files.writes[*Ssystem::path(loc)]; }
