/*
 * Plays the sandbox scene headlessly through the real engine: each test loads it by name, runs a
 * number of frames, and reads back creature, camera and screen state. Choices saved in the store
 * are read while the scene is built, so a test writes its keys before loadSceneNow and looks
 * objects up after the first frames. The derived fixtures add nothing of their own and only group
 * the tests under separate names. Input goes in through the same stick and pointer services the
 * game uses.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "content/sandbox/sandbox_scene.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/widgets.hpp"
#include "game/rules/fall_rescue.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/creature/camera_follow.hpp"
#include "game/world/creature/creature_controller.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

// The constructor makes the scene list and the engine services ready but loads nothing, which
// leaves each test free to set its saved keys first.
class Sandbox : public GameTest {
  protected:
    Sandbox() {
        content::registerScenes(engine.sceneList());
        content::installEngineServices(engine);
    }
};

TEST_F(Sandbox, OpensWithTheChosenCreatureOnTheFirstSpawnPointAndTheCameraOnIt) {
    // The tests that leave this key alone find the Dino family's content running, so this one
    // proves the saved choice is honoured rather than the default.
    store.setInt(keys::gorilla_Mode, 1);
    engine.loadSceneNow(content::sandbox::kName);
    frames(2);
    ASSERT_TRUE(levelContent(engine, Family::Gorilla));
    engine::GameObject* gorilla = levelContent(engine, Family::Gorilla)->activeCreature();
    ASSERT_NE(gorilla, nullptr);
    EXPECT_TRUE(gorilla->activeInHierarchy());
    EXPECT_FALSE(levelContent(engine, Family::Dino)) << "only the chosen family's content runs";
    // A single number fills all three axes, so this asks for an even scale of 1.3.
    EXPECT_EQ(gorilla->transform().localScale(), engine::Vec3(1.3f));
    EXPECT_TRUE(LevelScreen::instance->StaminaBar->activeSelf());
    EXPECT_EQ(engine::Camera::main(engine)->gameObject().getComponent<CameraFollow>()->target.get(),
              gorilla);
    // Searches the scene without starting from the creature, so a controller found on some other
    // object would show up here by its name.
    EXPECT_EQ(engine.activeScene().findComponent<CreatureController>()->gameObject().name(),
              gorilla->name());
}

TEST_F(Sandbox, TheStickWalksTheCreatureAndTheCameraFollows) {
    engine.loadSceneNow(content::sandbox::kName);
    frames(2);
    engine::GameObject* dino = levelContent(engine, Family::Dino)->activeCreature();
    ASSERT_NE(dino, nullptr);
    const engine::Vec3 start = dino->transform().position();
    // Height is dropped and the rest brought to length 1, so the dot products below give the
    // distance moved along the facing.
    const glm::vec2 facing =
        glm::normalize(glm::vec2(dino->transform().forward().x, dino->transform().forward().z));
    const engine::Vec3 camStart = engine::Camera::main(engine)->transform().position();
    auto stick = engine.service<engine::Input>()->registerStick("Horizontal", "Vertical");
    // Set once and left there: the stick stays pushed for all 120 frames that follow.
    stick->setValue(0.0f, 1.0f);
    frames(120);
    // Stick forward: ahead, the way the creature faced, and the camera the same way.
    const engine::Vec3 moved = dino->transform().position() - start;
    const glm::vec2 step(moved.x, moved.z);
    EXPECT_GT(glm::length(step), 3.0f);
    // The dot product is length times the cosine of the angle between, so this allows about 25
    // degrees off the facing. A 4 m walk must have more than 3.6 m of it straight ahead.
    EXPECT_GT(glm::dot(step, facing), 0.9f * glm::length(step))
        << "moved (" << moved.x << ", " << moved.z << "), facing (" << facing.x << ", " << facing.y
        << ")";
    const engine::Vec3 camMoved = engine::Camera::main(engine)->transform().position() - camStart;
    const glm::vec2 camStep(camMoved.x, camMoved.z);
    EXPECT_GT(glm::length(camStep), 2.0f);
    EXPECT_GT(glm::dot(camStep, facing), 0.9f * glm::length(camStep));
    // The camera follows across the ground only; its height has to hold to within a thousandth.
    EXPECT_NEAR(engine::Camera::main(engine)->transform().position().y, camStart.y, 1e-3f);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

class SandboxJump : public Sandbox {};

TEST_F(SandboxJump, TheJumpControlLiftsTheCreatureInTheSecondCity) {
    store.setInt(keys::ENV2, 1);
    engine.loadSceneNow(content::sandbox::kName);
    // 30 frames of 0.02 s let 0.6 s pass before the starting height is read, so the rise measured
    // later is not mixed up with the first moments after loading.
    frames(30, 0.02f);
    engine::GameObject* dino = levelContent(engine, Family::Dino)->activeCreature();
    ASSERT_NE(dino, nullptr);
    const float y0 = dino->transform().position().y;
    auto& ui = engine.require<engine::UiInput>();
    // The button's rectangle is in screen units, so the size is set before its centre is worked
    // out and pressed.
    ui.setScreenSize(1920, 1080);
    engine::GameObject* jump = engine.find("Jump");
    ASSERT_NE(jump, nullptr);
    const engine::Vec2 c = jump->getComponent<engine::RectTransform>()->screenRect().center();
    // Press and release share pointer 0 and one spot, with no frame in between, so the jump must
    // not depend on the button being held over a frame.
    ui.pointerDown(0, c.x, c.y);
    ui.pointerUp(0, c.x, c.y);
    // 15 frames of 0.02 s look at the creature 0.3 s after the tap, while it should still be in
    // the air. A much longer wait could find it landed again.
    frames(15, 0.02f);
    EXPECT_GT(dino->transform().position().y, y0 + 1.0f);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

class SandboxReload : public Sandbox {};

// F5 in the window: the sandbox is built again from its files, and play goes on in the new one.
TEST_F(SandboxReload, ReloadingBuildsTheScreenAgainAndPlayGoesOn) {
    engine.loadSceneNow(content::sandbox::kName);
    frames(10);
    // Kept only to be compared with the new screen's address; it must not be followed once the
    // reload has run.
    LevelScreen* before = LevelScreen::instance.get();
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(engine.reloadActiveScene());
    frames(1);
    LevelScreen* after = LevelScreen::instance.get();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before) << "a new screen";
    EXPECT_EQ(engine.activeScene().name(), content::sandbox::kName);
    EXPECT_EQ(engine.activeScene().findAllWithTag("MainCamera").size(), 1u);
    int canvases = 0;
    // Each comparison adds 1 or 0, so two canvases, the old one beside the new, would give 2.
    for (const auto& o : engine.activeScene().objects()) canvases += o->name() == "Canvas";
    EXPECT_EQ(canvases, 1) << "the old screen is gone";
    frames(30);
    ASSERT_TRUE(levelContent(engine, Family::Dino));
    EXPECT_TRUE(levelContent(engine, Family::Dino)->activeCreature()->activeInHierarchy());
    EXPECT_TRUE(after->StaminaBar->activeSelf());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

class SandboxEdge : public Sandbox {};

// Nothing catches a creature that walks off the 200 m ground: once far below, it is back on
// the level's spawn point, standing, and the level goes on.
TEST_F(SandboxEdge, ACreatureThatFallsOffTheGroundIsPutBackOnItsSpawnPoint) {
    store.setInt(keys::ENV2, 1);
    engine.loadSceneNow(content::sandbox::kName);
    frames(2);
    engine::GameObject* dino = levelContent(engine, Family::Dino)->activeCreature();
    ASSERT_NE(dino, nullptr);
    engine::GameObject* spawn = engine.find("SpawnPoint1");
    ASSERT_NE(spawn, nullptr);
    // Taken as a value before the fall, so later frames cannot change what the landing is compared
    // with.
    const engine::Vec3 home = spawn->transform().position();
    auto* rescue = levelContent(engine, Family::Dino)->getComponent<FallRescue>();
    ASSERT_NE(rescue, nullptr);

    // Just past the east edge of the ground (it ends at x = 100).
    auto* body = dino->getComponent<engine::Rigidbody>();
    // Moved through the body, 5 m past the edge and 1 m up, so that physics carries on from there
    // and the creature drops with nothing beneath it.
    body->setPosition({105.0f, 1.0f, 0.0f});
    float lowest = 0.0f;
    // Stops at the first rescue, or after 360 frames without one; in that case the count is still
    // 0 and the next assertion reports how far the creature got.
    for (int i = 0; i < 6 * 60 && rescue->rescues() == 0; ++i) {
        frames(1);
        // Sampled after each frame. The frame that rescues may already show the creature back at
        // its spawn point, so the deepest point can be missed, and the check below leaves 1 m for
        // that.
        lowest = std::min(lowest, dino->transform().position().y);
    }
    ASSERT_EQ(rescue->rescues(), 1) << "lowest point " << lowest;
    EXPECT_LT(lowest, home.y - rescue->fallDepth + 1.0f) << "it fell that far first";
    frames(30);
    const engine::Vec3 at = dino->transform().position();
    EXPECT_LT(glm::length(glm::vec2(at.x - home.x, at.z - home.z)), 0.5f);
    EXPECT_NEAR(at.y, home.y, 0.3f) << "standing on the ground again";
    // Still one after 30 more frames: being put back must not set off another rescue.
    EXPECT_EQ(rescue->rescues(), 1);
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f) << "the level goes on";
    EXPECT_FALSE(LevelScreen::instance->FailedPanel->activeInHierarchy());
}

}  // namespace
}  // namespace game::test
