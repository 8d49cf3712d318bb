// The game's ant templates load and carry what the rest of the game expects.
#include "game/BehaviourTypes.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/TemplateLibrary.h"
#include "tests/enemies/AntFixture.h"

namespace tw::test {
namespace {

struct AntKind {
    const char* name;
    const char* tag;
    bool special;
    bool freezes;
    bool heats;
};

void PrintTo(const AntKind& k, std::ostream* os) { *os << k.name; }

class AntTemplateTest : public AntTest, public ::testing::WithParamInterface<AntKind> {
protected:
    BehaviourRegistry registry;
    void SetUp() override {
        AntTest::SetUp();
        registerAllTypes(registry);
    }
};

TEST_P(AntTemplateTest, LoadsAsADrawableTaggedAntWithItsHitEffect) {
    const AntKind& kind = GetParam();
    TemplateLibrary templates(registry, TW_ASSET_DIR "/templates");
    GameObject* go = Object::Instantiate(templates.get(kind.name), {0, 0, 0}, {});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->tag(), kind.tag);
    const auto* e = go->GetComponent<enemy>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->isSpecialAnt, kind.special);
    EXPECT_EQ(e->canFreeze, kind.freezes);
    EXPECT_EQ(e->canHeatUp, kind.heats);
    EXPECT_TRUE(e->particles);
    const auto* look = go->GetComponent<Renderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sprite, "ant");
    EXPECT_NE(go->GetComponent<SphereCollider>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AntTemplateTest,
                         ::testing::Values(AntKind{"ant_ordinary", "Enemy", false, false, false},
                                           AntKind{"ant_armoured", "Enemy", false, false, false},
                                           AntKind{"ant_fast", "Enemy", false, false, false},
                                           AntKind{"ant_golden", "GoldenAnt", true, false, false},
                                           AntKind{"ant_icy", "Enemy", true, true, false},
                                           AntKind{"ant_fiery", "Enemy", true, false, true}));

TEST_F(AntTest, TemplateNamingAPathOutsideTheFourIsALoadError) {
    BehaviourRegistry registry;
    registerAllTypes(registry);
    TemplateLibrary templates(registry, TW_TEST_DATA "/waves/templates");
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
