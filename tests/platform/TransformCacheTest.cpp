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

}  // namespace
}  // namespace tw::test
