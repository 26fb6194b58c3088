// The pedestrian's ragdoll: seven jointed bone bodies switched between animation and physics,
// thrown by a strike, getting up from its back or its belly.
#include <map>
#include <stdexcept>

#include "content/inhabitants/inhabitant_rigs.hpp"
#include "engine/physics/joints.hpp"
#include "game/world/inhabitants/ragdoll_helper.hpp"
#include "game/world/inhabitants/ragdoll_throw.hpp"
#include "inhabitants_fixture.hpp"

namespace game::test {
namespace {

// Checks the pedestrian's ragdoll through its whole cycle: bones carried along by the animated
// root, a free fall under physics, the blend back to animation, and a throw by a striker. SetUp
// builds one ragdoll in the fixture's level and activates it, and the tests then switch it through
// its RagdollHelper or RagdollThrow. To measure how well the joints hold, the anchors are recorded
// while the bones are at rest and compared with the live pose after physics takes over.
class Ragdolls : public InhabitantsTest {
  protected:
    void SetUp() override {
        level();
        steps(1);
        // Hooks stay held while the rig is put together, and are let go before the ragdoll is
        // placed and activated.
        auto hold = engine.holdHooks();
        ragdoll = &content::inhabitants::buildRagdoll(
            scene(), content::inhabitants::personLook(true, 2), "WomanRagdoll");
        hold.end();
        ragdoll->transform().setPosition({20, 0, 20});
        ragdoll->setActive(true);
        helper = ragdoll->getComponent<RagdollHelper>();
        steps(2);
    }
    std::vector<engine::Rigidbody*> bodies() const {
        return ragdoll->getComponentsInChildren<engine::Rigidbody>();
    }
    // Finds only objects that carry a rigidbody. An unknown name throws, so a misspelt bone fails
    // the test with its name instead of yielding null.
    GameObject& bone(const char* name) const {
        for (auto* b : bodies())
            if (b->gameObject().name() == name) return b->gameObject();
        throw std::runtime_error(std::string("no bone ") + name);
    }
    // Where a joint's anchor lies on each of its two bodies, apart.
    float jointGap(const char* boneName) const {
        GameObject& b = bone(boneName);
        auto* joint = b.getComponent<engine::Joint>();
        const Vec3 here = b.transform().transformPoint(joint->anchor());
        const engine::Transform& parent = joint->connectedBody()->transform();
        // The parent's anchor is the same point as it was at rest, in the parent's frame.
        const Vec3 restLocal = parentAnchor_.at(boneName);
        return glm::distance(here, parent.transformPoint(restLocal));
    }
    // Call this before physics moves the bones, since any gap already open would be recorded as
    // rest and go unseen. "Hips" is left out because it is the root, with no joint to a parent.
    void rememberAnchors() {
        for (const char* n : {"Spine", "Head", "ArmL", "ArmR", "LegL", "LegR"}) {
            GameObject& b = bone(n);
            auto* joint = b.getComponent<engine::Joint>();
            parentAnchor_[n] = joint->connectedBody()->transform().inverseTransformPoint(
                b.transform().transformPoint(joint->anchor()));
        }
    }

    GameObject* ragdoll = nullptr;
    RagdollHelper* helper = nullptr;
    // Bone name to its joint's anchor, in the local frame of the connected body.
    std::map<std::string, Vec3> parentAnchor_;
};

TEST_F(Ragdolls, AnimatedTheBonesFollowTheRootAsKinematicBodies) {
    EXPECT_EQ(bodies().size(), 7u);
    for (auto* b : bodies()) EXPECT_TRUE(b->isKinematic()) << b->gameObject().name();
    EXPECT_EQ(helper->state, RagdollHelper::RagdollState::animated);
    EXPECT_FALSE(helper->bodyParts.empty());
    int joints = 0;
    // Adds one per joint that is really connected; seven bodies in one tree need six.
    for (auto* j : ragdoll->getComponentsInChildren<engine::Joint>()) joints += j->isJoined();
    EXPECT_EQ(joints, 6);
    ragdoll->transform().setPosition({25, 0, 20});
    steps(2);
    EXPECT_NEAR(bone("Hips").transform().position().x, 25.0f, 1e-4f);
}

TEST_F(Ragdolls, RagdolledItFallsInOnePieceAndLiesOnTheGround) {
    rememberAnchors();
    helper->setRagdolled(true);
    EXPECT_TRUE(helper->ragdolled());
    for (auto* b : bodies()) EXPECT_FALSE(b->isKinematic());
    EXPECT_FALSE(ragdoll->getComponent<engine::Animator>()->enabled());
    // A shove, as a strike would give it.
    bone("Spine").getComponent<engine::Rigidbody>()->setVelocity({3, 0, 0});
    // The largest gap over all 150 steps (3 s at 0.02 s each), so a joint that parts briefly and
    // closes again still counts.
    float worst = 0.0f;
    for (int i = 0; i < 150; ++i) {
        steps(1);
        for (const char* n : {"Spine", "Head", "ArmL", "ArmR", "LegL", "LegR"})
            worst = std::max(worst, jointGap(n));
    }
    EXPECT_LT(worst, 0.1f) << "the joints hold the bones together";
    EXPECT_LT(bone("Spine").transform().position().y, 0.6f) << "fallen over";
    EXPECT_GT(bone("Spine").transform().position().y, -0.1f) << "on the ground, not through it";
}

TEST_F(Ragdolls, BackToAnimationItGetsUpFromItsBackOrItsBelly) {
    struct Case {
        float pitch;  // turns the hips' forward up (on its back) or down (on its belly)
        const char* trigger;
    };
    for (const Case c : {Case{-80.0f, "GetUpFromBack"}, Case{80.0f, "GetUpFromBelly"}}) {
        SCOPED_TRACE(c.trigger);
        helper->setRagdolled(true);
        steps(10);
        // Turning forward (0, 0, 1) about x by -80 degrees gives about (0, 0.98, 0.17), face up;
        // +80 gives y = -0.98, face down. No step runs before the switch back, so physics cannot
        // alter this pose.
        bone("Hips").transform().setRotation(engine::Quat(glm::radians(Vec3(c.pitch, 0, 0))));
        helper->setRagdolled(false);
        auto* animator = ragdoll->getComponent<engine::Animator>();
        EXPECT_TRUE(animator->enabled());
        EXPECT_TRUE(animator->getBool(c.trigger));
        for (auto* b : bodies()) EXPECT_TRUE(b->isKinematic());
        EXPECT_EQ(helper->state, RagdollHelper::RagdollState::blendToAnim);
        // 30 steps of 0.02 s make 0.6 s.
        steps(30);  // past the blend time of 0.5 s
        EXPECT_EQ(helper->state, RagdollHelper::RagdollState::animated);
        for (const auto& part : helper->bodyParts) {
            EXPECT_LT(glm::distance(part.transform->localPosition(), part.animatedPosition), 1e-4f);
        }
        // It stands up where its hips lay.
        EXPECT_NEAR(ragdoll->transform().position().x, bone("Hips").transform().position().x,
                    1e-3f);
        // Both cases share one ragdoll, so the pose is reset before the next one starts.
        helper->resetPose();
        steps(1);
    }
}

TEST_F(Ragdolls, AStrikeThrowsItAlongTheStrikersFacing) {
    GameObject& striker = scene().createObject("Striker");
    striker.transform().setEulerAngles({0, 90, 0});  // facing +x
    auto* dismount = ragdoll->getComponent<RagdollThrow>();
    const float x0 = bone("Spine").transform().position().x;
    dismount->do_Ragdoll(&striker.transform(), 800.0f);
    EXPECT_TRUE(helper->ragdolled());
    EXPECT_EQ(dismount->impactTarget.get(), dismount->spineobj.get());
    // Compared before any step runs, so engine.time() is still the moment of the strike.
    EXPECT_NEAR(dismount->impactEndTime, engine.time() + 0.25f, 1e-4f);
    EXPECT_TRUE(dismount->isInvoking("getnormal"));
    // 0.8 s, well past the 0.25 s impact window.
    steps(40);
    EXPECT_GT(bone("Spine").transform().position().x, x0 + 1.0f);
}

}  // namespace
}  // namespace game::test
