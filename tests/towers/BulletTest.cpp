// Projectiles: flight, single-target hits, explosions and their owner tags.

#include "TowersTest.h"

namespace tw {
namespace {

class BulletTest : public TowersTest {
public:
    // A shot from `from` at `target`, owned by `owner`.
    bullet& shot(Vec3 from, enemy& target, const std::string& owner, float radius = 0, float speed = 10) {
        // The 4 is the damage of one hit: the tests below expect an ant of health 10 to be left
        // with 6.
        GameObject* o = Object::Instantiate(bulletTemplate(speed, 4, radius), from, Quaternion::identity());
        auto& b = *o->GetComponent<bullet>();
        b.owner = owner;
        // The target is set before any step runs, because a bullet that has none in its first step
        // removes itself.
        b.Seek(target.gameObject());
        return b;
    }
};

TEST_F(BulletTest, FliesStraightAtItsTargetAndHitsItAlone) {
    enemy& target = makeAnt({5, 0, 0}, 10);
    enemy& bystander = makeAnt({5.2f, 0, 0}, 10);
    bullet& b = shot({0, 0, 0}, target, "player");
    step();
    EXPECT_NEAR(b.transform().position().x, 0.2, 1e-5);  // 10 units/s for one 0.02 s step
    // With the first step, 0.52 s at 10 units/s is enough for the 5 units to the target. `b` must
    // not be used after this, as the bullet is gone by then.
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(target.health, 6);
    EXPECT_EQ(target.killer, "player");
    EXPECT_FLOAT_EQ(bystander.health, 10);
    EXPECT_EQ(liveObjects<bullet>(), 0);
}

TEST_F(BulletTest, HitsOnceEvenWhenAFrameHoldsSeveralSteps) {
    enemy& target = makeAnt({0.1f, 0, 0}, 10);
    shot({0, 0, 0}, target, "player");
    // At 0.2 units per step the first step already reaches the ant at 0.1. A second hit in the
    // three steps left would bring its health to 2 instead of 6.
    engine.frame(0.08f);  // four fixed steps in one frame
    EXPECT_FLOAT_EQ(target.health, 6);
}

TEST_F(BulletTest, ExplosionDamagesEveryEnemyNearTheImpactForTheOwner) {
    enemy& target = makeAnt({0, 0, 0}, 10);
    enemy& near = makeAnt({1.5f, 0, 0}, 10);
    // With a blast radius of 2, the ant at 1.5 is caught and this one at 2.5 is spared. The
    // untagged ant at 1 is well inside, so only its tag can spare it.
    enemy& far = makeAnt({0, 0, 2.5f}, 10);
    enemy& untagged = makeAnt({1, 0, 0}, 10, "Untagged");
    GameObject& tagOnly = object("Decoy", {0.5f, 0, 0});  // tagged, but no ant behaviour
    tagOnly.setTag("Enemy");
    tagOnly.AddComponent<SphereCollider>();
    step();
    shot({0, 0, 0}, target, "tovik", 2);
    step();
    EXPECT_FLOAT_EQ(target.health, 6);
    EXPECT_FLOAT_EQ(near.health, 6);
    EXPECT_EQ(target.killer, "tovik");
    EXPECT_EQ(near.killer, "tovik");
    EXPECT_FLOAT_EQ(far.health, 10);
    EXPECT_FLOAT_EQ(untagged.health, 10);
    EXPECT_EQ(far.killer, "");
}

TEST_F(BulletTest, ExplosionMissesATargetOutsideItsRadius) {
    enemy& target = makeAnt({0, 0, 0}, 10);
    step();
    // At speed 1000 a step covers 20 units, so the bullet reaches its target within a single step
    // even after the target is moved.
    bullet& b = shot({0, 0, 0}, target, "player", 2, 1000);
    b.explosionRadius = 0.1f;
    target.GetComponent<SphereCollider>()->setRadius(0.01f);
    // The gap of 0.5 is wider than blast and collider together (0.1 + 0.01). The target stays
    // unhurt only if the blast is centred where the bullet was, not on the target.
    target.transform().setPosition({0.5f, 0, 0});
    step();
    EXPECT_FLOAT_EQ(target.health, 10);
    EXPECT_EQ(liveObjects<bullet>(), 0);
}

TEST_F(BulletTest, LosingItsTargetRemovesItWithoutEffect) {
    enemy& target = makeAnt({5, 0, 0}, 10);
    enemy& other = makeAnt({0.1f, 0, 0}, 10);
    // The radius of 5 would take in `other` at 0.1, so its full health shows that the bullet went
    // without exploding.
    shot({0, 0, 0}, target, "player", 5);
    Object::Destroy(&target.gameObject());
    step(2);
    EXPECT_EQ(liveObjects<bullet>(), 0);
    EXPECT_FLOAT_EQ(other.health, 10);
}

TEST_F(BulletTest, StopsMovingOnceTheLevelHasEnded) {
    enemy& target = makeAnt({50, 0, 0}, 10);
    // At 1 unit/s the whole test covers at most about 1.5 of the 50 units, so the bullet cannot
    // arrive and `b` stays valid to the end.
    bullet& b = shot({0, 0, 0}, target, "player", 0, 1);
    step();
    Gmanager::gameEnded = true;
    engine.runFor(0.5);
    // Taken half a second after the level ended, then compared exactly: the slightest drift in the
    // next second fails the test.
    const Vec3 stopped = b.transform().position();
    engine.runFor(1.0);
    EXPECT_EQ(b.transform().position(), stopped);
}

}  // namespace
}  // namespace tw
