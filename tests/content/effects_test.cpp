#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "content/effects/effect_library.hpp"
#include "content/engine_services.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particles.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vec3;

// A street to land on; a knocked prop is a 1 m box with a body and the dust component.
class PropDust : public GameTest {
  protected:
    static constexpr float kStep = 0.02f;

    PropDust() {
        content::installEngineServices(engine);
        GameObject& ground = scene().createObject("Street");
        ground.setTag("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider>(Vec3(60, 1, 60));
        particles = engine.service<engine::ParticleWorld>();
    }

    GameObject& drop(const Vec3& at) {
        GameObject& o = scene().createObject("Barrel");
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vec3(1.0f), Vec3(0, 0.5f, 0));
        o.addComponent<engine::Rigidbody>();
        o.addComponent<content::effects::LandingDust>();
        return o;
    }

    // A 2 m block whose top is 2 m up, standing still; `loose` gives it a (held) body.
    GameObject& block(const Vec3& at, bool loose) {
        GameObject& o = scene().createObject(loose ? "Car" : "Roof");
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vec3(2.0f), Vec3(0, 1.0f, 0));
        if (loose) o.addComponent<engine::Rigidbody>().setIsKinematic(true);
        return o;
    }

    // The particles right after the first frame that raised any, if one does within 2 s.
    std::optional<std::vector<engine::Particle>> firstDust() {
        particles->clear();
        for (int i = 0; i < 100; ++i) {
            engine.frame(kStep);
            if (!particles->particles().empty()) return particles->particles();
        }
        return std::nullopt;
    }

    engine::ParticleWorld* particles = nullptr;
};

TEST_F(PropDust, AHardLandingOnTheGroundRaisesDustAtTheContact) {
    ASSERT_NE(particles, nullptr);
    const Vec3 at{4, 0, -3};
    drop(at + Vec3(0, 3, 0));
    const auto dust = firstDust();
    ASSERT_TRUE(dust.has_value()) << "no dust where it landed";
    EXPECT_EQ(static_cast<int>(dust->size()), content::effects::landingDust().burst);
    for (const engine::Particle& p : *dust) {
        // Within the prop's footprint and the puff round it.
        EXPECT_LT(glm::distance(Vec3(p.position.x, 0, p.position.z), at), 1.5f);
        EXPECT_LT(std::abs(p.position.y), 0.5f) << "at the street, under the prop";
    }
}

TEST_F(PropDust, NoDustFromAGentleLandingOrOnAnythingButTheGround) {
    ASSERT_NE(particles, nullptr);
    struct Case {
        const char* what;
        // What it lands on, if not the street.
        std::function<GameObject*(const Vec3&)> under;
        float height;
    };
    const Case cases[] = {
        {"set down gently on the street", nullptr, 0.05f},
        {"thrown onto a roof", [this](const Vec3& at) { return &block(at, false); }, 5.0f},
        {"thrown onto another loose prop", [this](const Vec3& at) { return &block(at, true); },
         5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec3 at{-6, 0, 8};
        GameObject* under = c.under ? c.under(at) : nullptr;
        GameObject& prop = drop(at + Vec3(0, c.height, 0));
        EXPECT_FALSE(firstDust().has_value());
        EXPECT_GT(prop.transform().position().y, c.under ? 1.5f : -0.1f) << "it did land there";
        engine.destroy(prop);
        if (under) engine.destroy(*under);
        engine.frame(kStep);
    }
}

}  // namespace
}  // namespace game::test
