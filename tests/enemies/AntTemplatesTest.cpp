// The game's ant templates load and carry what the rest of the game expects.
#include "enemies/AntKinds.h"
#include "game/BehaviourTypes.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/TemplateLibrary.h"
#include "tests/enemies/AntFixture.h"

namespace tw::test {
namespace {

// A generated template of a kind: the counted one on the first path, or the
// special-ant spawner's one.
struct AntTemplate {
    std::string name;
    const AntKind* kind;
    bool special;
};

// A kind that is counted and also has a special chance gives two entries; one with neither gives
// none. The stored pointers lead to the elements of antKinds themselves, so the loop has to bind
// by reference: a copy would leave them dangling.
std::vector<AntTemplate> generatedTemplates() {
    std::vector<AntTemplate> out;
    for (const AntKind& kind : antKinds) {
        if (kind.counted) out.push_back({"ant_" + std::string(kind.name) + "_p0", &kind, false});
        if (kind.specialChance > 0) out.push_back({"super_" + std::string(kind.name), &kind, true});
    }
    return out;
}

// GoogleTest finds this by argument-dependent lookup and prints the template's name for a failing
// case instead of the raw bytes of the struct.
void PrintTo(const AntTemplate& t, std::ostream* os) { *os << t.name; }

class AntTemplateTest : public AntTest, public ::testing::WithParamInterface<AntTemplate> {
protected:
    BehaviourRegistry registry;
    void SetUp() override {
        AntTest::SetUp();
        registerAllTypes(registry);
    }
};

TEST_P(AntTemplateTest, LoadsAsADrawableTaggedAntWithItsHitEffect) {
    const AntTemplate& t = GetParam();
    TemplateLibrary templates(registry, TW_ASSET_DIR "/templates");
    GameObject* go = Object::Instantiate(templates.get(t.name), {0, 0, 0}, {});
    // The ASSERT checks end the test before a null pointer is used below; a failed EXPECT still
    // lets the other fields be compared.
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->tag(), t.kind->golden ? "GoldenAnt" : "Enemy");
    const auto* e = go->GetComponent<enemy>();
    ASSERT_NE(e, nullptr);
    // Follows the template, not the kind: a kind with both templates is checked once with false
    // and once with true.
    EXPECT_EQ(e->isSpecialAnt, t.special);
    EXPECT_EQ(e->canFreeze, t.kind->freezes);
    EXPECT_EQ(e->canHeatUp, t.kind->heats);
    EXPECT_EQ(e->worth, t.kind->worth);
    EXPECT_TRUE(e->particles);
    const auto* look = go->GetComponent<Renderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sprite, t.kind->sprite);
    EXPECT_NE(go->GetComponent<SphereCollider>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AntTemplateTest,
                         ::testing::ValuesIn(generatedTemplates()));

TEST_F(AntTest, TemplateNamingAPathOutsideTheFourIsALoadError) {
    BehaviourRegistry registry;
    registerAllTypes(registry);
    TemplateLibrary templates(registry, TW_TEST_DATA "/waves/templates");
    // A normal return reaches FAIL. The error has to name the template, the field and the bad
    // value.
    try {
        templates.get("lost_walker");
        FAIL() << "no error";
    } catch (const SceneError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("lost_walker"), std::string::npos) << message;
        EXPECT_NE(message.find("pathToFollow"), std::string::npos) << message;
        EXPECT_NE(message.find("path7"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace tw::test
