#pragma once
// The fixture of the ally tests: the tower fixture's level pieces (build
// manager, spots, tower templates) plus a co-op level manager, a spawner whose
// counters the test drives, and the ally with spots, two tower kinds, a jinx
// box, a speech bubble and one distinct sprite per answer set (so a test can
// tell which set answered). The ally is made but not started: tests call its
// steps directly or start it with startAlly().

#include "ally/multiPlayerManager_a.h"
#include "ally/multiPlayerSceneManager.h"
#include "platform/time/Random.h"
#include "tests/towers/TowersTest.h"

#include <vector>

namespace tw {

class AllyTest : public TowersTest {
public:
    using Tier = multiPlayerManager_a::typing;
    static constexpr int spotCount = 4;
    static constexpr int towerPrice = 100;

    AllyTest() {
        Random::InitState(11);
        engine.beginBatch();
        GameObject& level = object("GM");
        gm = level.AddComponent<Gmanager>();
        gm->lvlIsMultiPlayer_tovik = true;
        spawner = object("Spawner").AddComponent<waveSpawner>();
        spawner->setEnabled(false);  // the counters are driven by hand
        gm->waveS = Ref<waveSpawner>(spawner);
        GameObject& allyObject = object("Ally");
        ally = allyObject.AddComponent<multiPlayerManager_a>();
        ally->setEnabled(false);  // started by startAlly()
        gm->tovik = Ref<allyRelay>(ally);
        bubble = &object("Bubble");
        bubble->SetActive(false);
        ally->speechBubble = Ref<GameObject>(bubble);
        ally->emojiImg = Ref<Image>(object("Emoji", {}, bubble).AddComponent<Image>());
        engine.endBatch();
        manager.GM = Ref<Gmanager>(gm);
        for (int i = 0; i < spotCount; ++i) spots.push_back(&readySpot({float(i) * 3, 0, 0}));
        configureAlly();
        step();
    }

    void configureAlly() {
        multiPlayerManager_a& a = *ally;
        a.WS = Ref<waveSpawner>(spawner);
        for (nodes* s : spots) a.AllNode.emplace_back(s);
        a.InitGameNode = {Ref<nodes>(spots[0]), Ref<nodes>(spots[1])};
        a.turretToBuild = {upgradable(towerType("slipper")), upgradable(towerType("boot"))};
        a.turretToBuildCost = {towerPrice, towerPrice};
        a.sportTojinx = {Ref<GameObject>(&object("JinxPlace", {1, 0, 1}))};
        a.jinxBox = jinxTemplate();
        a.playerNodesWithTurs.assign(spots.size(), Ref<nodes>());
        a.Q2ofLevel = 4;
        a.Q3ofLevel = 8;
        a.Q4ofLevel = 12;
        a.greetingEmojis = {"greeting"};
        a.angerReplyInit = {"angerInit"};
        a.annoyedSet = {"annoyed"};
        a.confidentSet = {"confident"};
        a.angeredMe = {"angered"};
        a.confident2Set = {"confident2"};
        a.sadnessreplyset = {"sadness"};
        a.anxiousSet = {"anxious"};
        a.byeSet = {"bye"};
        a.losingSet = {"losing"};
    }

    Template upgradable(turrete::typing kind) {
        return towerTemplate(kind, [&](turrete& t) {
            t.isUpgradable = true;
            t.upg_cost = 60;
            t.tur_price = towerPrice;
            t.nextTowerForUpg = towerTemplate(kind, [](turrete& next) { next.tur_price = 250; });
        });
    }

    Template jinxTemplate() {
        GameObject* box = engine.createPrototype("JinxBox");
        box->setTag("JinxBox");
        return Template(box, "JinxBox");
    }

    // The ally's set-up as the level's first frame runs it.
    void startAlly() {
        ally->setEnabled(true);
        step();
    }

    // A tower of the player on the spot, recorded as the build manager does.
    turrete& playerTower(nodes& spot) {
        GameObject* o = Object::Instantiate(ally->turretToBuild[0], spot.GetBuildPosition(), Quaternion::identity());
        spot.turret = Ref<GameObject>(o);
        auto& t = *o->GetComponent<turrete>();
        t.turNode = Ref<nodes>(spot);
        gm->tellTovikPlayerBuilt(Ref<nodes>(spot));
        step();
        return t;
    }

    int towersOf(const std::string& owner) const {
        int n = 0;
        for (const nodes* s : spots)
            if (const turrete* t = towerOn(*s); t && !t->leaving() && t->Turowner == owner) ++n;
        return n;
    }

    std::string shownEmoji() const { return bubble->activeSelf() ? ally->emojiImg->sprite : std::string("(none)"); }
    void runFor(double seconds) { engine.runFor(seconds, Time::fixedDeltaTime()); }

    buildManager& manager = makeManager();
    Gmanager* gm = nullptr;
    waveSpawner* spawner = nullptr;
    multiPlayerManager_a* ally = nullptr;
    GameObject* bubble = nullptr;
    std::vector<nodes*> spots;
};

}  // namespace tw
