/*
 * Puts one creature in a small scene and drives it through virtual controls, then checks how it
 * turns, walks, falls, jumps, attacks and dies. A test first calls build with its options, because
 * the controller, stick, buttons and energy bar it uses come from there. It then sets a control or
 * calls the controller directly, lets time pass, and reads the controller's amounts, the body's
 * velocity, the animator state or the log. Time moves with steps, in physics steps of 0.02 s, or
 * with frames of a chosen length where the order of frame and physics step matters.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "creature_fixture.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/log.hpp"
#include "game/screens/menus/dinosaur_screen.hpp"
#include "game/world/city/level_sounds.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

// Adds the bool of the whole condition, so an object of that name counts as one only while it and
// its parents are active. Switched-off copies are left out.
int countNamed(engine::Scene& s, const std::string& name) {
    int n = 0;
    for (const auto& o : s.objects()) n += o->name() == name && o->activeInHierarchy();
    return n;
}

TEST_F(CreatureTest, FirstTurnTowardsARightAngleIsAbout85Degrees) {
    build({});
    stick->setValue(1.0f, 0.0f);
    steps(1);
    EXPECT_NEAR(dino->m_TurnAmount, std::numbers::pi_v<float> / 2, 1e-4f);
    // The turn amount is an angle in radians, pi/2 for a stick held fully right. One step turns
    // 180 * 1.571 * 0.3 = 84.8 degrees, so the creature does not reach the full 90 at once.
    EXPECT_NEAR(yaw(), 180.0f * std::numbers::pi_v<float> / 2 * 0.3f, 0.05f);  // 84.8
}

TEST_F(CreatureTest, StickLengthIsClampedAndFullStickIsHalfSpeed) {
    build({});
    // Move is called directly here, past the stick, because the input component halves a full
    // stick and could not deliver a length of 2.
    dino->Move(Vec3(0, 0, 2), false);
    EXPECT_NEAR(dino->m_ForwardAmount, 1.0f, 1e-5f) << "a move longer than 1 is normalised";
    dino->Move(Vec3(0, 0, 0.5f), false);
    EXPECT_NEAR(dino->m_ForwardAmount, 0.5f, 1e-5f) << "a shorter one keeps its length";

    stick->setValue(0.0f, 1.0f);
    steps(10);
    EXPECT_NEAR(glm::length(creature->getComponent<CreatureInput>()->lastMove()), 0.5f, 1e-4f);
    EXPECT_NEAR(body().velocity().z, 0.5f * dino->MaxSpeed, 1e-3f);
    EXPECT_GT(creature->transform().position().z, 0.5f);
    EXPECT_TRUE(levelOf(engine).creatureMoving);
    stick->release();
    // The moving flag has to drop again within two steps of the release, not just rise with the
    // walk.
    steps(2);
    EXPECT_FALSE(levelOf(engine).creatureMoving);
}

TEST_F(CreatureTest, PitchedCameraGivesCosineOfThePitchAsForwardAmount) {
    build({.cameraPitch = 30.0f});
    stick->setValue(0.0f, 1.0f);
    steps(1);
    // The view direction is projected on the ground without being stretched back to length 1, so a
    // camera looking down slows the walk: 0.5 * cos(30) = 0.433.
    EXPECT_NEAR(dino->m_ForwardAmount, 0.5f * std::cos(glm::radians(30.0f)), 1e-3f);  // 0.43
}

TEST_F(CreatureTest, SprintRunsAlongTheCameraViewWithTheStickReleased) {
    build({});
    // Sprint alone gives a forward amount of 1, twice what a full stick gives, and takes its
    // direction from the camera as the stick is at rest.
    sprint->press();
    steps(5);
    EXPECT_NEAR(dino->m_ForwardAmount, 1.0f, 1e-3f);
    EXPECT_NEAR(body().velocity().z, dino->MaxSpeed, 1e-3f);
}

TEST_F(CreatureTest, FireOnTheGroundStopsWalkingButNotTurning) {
    build({});
    fireButton->press();
    steps(1);  // the press is read in the frame's update, after its physics step
    // The diagonal asks for both a walk and a turn, so one input shows that the first is held back
    // while the second goes through.
    stick->setValue(0.7f, 0.7f);
    steps(10);
    EXPECT_TRUE(dino->fire);
    EXPECT_NEAR(glm::length(body().velocity()), 0.0f, 1e-3f);
    EXPECT_NEAR(creature->transform().position().z, 0.0f, 1e-3f);
    EXPECT_GT(yaw(), 10.0f);
}

TEST_F(CreatureTest, HeightLockedCityIgnoresAJump) {
    build({.env = 1});
    // The creature must have landed and be in its ground state before the jump is asked for.
    // Otherwise the jump could fail for that reason and the test would prove nothing about the
    // city.
    steps(5);
    ASSERT_TRUE(dino->m_IsGrounded);
    ASSERT_TRUE(animator().isName("GroundMovment"));
    dino->HandleGroundedMovement(true);
    steps(30);
    EXPECT_NEAR(creature->transform().position().y, 0.0f, 1e-3f);
}

TEST_F(CreatureTest, SecondCityFallsWhenWalkingOffTheLedge) {
    build({.at = {0, 2, -12}, .env = 2});
    // Lets the creature settle on the ledge at height 2, so that the later drop comes from walking
    // off and not from the start position.
    steps(10);
    ASSERT_NEAR(creature->transform().position().y, 2.0f, 0.05f);
    stick->setValue(0.0f, 1.0f);
    // Level 1 makes the dinosaur three times its size: its tail clears the edge after 4 s.
    steps(200);
    EXPECT_GT(creature->transform().position().z, -2.0f);
    EXPECT_LT(creature->transform().position().y, 0.5f) << "kept its fall while walking";
}

TEST_F(CreatureTest, UpButtonInTheAirWritesNoForwardVelocity) {
    build({.at = {0, 6, 0}, .env = 2});
    up->press();
    // One step passes with only the button down, so its press has been read before the stick asks
    // for forward movement.
    steps(1);
    stick->setValue(0.0f, 1.0f);
    steps(5);
    // Still being in the air is a precondition: once on the ground, walking would write a forward
    // velocity of its own.
    ASSERT_FALSE(dino->m_IsGrounded);
    EXPECT_NEAR(body().velocity().z, 0.0f, 1e-3f);
}

TEST_F(CreatureTest, AJumpPressWaitsForTheNextPhysicsStepOnce) {
    build({});
    frames(1, 0.01f);  // 100 frames a second: a physics step every other frame
    // Two frames of 0.01 s add up to one physics step of 0.02 s. The press therefore comes right
    // after a step, and the next frame has none in which the jump could be taken.
    frames(1, 0.01f);
    jump->press();
    auto* in = creature->getComponent<CreatureInput>();
    frames(1, 0.01f);  // no physics step in this frame
    EXPECT_TRUE(in->jumpWaiting());
    frames(1, 0.01f);  // the step takes it ...
    EXPECT_FALSE(in->jumpWaiting());
    frames(4, 0.01f);  // ... and a held button is not a new press
    EXPECT_FALSE(in->jumpWaiting());
}

TEST_F(CreatureTest, EnergyBelowOrAtAFifthRefusesTheAttack) {
    build({.challenge = true});
    auto* hitBox = dino->Hit->getComponent<engine::BoxCollider>();
    auto* button = attackButtons[0]->getComponent<engine::Button>();
    struct Case {
        float fill;
        bool attacks;
        float left;
    };
    // An attack costs 0.2 and needs strictly more than that: 0.2 is refused and stays, 0.21 drops
    // to 0.01, and 1.0 drops to 0.8.
    const Case cases[] = {{0.2f, false, 0.2f}, {0.21f, true, 0.01f}, {1.0f, true, 0.8f}};
    for (const Case& c : cases) {
        energy->setFillAmount(c.fill);
        dino->AttackSimple();
        EXPECT_NEAR(energy->fillAmount(), c.left, 1e-5f) << c.fill;
        EXPECT_EQ(hitBox->enabled(), c.attacks) << c.fill;
        EXPECT_EQ(message->activeSelf(), !c.attacks) << c.fill;
        EXPECT_FALSE(button->enabled()) << "the button is locked either way";
        // Waits out the delay in whole steps plus two to spare, since the cast rounds down. By
        // then the hit box, the message and the button lock must all be back, which also readies
        // the next row.
        steps(static_cast<int>(dino->Delay / 0.02f) + 2);
        EXPECT_FALSE(hitBox->enabled());
        EXPECT_FALSE(message->activeSelf());
        EXPECT_TRUE(button->enabled());
    }
}

TEST_F(CreatureTest, FreeModeAttacksWithoutSpendingEnergy) {
    build({.challenge = false});
    // A fill of 0.1 would be refused in challenge mode, so an enabled hit box shows that the
    // energy check is skipped. The exact comparison holds because the bar is not written at all.
    energy->setFillAmount(0.1f);
    dino->AttackSimple();
    EXPECT_TRUE(dino->Hit->getComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(energy->fillAmount(), 0.1f);
}

TEST_F(CreatureTest, AnAttackRoarsWhereTheCreatureStands) {
    build({.challenge = false});
    // The hold is ended only after the clip is assigned, so LevelSounds has its roar by the time
    // the held hooks run.
    auto hold = engine.holdHooks();
    auto& audio = scene().createObject("AudioHandler").addComponent<LevelSounds>();
    audio.DinosaurSound = engine::toneClip("roar", 110, 2.0f);
    hold.end();
    // A place away from the origin keeps a sound source left at its default position from passing.
    creature->transform().setPosition({14, 0, -9});
    dino->AttackSimple();
    EXPECT_TRUE(audio.DinsaurSoundSource->isPlaying());
    EXPECT_EQ(audio.DinsaurSoundSource->transform().position(), Vec3(14, 0, -9));
}

TEST_F(CreatureTest, GorillaHammerPunchIsAliveAtMostOnce) {
    build({.family = Family::Gorilla, .challenge = true});
    energy->setFillAmount(1.0f);
    dino->AttackSimple();
    steps(10);
    // The count is taken 1.1 s after the first attack and 0.9 s after this one, then again at 1.4
    // s and 1.2 s. One punch both times means that the second attack added none.
    dino->AttackSimple();  // a second punch scheduled while the first waits
    steps(45);             // 1.1 s after the first
    EXPECT_EQ(countNamed(scene(), "HammerPunch"), 1);
    steps(15);  // past the second's due time: cancelled by the first
    EXPECT_EQ(countNamed(scene(), "HammerPunch"), 1);
    steps(60);
    EXPECT_EQ(countNamed(scene(), "HammerPunch"), 0);

    energy->setFillAmount(0.3f);
    dino->AttackSimple();  // leaves 0.1: too little when the punch falls due
    steps(60);
    EXPECT_EQ(countNamed(scene(), "HammerPunch"), 0);
}

TEST_F(CreatureTest, AnAttackButtonTheSceneLacksIsLoggedNotACrash) {
    build({.challenge = true});
    engine::LogCapture log;
    // Selects a creature number for which the scene has no button. The attack still goes ahead and
    // costs its 0.2, from 1.0 to 0.8.
    sessionOf(engine).creature(Family::Dino) = 3;
    energy->setFillAmount(1.0f);
    dino->AttackSimple();
    steps(40);
    EXPECT_TRUE(log.contains("no dinosaur attack button 3"));
    EXPECT_NEAR(energy->fillAmount(), 0.8f, 1e-5f);
}

TEST_F(CreatureTest, DeathRemovesInputAndControllerAndFailsAfterFiveSeconds) {
    build({});
    steps(2);
    // The handle can be asked whether the controller still exists. The plain dino pointer dangles
    // once the death has removed the component and must not be used after that step.
    engine::Handle<CreatureController> h(*dino);
    dino->Die();
    steps(1);
    EXPECT_TRUE(h.expired());
    EXPECT_EQ(creature->getComponent<CreatureInput>(), nullptr);
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_TRUE(animator().isName("dead"));
    // Brackets the five seconds: 241 steps since the death are 4.82 s, and 15 more make 5.12 s.
    steps(240);
    EXPECT_FALSE(failDialog->activeSelf());
    steps(15);
    EXPECT_TRUE(failDialog->activeSelf());
}

TEST_F(CreatureTest, ADeathWithNoGameManagerToHearItSaysSo) {
    build({});
    engine.destroy(*engine.find("GameManager"));
    // The manager must be gone before the death, so the steps come between the two.
    steps(2);
    engine::LogCapture log;
    dino->Die();
    EXPECT_TRUE(log.contains("died but the scene has no game manager to show the failure"));
    // Six seconds, well past the time at which the dialog would otherwise open.
    steps(300);
    EXPECT_FALSE(failDialog->activeSelf());
}

TEST_F(CreatureTest, WithoutAMainCameraItWarnsAndUsesTheWorldAxes) {
    // Capturing starts before build so that a warning logged while the creature is being set up is
    // caught too.
    engine::LogCapture log;
    build({.camera = false});
    stick->setValue(0.0f, 1.0f);
    steps(2);
    EXPECT_TRUE(
        log.contains("Warning: no main camera found. character needs a Camera tagged "
                     "\"MainCamera\", for camera-relative controls."));
    EXPECT_NEAR(dino->m_ForwardAmount, 0.5f, 1e-3f);
    sprint->press();
    stick->release();
    steps(2);
    EXPECT_NEAR(dino->m_ForwardAmount, 0.0f, 1e-5f) << "no view direction was ever sampled";
}

}  // namespace
}  // namespace game::test
