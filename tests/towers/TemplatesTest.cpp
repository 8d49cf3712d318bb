// The game's tower, projectile and effect templates load, chain their
// upgrades and carry what the window draws.

#include "TowersTest.h"
#include "game/BehaviourTypes.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/TemplateLibrary.h"
#include "towers/TowerKinds.h"

#include <set>
#include <string_view>
#include <vector>

namespace tw {
namespace {

// Every kind of the table; the beam towers hold their beam on the target.
struct Kind {
    std::string name;
    turrete::typing type;
    int levels;
    bool beam;
};

std::vector<Kind> tableKinds() {
    // Kept by hand beside the table: a new beam tower has to be added here, or the test will
    // expect it to carry a bullet template.
    const std::set<std::string_view> beams = {"mag", "flu", "tapflu", "poison"};
    std::vector<Kind> kinds;
    // The position in towerKinds becomes the typing value, so the order of the table matters and
    // not just its names.
    for (std::size_t i = 0; i < towerKinds.size(); ++i)
        kinds.push_back({std::string(towerKinds[i].name), turrete::typing{static_cast<std::uint8_t>(i)},
                         towerKinds[i].levels, beams.count(towerKinds[i].name) > 0});
    return kinds;
}

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

// TowersTest already brings the GoogleTest base class, so only the parameter interface is added;
// it supplies GetParam.
class TowerTemplateTest : public TowersTest, public ::testing::WithParamInterface<Kind> {
public:
    // The members are built before this body runs, so templates receives a registry that is still
    // empty. Templates may be fetched only after this line.
    TowerTemplateTest() { registerAllTypes(registry); }
    BehaviourRegistry registry;
    TemplateLibrary templates{registry, TW_ASSET_DIR "/templates"};
};

// Walks the upgrade chain from the first level through nextTowerForUpg and instantiates each
// level. A chain that is too short stops at the assertion inside the loop, one that is too long
// fails the check after it.
TEST_P(TowerTemplateTest, ChainsItsLevelsAndCarriesItsLook) {
    const Kind& kind = GetParam();
    Template level = templates.get("tower_" + kind.name);
    for (int n = 1; n <= kind.levels; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(level);
        GameObject* o = Object::Instantiate(level, {0, 0, 0}, Quaternion::identity());
        const turrete& t = *o->GetComponent<turrete>();
        EXPECT_EQ(t.tower_type, kind.type);
        EXPECT_EQ(t.use_ray, kind.beam);
        EXPECT_GT(t.range, 0);
        EXPECT_GT(t.tur_price, 0);
        // The base sprite carries the level while the head stays the same: boot at level 2 has
        // "tower_boot_base:2" and "tower_boot_head".
        EXPECT_EQ(o->GetComponent<Renderer>()->sprite,
                  std::string("tower_") + kind.name + "_base:" + std::to_string(n));
        EXPECT_EQ(t.partToRotate->GetComponent<Renderer>()->sprite, std::string("tower_") + kind.name + "_head");
        EXPECT_EQ(t.rangeIndicator->GetComponent<Renderer>()->materialName, "range_indicator");
        EXPECT_NE(o->GetComponent<SphereCollider>(), nullptr);
        if (kind.beam) {
            ASSERT_TRUE(t.linerenderer);
            // The beam starts switched off, as a new tower has no target yet.
            EXPECT_FALSE(t.linerenderer->enabled());
            EXPECT_TRUE(t.ray_burn_smoke && t.glowglass && t.burn_light);
        } else {
            ASSERT_TRUE(t.bulletTemplate);
            EXPECT_NE(t.bulletTemplate.prototype()->GetComponent<bullet>(), nullptr);
        }
        // With three levels, 1 and 2 can be upgraded and 3 cannot.
        EXPECT_EQ(t.isUpgradable, n < kind.levels);
        if (kind.type == towerType("poison") && n < kind.levels) {
            // The restriction names the level being bought, so level 1 asks for "spraylv2".
            EXPECT_EQ(t.restriction_before_upg, "spraylv" + std::to_string(n + 1));
        }
        if (kind.type == towerType("tapflu")) {
            EXPECT_EQ(t.enemyTag, "GoldenAnt");
        }
        level = t.nextTowerForUpg;
    }
    EXPECT_FALSE(level);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TowerTemplateTest, ::testing::ValuesIn(tableKinds()));

TEST_F(TowersTest, TemplateTowersDefendAgainstTemplateAnts) {
    BehaviourRegistry registry;
    registerAllTypes(registry);
    TemplateLibrary templates(registry, TW_ASSET_DIR "/templates");
    auto standingAnt = [&](const char* name, Vec3 at) -> enemy& {
        GameObject* o = Object::Instantiate(templates.get(name), at, Quaternion::identity());
        auto& ant = *o->GetComponent<enemy>();
        ant.setEnabled(false);  // no path in this test
        // Enough health to outlive the three seconds, so the ants are still there to be read at
        // the end.
        ant.health = ant.startHealth = 1000;
        return ant;
    };
    enemy& nearBoot = standingAnt("ant_ordinary_p0", {2, 0, 0});
    // About 0.71 from the first ant, since it is 0.5 away on both axes.
    enemy& nextToIt = standingAnt("ant_ordinary_p0", {2.5f, 0, 0.5f});
    enemy& golden = standingAnt("super_golden", {0, 0, 3});
    placeTower(templates.get("tower_boot"), {0, 0, 0});
    // This kind looks for the "GoldenAnt" tag, so it must pass over the ordinary ant at distance 2
    // and take the golden one at 3.
    turrete& glove = placeTower(templates.get("tower_tapflu"), {0, 0, 0});
    engine.runFor(3.0);
    EXPECT_LT(nearBoot.health, 1000);
    EXPECT_LT(nextToIt.health, 1000);  // caught in the blast
    EXPECT_EQ(nearBoot.killer, "player");
    EXPECT_EQ(glove.target.get(), &golden.gameObject());
    EXPECT_FLOAT_EQ(golden.health, 1000);  // slows, never damages
}

}  // namespace
}  // namespace tw
