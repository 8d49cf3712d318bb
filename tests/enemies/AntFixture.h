#pragma once
// A small level built in code for the ant tests: a level manager, a spawner
// with no waves of its own (so the win test passes once no counted ant is
// left), the per-level player object, an ally stand-in and path 0 running
// from the origin along +x.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/player_stats.h"
#include "enemies/WayPoints.h"
#include "enemies/WayPoints1.h"
#include "enemies/WayPoints2.h"
#include "enemies/WayPoints3.h"
#include "enemies/enemy.h"
#include "level/sadReaction.h"
#include "level/Gmanager.h"
#include "towers/buildManager.h"
#include "level/allyRelay.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "tests/support/GameTest.h"
#include "waves/waveSpawner.h"

namespace tw::test {

// Stands in for the co-op ally: records the credits it is paid and how often
// it was asked to look sad.
class AllyStandIn : public allyRelay, public sadReaction {
public:
    int credits = 0;
    int sadCalls = 0;
    void getSad() override { ++sadCalls; }
    void getMoney(int n) override { credits += n; }
    void getMoneyFromSale(int) override {}
    void towerSold() override {}
    void PlayerBuiltTurret(Ref<nodes>) override {}
    void PlayerSoldTurrets() override {}
};

// Placed on the hit-effect template: counts the effects spawned.
class EffectProbe : public Behaviour {
public:
    static inline int spawned = 0;
    void Awake() { ++spawned; }
};

class AntTest : public GameTest {
protected:
    Engine engine;
    Gmanager* gm = nullptr;
    waveSpawner* ws = nullptr;
    player_stats* ps = nullptr;
    AllyStandIn* ally = nullptr;
    Template effect;

    void SetUp() override {
        Random::InitState(3);
        EffectProbe::spawned = 0;
        engine.beginBatch();
        ws = GameObject::Create("Spawner")->AddComponent<waveSpawner>();
        gm = GameObject::Create("GM")->AddComponent<Gmanager>();
        ps = GameObject::Create("Player")->AddComponent<player_stats>();
        ally = GameObject::Create("Ally")->AddComponent<AllyStandIn>();
        gm->waveS = ws;
        gm->PS = ps;
        gm->tovik = ally;
        ws->GM = gm;
        engine.endBatch();
        engine.frame(0.02f);
        player_stats::lives = 5;
        GameObject* prototype = engine.createPrototype("hit");
        prototype->AddComponent<EffectProbe>();
        effect = Template(prototype, "hit");
        makePath<WayPoints>("Path0", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    }

    void TearDown() override {
        Random::clearScript();
        GameTest::TearDown();
    }

    // This level has no save system: the level manager's save at the end of
    // the level is refused and logged.
    bool tolerated(const LogLine& line) const override { return unsaved(line); }


    template <class List>
    void makePath(const std::string& name, const std::vector<Vec3>& points) {
        GameObject* pathObject = GameObject::Create(name);
        for (std::size_t i = 0; i < points.size(); ++i) {
            GameObject* p = GameObject::Create(name + "_" + std::to_string(i), &pathObject->transform());
            p->transform().setPosition(points[i]);
        }
        pathObject->AddComponent<List>();
    }

    // A counted ant at `position`, as the spawner makes one; it starts on the
    // next frame.
    enemy* spawnAnt(const std::function<void(enemy&)>& configure = {}, Vec3 position = {0, 0, 0}) {
        GameObject* go = GameObject::Create("ant");
        go->setTag("Enemy");
        go->transform().setPosition(position);
        go->AddComponent<SphereCollider>()->setRadius(0.3f);
        enemy* e = go->AddComponent<enemy>();
        e->particles = effect;
        if (configure) configure(*e);
        if (!e->isSpecialAnt) ++ws->enemiesAlive;
        return e;
    }

    // Runs `seconds` of game time in frames of one physics step each.
    void run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds / 0.02));
        for (int i = 0; i < frames; ++i) engine.frame(0.02f);
    }
};

}  // namespace tw::test
