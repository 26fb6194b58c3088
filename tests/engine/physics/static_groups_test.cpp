// Small static solids share one compound per patch of ground: contacts, rays and events must
// name the right collider however pieces come and go.
#include <string>

#include "physics_fixture.hpp"

namespace engine::test {
namespace {

class StaticGroupTest : public PhysicsTest {
  protected:
    // Three pads in a row in one cell, a ball asleep on the first and one on the last.
    void build() {
        for (const auto& [name, x] : {std::pair{"a", 1.0f}, {"b", 4.0f}, {"c", 7.0f}}) {
            GameObject& pad = box(name, Vec3(x, -0.5f, 1.0f), Vec3(2.0f, 1.0f, 2.0f));
            listen(pad, name);
            pads.push_back(&pad);
        }
        for (const auto& [name, x] : {std::pair{"ballA", 1.0f}, {"ballC", 7.0f}}) {
            GameObject& b = ball(name, Vec3(x, 0.5f, 1.0f));
            listen(b, name);
            balls.push_back(&b);
        }
        frames(20);
        for (GameObject* b : balls) b->getComponent<Rigidbody>()->sleep();
        frames(2);
    }

    std::string rayDownAt(float x) {
        const auto hit =
            world().raycast(Vec3(x, 5.0f, 1.0f), Vec3(0.0f, -1.0f, 0.0f), 20.0f, layerBit(0));
        return hit ? hit->collider->name() : "none";
    }

    std::vector<GameObject*> pads;
    std::vector<GameObject*> balls;
};

TEST_F(StaticGroupTest, PadsShareOneGroupAndRaysNameEachPiece) {
    build();
    const auto stats = world().stats();
    EXPECT_EQ(stats.staticGroups, 1u);
    EXPECT_EQ(stats.staticColliders, 3u);
    EXPECT_EQ(rayDownAt(1.0f), "ballA");
    EXPECT_EQ(rayDownAt(4.0f), "b");
    EXPECT_EQ(rayDownAt(7.0f), "ballC");
    // A piece on another layer is found only with its layer in the mask.
    pads[1]->setLayer(9);
    EXPECT_EQ(rayDownAt(4.0f), "none");
    const auto hit =
        world().raycast(Vec3(4.0f, 5.0f, 1.0f), Vec3(0.0f, -1.0f, 0.0f), 20.0f, layerBit(9));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, pads[1]->getComponent<Collider>());
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
    EXPECT_EQ(journal.count("ballA:enter:a"), 1);
    EXPECT_EQ(journal.count("a:enter:ballA"), 1);
    EXPECT_EQ(journal.count("ballC:enter:c"), 1);
}

struct Leaving {
    const char* how;
    // Where pad a stands afterwards for a ray (x; 0 for nowhere).
    float padAt;
};

void PrintTo(const Leaving& l, std::ostream* os) {
    *os << l.how;
}

class PieceLeavingTest : public StaticGroupTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(PieceLeavingTest, TheOtherPiecesKeepTheirContactsAndRays) {
    const Leaving& c = GetParam();
    build();
    const std::string how = c.how;
    GameObject& a = *pads[0];
    const int staysBefore = journal.stays["ballC:stay:c"];
    if (how == "disable") a.getComponent<Collider>()->setEnabled(false);
    if (how == "deactivate") a.setActive(false);
    if (how == "destroy") engine.destroy(a);
    if (how == "move") a.transform().setPosition(Vec3(20.0f, -0.5f, 1.0f));
    if (how == "break loose") a.addComponent<Rigidbody>();
    frames(5);

    // The last piece took the leaving one's place in the compound: still itself, still asleep.
    EXPECT_EQ(journal.count("ballC:exit:c"), 0);
    EXPECT_EQ(journal.count("c:exit:ballC"), 0);
    EXPECT_EQ(journal.stays["ballC:stay:c"], staysBefore + 5);
    EXPECT_TRUE(balls[1]->getComponent<Rigidbody>()->isSleeping());
    EXPECT_EQ(rayDownAt(4.0f), "b");
    EXPECT_EQ(rayDownAt(7.0f), "ballC");
    EXPECT_EQ(world().stats().staticGroups, 1u);
    if (c.padAt > 0.0f) {
        EXPECT_EQ(rayDownAt(c.padAt), "a");
    }
    if (how == "break loose") {
        EXPECT_LT(a.transform().position().y, -0.52f) << "the loose pad falls";
        EXPECT_EQ(journal.count("a:enter:ballA"), 1) << "one pair before and after it broke loose";
    } else {
        // The sleeping ball's pad went from under it.
        EXPECT_EQ(journal.count("ballA:exit:a"), 1);
    }
    if (how == "move") {
        // It stands alone now; moving it again moves its collider again.
        a.transform().setPosition(Vec3(24.0f, -0.5f, 1.0f));
        frames(1);
        EXPECT_EQ(rayDownAt(20.0f), "none");
        EXPECT_EQ(rayDownAt(24.0f), "a");
    }
    if (how == "disable") {
        a.getComponent<Collider>()->setEnabled(true);
        frames(1);
        EXPECT_EQ(rayDownAt(1.8f), "a") << "back in the world";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, PieceLeavingTest,
                         ::testing::Values(Leaving{"disable", 0.0f}, Leaving{"deactivate", 0.0f},
                                           Leaving{"destroy", 0.0f}, Leaving{"move", 20.0f},
                                           Leaving{"break loose", 0.0f}),
                         [](const auto& info) {
                             std::string name = info.param.how;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace engine::test
