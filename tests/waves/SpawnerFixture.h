#pragma once
// A small level built in code for the spawner tests: a default spawn point at
// x = 0 and three further points at x = 10, 20, 30; ant templates whose copies
// record what was spawned, where and when.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "towers/buildManager.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "platform/time/Time.h"
#include "waves/waveSpawner.h"
#include "waves/waveSpawner1.h"
#include "tests/support/GameTest.h"

namespace tw::test {

struct SpawnRecord {
    std::string kind;
    float x = 0;
    double time = 0;
    bool operator==(const SpawnRecord& o) const { return kind == o.kind && x == o.x; }
};

// Placed on ant templates: each spawned copy logs itself when it is created.
class SpawnProbe : public Behaviour {
public:
    std::string kind;
    static inline std::vector<SpawnRecord>* log = nullptr;

    void Awake() {
        if (log) log->push_back({kind, transform().position().x, Time::time()});
    }
};

class SpawnerTest : public GameTest {
protected:
    Engine engine;
    std::vector<SpawnRecord> spawns;
    GameObject* defaultPoint = nullptr;
    std::vector<GameObject*> points;

    void SetUp() override {
        Random::InitState(7);
        SpawnProbe::log = &spawns;
        defaultPoint = pointAt("Default", 0);
        for (int i = 0; i < 3; ++i) points.push_back(pointAt("P" + std::to_string(i), 10.0f * (i + 1)));
    }

    void TearDown() override {
        SpawnProbe::log = nullptr;
        Random::clearScript();
        GameTest::TearDown();
    }


    GameObject* pointAt(const std::string& name, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform().setPosition({x, 0, 0});
        return go;
    }

    Template ant(const std::string& kind) {
        GameObject* prototype = engine.createPrototype(kind);
        prototype->AddComponent<SpawnProbe>()->kind = kind;
        return Template(prototype, kind);
    }

    // The ghost ants a level shows before its first wave: not recorded.
    Template ghosts() { return Template(engine.createPrototype("ghosts"), "ghosts"); }

    // These levels have no save system: the level manager's save at the end
    // of a level is refused and logged.
    bool tolerated(const LogLine& line) const override { return unsaved(line); }

    Text* text(const std::string& name) { return GameObject::Create(name)->AddComponent<Text>(); }

    // A spawner on the test level, configured inside one creation batch so
    // that its Awake sees the configured fields, as in a loaded scene.
    template <class S>
    S* makeSpawner(const std::function<void(S&)>& configure) {
        engine.beginBatch();
        S* s = GameObject::Create("Spawner")->AddComponent<S>();
        s->DefaultSpawnPoint = defaultPoint;
        for (GameObject* p : points) s->MultiSpawnPoints.push_back(p);
        s->timeBetweenWaves = 10;
        s->ghostAnts = ghosts();
        configure(*s);
        engine.endBatch();
        return s;
    }

    // A wave of `count` ants of one template, one second apart.
    static Wave plainWave(const Template& t, int count) {
        Wave w;
        w.enemyTemplate = {t};
        w.enemyCountMin = count;
        w.enemySRateMin = 1;
        return w;
    }

    void runUntil(double time) {
        while (Time::time() < time) engine.frame(0.02f);
    }

    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const auto& s : spawns) out.push_back(s.kind);
        return out;
    }
};

}  // namespace tw::test
