// The warning before a patrol's catch: a unit that notices the creature turns its searchlight
// red and sounds its alarm before it can catch it, however fast the two close in; it calms down
// once the creature is gone; the failure dialog then says who caught the creature.
#include "game/world/inhabitants/patrol_alert.hpp"

#include <algorithm>

#include "content/inhabitants/inhabitant_rigs.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/navigation/path_mover.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/edge_arrow.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_registry.hpp"
#include "game/rules/level_ending.hpp"
#include "game/screens/hud/failure_line.hpp"
#include "game/world/inhabitants/enemy_ai.hpp"
#include "inhabitants_fixture.hpp"

namespace game::test {
namespace {

class PatrolAlerts : public InhabitantsTest {
  protected:
    void SetUp() override {
        level();
        screen->Controls = *controls;
        steps(1);  // the creature stands on its spawn point
    }
    // A unit walking at `speed` along x = creature's x, from `startZ` through the creature and on.
    EnemyAI& unit(float startZ, float speed) {
        const Vec3 at = creature->transform().position();
        GameObject& a = scene().createObject("A");
        a.transform().setPosition({at.x, 0, at.z + startZ});
        GameObject& b = scene().createObject("B");
        b.transform().setPosition({at.x, 0, at.z - startZ});
        auto hold = engine.holdHooks();
        GameObject& o = content::inhabitants::buildEnemyUnit(scene(), "EnemyUnit", {&a, &b}, 0);
        o.addComponent<engine::AudioSource>(
            engine::AudioSource::Settings{.clip = engine::toneClip("alarm", 700.0f, 0.6f)});
        hold.end();
        o.getComponent<engine::PathMover>()->setSpeed(speed);
        return *o.getComponent<EnemyAI>();
    }
    static const engine::MeshRenderer& light(const PatrolAlert& alert) {
        return *alert.searchlight->getComponent<engine::MeshRenderer>();
    }
};

// Closing speeds from a walking patrol to a creature running straight at one, with the least
// warning each must give.
struct Closing {
    float speed;
    float minWarning;
};

void PrintTo(const Closing& c, std::ostream* os) {
    *os << c.speed << " m/s";
}

class PatrolWarning : public PatrolAlerts, public ::testing::WithParamInterface<Closing> {};

TEST_P(PatrolWarning, AUnitThatNoticesTheCreatureWarnsBeforeItCanCatchIt) {
    const Closing c = GetParam();
    EnemyAI& e = unit(60.0f, c.speed);
    auto& alert = *e.getComponent<PatrolAlert>();
    ASSERT_TRUE(alert.searchlight) << "the unit's searchlight was found";
    EXPECT_EQ(light(alert).color(), alert.calmLight);
    float noticedAt = -1.0f, caughtAt = -1.0f;
    for (int i = 0; i < 50 * 40 && caughtAt < 0.0f; ++i) {
        steps(1);
        const float now = static_cast<float>(i + 1) * 0.02f;
        if (alert.noticed() && noticedAt < 0.0f) {
            noticedAt = now;
            EXPECT_EQ(light(alert).color(), alert.alarmLight);
            EXPECT_TRUE(e.getComponent<engine::AudioSource>()->isPlaying()) << "the alarm";
        }
        if (EnemyAI::catcher) caughtAt = now;
    }
    ASSERT_GT(caughtAt, 0.0f) << "the unit caught the creature";
    ASSERT_GT(noticedAt, 0.0f) << "noticed before the catch";
    EXPECT_GE(caughtAt - noticedAt, c.minWarning);
    EXPECT_EQ(light(alert).color(), alert.alarmLight) << "the catch shows in red";
}

INSTANTIATE_TEST_SUITE_P(ClosingSpeeds, PatrolWarning,
                         ::testing::Values(Closing{3.0f, 6.0f}, Closing{12.0f, 1.5f},
                                           Closing{24.0f, 0.8f}));

TEST_F(PatrolAlerts, TheUnitCalmsDownOnceTheCreatureIsOutOfReachAndWarnsAgainOnItsReturn) {
    EnemyAI& e = unit(60.0f, 3.0f);
    auto& alert = *e.getComponent<PatrolAlert>();
    auto* mover = e.getComponent<engine::PathMover>();
    mover->stop();
    const Vec3 at = creature->transform().position();
    e.transform().setPosition(at + Vec3(0, 0, alert.noticeRadius + 1.0f));
    steps(5);
    EXPECT_FALSE(alert.noticed()) << "outside the noticing circle";
    e.transform().setPosition(at + Vec3(0, 0, alert.noticeRadius - 1.0f));
    steps(1);
    EXPECT_TRUE(alert.noticed());
    // Between the two circles it keeps the creature in mind.
    e.transform().setPosition(at + Vec3(0, 0, (alert.noticeRadius + alert.forgetRadius) * 0.5f));
    steps(5);
    EXPECT_TRUE(alert.noticed());
    e.transform().setPosition(at + Vec3(0, 0, alert.forgetRadius + 1.0f));
    steps(1);
    EXPECT_FALSE(alert.noticed());
    EXPECT_EQ(light(alert).color(), alert.calmLight);
    e.getComponent<engine::AudioSource>()->stop();
    e.transform().setPosition(at + Vec3(0, 0, alert.noticeRadius - 1.0f));
    steps(1);
    EXPECT_TRUE(alert.noticed());
    EXPECT_TRUE(e.getComponent<engine::AudioSource>()->isPlaying()) << "a second warning";
}

TEST_F(PatrolAlerts,
       TheArrowStandsOverANoticingUnitInViewPointsFromTheEdgeOtherwiseAndGoesAtTheEnd) {
    constexpr float kWidth = 1280.0f, kHeight = 720.0f;
    engine.require<engine::UiRegistry>().setScreenSize(1280, 720);
    auto& arrow = scene().createObject("AlertArrow").addComponent<engine::EdgeArrow>();
    EnemyAI& e = unit(60.0f, 3.0f);
    e.getComponent<engine::PathMover>()->stop();
    auto& alert = *e.getComponent<PatrolAlert>();
    auto& pointer = scene().createObject("AlertPointer").addComponent<AlertPointer>();
    pointer.arrow = arrow;
    pointer.units.emplace_back(alert);
    const Vec3 at = creature->transform().position();

    // Ahead of the camera, in view: over the unit, pointing down at it.
    e.transform().setPosition(at + Vec3(0, 0, 20));
    steps(2);
    ASSERT_EQ(pointer.pointed(), &alert);
    ASSERT_TRUE(arrow.shown());
    EXPECT_NEAR(arrow.direction().y, 1.0f, 1e-4f);
    EXPECT_NEAR(arrow.tip().x, kWidth * 0.5f, kWidth * 0.1f);
    EXPECT_LT(arrow.tip().y, kHeight * 0.5f) << "above its feet";

    // Behind the camera: on the edge, margin pixels in.
    e.transform().setPosition(at + Vec3(8, 0, -25));
    steps(2);
    ASSERT_EQ(pointer.pointed(), &alert);
    ASSERT_TRUE(arrow.shown());
    const float margin = pointer.margin * kHeight / 1080.0f;
    const engine::Vec2 tip = arrow.tip();
    const float fromEdge = std::min({tip.x, kWidth - tip.x, tip.y, kHeight - tip.y});
    EXPECT_NEAR(fromEdge, margin, 1.0f);

    // Once the level has ended nothing is pointed at.
    ASSERT_TRUE(LevelEnding::tryEnd(LevelOutcome::Completed, "the test's success"));
    steps(1);
    EXPECT_EQ(pointer.pointed(), nullptr);
    EXPECT_FALSE(arrow.shown());
}

TEST_F(PatrolAlerts, TheFailureDialogSaysAHunterRobotCaughtTheCreature) {
    GameObject& line = scene().createObject("FailedText", failDialog);
    auto& text = line.addComponent<engine::Text>();
    text.text = "You were caught.";
    line.addComponent<FailureLine>();
    EnemyAI& e = unit(10.0f, 6.0f);
    for (int i = 0; i < 50 * 20 && !failDialog->activeSelf(); ++i) steps(1);
    ASSERT_TRUE(failDialog->activeSelf());
    EXPECT_EQ(text.text, e.caughtLine);
    EXPECT_EQ(text.text, "A hunter robot caught you.");
}

TEST_F(PatrolAlerts, WithoutACatchTheFailureDialogKeepsItsOwnText) {
    GameObject& line = scene().createObject("FailedText", failDialog);
    auto& text = line.addComponent<engine::Text>();
    text.text = "You were caught.";
    line.addComponent<FailureLine>();
    failDialog->setActive(true);
    EXPECT_EQ(text.text, "You were caught.");
}

}  // namespace
}  // namespace game::test
