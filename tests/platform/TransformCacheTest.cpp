// A child keeps its world pose once worked out: every change above it (or at
// it), and every new parent, must drop what it kept.

#include "EngineFixture.h"

#include "platform/time/Random.h"

#include <functional>

namespace tw::test {
namespace {

// The world pose worked out from the local values alone, root first, with
// the transform's own expressions: what it keeps must be exactly this.
struct Pose {
    Vec3 position;
    Quaternion rotation;
    Vec3 scale{1, 1, 1};
};

Pose composed(const Transform& t) {
    if (!t.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
    const Pose up = composed(*t.parent());
    return {up.position + up.rotation * Vec3::Scale(up.scale, t.localPosition()), up.rotation * t.localRotation(),
            Vec3::Scale(up.scale, t.localScale())};
}

using TransformCache = EngineTest;

TEST_F(TransformCache, KeptWorldPosesFollowEveryChangeAboveThemAndEveryNewParent) {
    Random::InitState(5);
    // Two roots with a chain of three below each, and a loose object.
    std::vector<GameObject*> all;
    for (int tree = 0; tree < 2; ++tree) {
        Transform* parent = nullptr;
        for (int depth = 0; depth < 4; ++depth) {
            GameObject* go = GameObject::Create("t" + std::to_string(tree) + "d" + std::to_string(depth), parent);
            go->transform().setLocalPosition({Random::Range(-2.0f, 2.0f), 0, Random::Range(-2.0f, 2.0f)});
            parent = &go->transform();
            all.push_back(go);
        }
    }
    all.push_back(GameObject::Create("loose"));
    auto any = [&]() -> Transform& { return all[static_cast<std::size_t>(Random::Range(0, static_cast<int>(all.size())))]->transform(); };
    const std::vector<std::function<void()>> changes{
        [&] { any().setLocalPosition({Random::Range(-3.0f, 3.0f), Random::Range(-1.0f, 1.0f), Random::Range(-3.0f, 3.0f)}); },
        [&] { any().setPosition({Random::Range(-9.0f, 9.0f), 0, Random::Range(-9.0f, 9.0f)}); },
        [&] { any().Rotate({0, Random::Range(0.0f, 120.0f), Random::Range(0.0f, 30.0f)}); },
        [&] { any().setRotation(Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0)); },
        [&] { any().setLocalScale(Vec3(1, 1, 1) * Random::Range(0.5f, 2.0f)); },
        [&] { any().SetParent(&any(), Random::Range(0, 2) == 0); },  // refused under a descendant
        [&] { any().SetParent(nullptr, Random::Range(0, 2) == 0); },
        [&] { any().Translate({Random::Range(-1.0f, 1.0f), 0, 0}); },
    };
    for (int round = 0; round < 300; ++round) {
        changes[static_cast<std::size_t>(Random::Range(0, static_cast<int>(changes.size())))]();
        for (GameObject* go : all) {
            const Pose want = composed(go->transform());
            ASSERT_EQ(go->transform().position(), want.position) << "round " << round << ", " << go->name();
            ASSERT_EQ(go->transform().rotation(), want.rotation) << "round " << round << ", " << go->name();
            ASSERT_EQ(go->transform().lossyScale(), want.scale) << "round " << round << ", " << go->name();
        }
    }
}

// A turn keeps the world position and scale a child has kept and works out
// its world rotation at once; what is kept below it must go. Reading one
// value of one object between changes leaves a mix of kept and dropped values
// for the turns to meet.
TEST_F(TransformCache, TurnsAmongKeptAndDroppedValuesLeaveTheComposedPose) {
    Random::InitState(11);
    // A chain of four below a root, and a second child of each link.
    std::vector<GameObject*> all;
    Transform* parent = nullptr;
    for (int depth = 0; depth < 5; ++depth) {
        GameObject* go = GameObject::Create("d" + std::to_string(depth), parent);
        go->transform().setLocalPosition({Random::Range(-2.0f, 2.0f), Random::Range(-1.0f, 1.0f), Random::Range(-2.0f, 2.0f)});
        go->transform().setLocalScale(Vec3(1, 1, 1) * Random::Range(0.5f, 2.0f));
        if (parent) all.push_back(GameObject::Create("side" + std::to_string(depth), parent));
        parent = &go->transform();
        all.push_back(go);
    }
    auto any = [&]() -> Transform& { return all[static_cast<std::size_t>(Random::Range(0, static_cast<int>(all.size())))]->transform(); };
    const std::vector<std::function<void()>> changes{
        [&] { any().setRotation(Quaternion::Euler(Random::Range(0.0f, 60.0f), Random::Range(0.0f, 360.0f), 0)); },
        [&] { any().setLocalRotation(Quaternion::Euler(0, Random::Range(0.0f, 360.0f), Random::Range(0.0f, 60.0f))); },
        [&] { any().Rotate({0, Random::Range(0.0f, 90.0f), 0}); },
        [&] { any().setLocalPosition({Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)}); },
    };
    for (int round = 0; round < 2000; ++round) {
        changes[static_cast<std::size_t>(Random::Range(0, static_cast<int>(changes.size())))]();
        const Transform& read = any();
        const Pose want = composed(read);
        switch (Random::Range(0, 3)) {
            case 0: ASSERT_EQ(read.position(), want.position) << "round " << round << ", " << read.gameObject().name(); break;
            case 1: ASSERT_EQ(read.rotation(), want.rotation) << "round " << round << ", " << read.gameObject().name(); break;
            default: ASSERT_EQ(read.lossyScale(), want.scale) << "round " << round << ", " << read.gameObject().name();
        }
    }
    for (GameObject* go : all) {
        const Pose want = composed(go->transform());
        EXPECT_EQ(go->transform().position(), want.position) << go->name();
        EXPECT_EQ(go->transform().rotation(), want.rotation) << go->name();
        EXPECT_EQ(go->transform().lossyScale(), want.scale) << go->name();
    }
}

}  // namespace
}  // namespace tw::test
