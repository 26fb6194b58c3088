/*
 * Checks how the city props react to being struck: breaking loose, scoring, sounding their cue,
 * and later settling or vanishing. Some tests let a striker glide into the prop through the
 * physics, while others call onCollisionEnter or onTriggerEnter with a hand-made contact to
 * control exactly which step a blow falls in. Results are read from the level score, the pop-up
 * pool, the cue sources and the prop's Rigidbody, all shared through the PropScene fixture.
 * Delayed effects appear only as time is stepped, so the order of blows and waits matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "game/world/city/barrel.hpp"
#include "game/world/city/box.hpp"
#include "game/world/city/brick_wall.hpp"
#include "game/world/city/building.hpp"
#include "game/world/city/bus_stop.hpp"
#include "game/world/city/corn.hpp"
#include "game/world/city/electricity_pole.hpp"
#include "game/world/city/gas_pipeline.hpp"
#include "game/world/city/metal_fence.hpp"
#include "game/world/city/parked_car.hpp"
#include "game/world/city/street_light_pole.hpp"
#include "game/world/city/tree.hpp"
#include "game/world/city/umbrella.hpp"
#include "game/world/city/wood_fence.hpp"
#include "prop_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

using engine::Rigidbody;
using engine::Vec3;

class Props : public PropScene {};

TEST_F(Props, AFenceFliesAndSoundsWhenHitButScoresOnlyWhileTheCreatureWalks) {
    struct Case {
        bool walking;
        float score;
        int popups;
    };
    // Both cases run in one scene, so the score is reset here and the creature, sound and fence
    // are cleared before the next round.
    for (const Case c : {Case{false, 0.0f, 0}, Case{true, 2.0f, 1}}) {
        SCOPED_TRACE(c.walking);
        setLevelScore(engine, 0);
        auto& fence = prop<WoodFence>({0, 0, 0}, {2, 1, 0.15f});
        fence.score = 2.0f;
        engine::GameObject& creature = striker("Player", {0, 0.6f, -3}, 4.0f);
        levelOf(engine).creatureMoving = c.walking;
        // The creature keeps walking into it.
        for (int i = 0; i < 60; ++i) {
            // The contact would slow the body, so its speed is set again before each step to keep
            // it pushing.
            creature.getComponent<Rigidbody>()->setVelocity({0, 0, 4});
            steps(1);
        }
        auto* rb = fence.getComponent<Rigidbody>();
        ASSERT_NE(rb, nullptr) << "broke loose";
        EXPECT_GT(glm::length(fence.transform().position()), 0.5f) << "pushed away";
        EXPECT_TRUE(audio->MetalFenceSource->isPlaying());
        EXPECT_FLOAT_EQ(levelOf(engine).score(), c.score);
        // The striker's front starts about 2.4 m from the fence and arrives after some 0.6 s of
        // the 1.2 s run, so a one-second pop-up is still showing.
        EXPECT_EQ(activeLabels(), c.popups);
        engine.destroy(creature);
        // It lands and vanishes three seconds later, for good.
        seconds(4.0f);
        EXPECT_FALSE(fence.gameObject().activeSelf());
        // A second wait catches anything still pending that would switch the fence back on.
        seconds(4.0f);
        EXPECT_FALSE(fence.gameObject().activeSelf());
        // Without this a cue left playing could satisfy the next case's sound check.
        audio->MetalFenceSource->stop();
        engine.destroy(fence.gameObject());
        steps(1);
    }
}

TEST_F(Props, CornScoresAndRustlesOnEveryTouchButIsPushedOnce) {
    levelOf(engine).creatureMoving = true;
    auto& stalk = prop<corn>();
    stalk.score = 0.5f;
    engine::GameObject& player = tagged("Player");
    engine::GameObject& walker = tagged("Female");
    for (int i = 0; i < 5; ++i) {
        // The third touch comes from a different tag, which must count like the player's: five
        // touches at 0.5 give 2.5.
        stalk.onCollisionEnter(contact(i == 2 ? walker : player));
        steps(1);
    }
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 2.5f);
    EXPECT_TRUE(audio->Treesoundsource->isPlaying());
    // Each touch could add another body, so the components are counted rather than just looked up.
    EXPECT_EQ(stalk.gameObject().getComponents<Rigidbody>().size(), 1u);
    EXPECT_EQ(popups->nextIndex(), 1) << "five pop-ups went round the pool of four";
}

// Away from the sound-cue player (at the origin): each prop's cue sounds where the prop stood
// when it was struck.
TEST_F(Props, EachPropsCueSoundsWhereThePropStands) {
    const Vec3 at{20, 0, 7};
    engine::GameObject& creature = tagged("Player");
    engine::GameObject& head = tagged("Head");
    engine::GameObject& tail = tagged("Tail");
    // One row per kind of prop: make builds a fresh one at the shared place, and source is a
    // pointer to member that picks the expected cue source out of the fixture's LevelSounds.
    struct Case {
        const char* kind;
        std::function<Prop&()> make;
        engine::GameObject* striker;
        int blows;
        Source LevelSounds::*source;
    };
    const Case cases[] = {
        {"wood fence", [&]() -> Prop& { return prop<WoodFence>(at); }, &creature, 1,
         &LevelSounds::MetalFenceSource},
        {"metal fence", [&]() -> Prop& { return prop<MetalFence>(at); }, &creature, 1,
         &LevelSounds::MetalFenceSource},
        {"gas pipe", [&]() -> Prop& { return prop<GasPipeline>(at); }, &creature, 1,
         &LevelSounds::MetalFenceSource},
        {"street light", [&]() -> Prop& { return prop<StreetLightPole>(at); }, &creature, 1,
         &LevelSounds::PoleSource},
        {"barrel", [&]() -> Prop& { return prop<Barrel>(at); }, &creature, 1,
         &LevelSounds::Gascylindersource},
        {"box", [&]() -> Prop& { return prop<Box>(at); }, &creature, 1,
         &LevelSounds::Gascylindersource},
        {"corn", [&]() -> Prop& { return prop<corn>(at); }, &creature, 1,
         &LevelSounds::Treesoundsource},
        {"car", [&]() -> Prop& { return prop<ParkedCar>(at); }, &head, 1,
         &LevelSounds::CarsoundSource},
        {"wall piece", [&]() -> Prop& { return prop<BrickWall>(at); }, &tail, 1,
         &LevelSounds::BrickWallCollisionSource},
        {"building", [&]() -> Prop& { return prop<Building>(at); }, &head, 3,
         &LevelSounds::HousesoundSource},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::AudioSource& cue = *(audio->*c.source);
        // Several props share a source, so it is silenced and put back at the origin; otherwise
        // the previous prop's cue would pass both checks below.
        cue.stop();
        cue.transform().setPosition({0, 0, 0});
        Prop& p = c.make();
        for (int i = 0; i < c.blows; ++i) {
            p.onCollisionEnter(contact(*c.striker));
            // Each blow gets a step of its own, because contacts within one step can count as a
            // single blow and the building needs three.
            steps(1);
        }
        EXPECT_TRUE(cue.isPlaying());
        EXPECT_EQ(cue.transform().position(), at);
        // The next prop is made at the same spot, so this one has to be gone first.
        engine.destroy(p.gameObject());
        steps(1);
    }
}

TEST_F(Props, ATreeIsThrownForwardAndUpInTheSameStep) {
    auto& tree = prop<Tree>();
    // A quarter turn points the tree's forward along +x, so the forward throw must appear in x and
    // leave z near zero; a throw along the world's z would be caught.
    tree.transform().setEulerAngles({0, 90, 0});
    tree.onCollisionEnter(contact(tagged("Player")));
    steps(1);
    const Vec3 v = tree.getComponent<Rigidbody>()->velocity();
    // 1000 for one step of 0.02 s on a body of 1 kg: 20 m/s along each axis.
    EXPECT_NEAR(v.x, 20.0f, 1.0f);
    EXPECT_NEAR(v.y, 20.0f, 1.0f);
    EXPECT_NEAR(v.z, 0.0f, 0.5f);
    EXPECT_FALSE(audio->Treesoundsource->isPlaying()) << "trees fall silently";
}

TEST_F(Props, ACarStruckByBodyAndHeadAtOnceScoresExplodesAndSoundsOnce) {
    levelOf(engine).creatureMoving = false;  // cars score whether the creature walks or not
    int wrecks = 0;
    auto& car = prop<ParkedCar>({0, 0, 0}, {1.8f, 1.5f, 4.0f});
    // The prefab's maker counts its calls, which reveals a second explosion even if the first
    // wreck were still in the scene.
    car.ExplodedCar = engine::Prefab{"ExplodedCar", [&](engine::Scene& s) -> engine::GameObject& {
                                         ++wrecks;
                                         return s.createObject("ExplodedCar");
                                     }};
    // The creature's body and head side by side reach the car's back in the same step.
    engine::GameObject& body = striker("Player", {-0.5f, 0.7f, -3.5f}, 5.0f);
    engine::GameObject& head = scene().createObject("Head", &body);
    head.setTag("Head");
    // Puts the head at x = 0.5 beside the body at x = -0.5, with the same z. Both boxes overlap
    // the car's 1.8 m width and meet its back together, after about 1 m at 5 m/s.
    head.transform().setLocalPosition({1.0f, 0, 0});
    head.addComponent<engine::BoxCollider>(Vec3(1.0f));
    seconds(1.0f);
    // No score is set on the car here, so this is the prop's own value; counting both contacts
    // would give 2.
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 1.0f);
    EXPECT_EQ(wrecks, 1);
    EXPECT_FALSE(car.gameObject().activeSelf()) << "replaced at once";
    EXPECT_TRUE(audio->CarsoundSource->isPlaying());
    EXPECT_EQ(popups->nextIndex(), 1);
    ASSERT_NE(engine.find("ExplodedCar"), nullptr);
}

TEST_F(Props, ABuildingShakesTwiceCollapsesAtTheThirdBlowAndShakesAtAFourth) {
    auto& building = prop<Building>();
    // A single triangle is enough: the collider is there so that the collapse can be seen to
    // switch it off.
    building.gameObject().addComponent<engine::MeshCollider>(std::make_shared<engine::TriangleMesh>(
        std::vector<Vec3>{{-1, 0, 0}, {1, 0, 0}, {0, 2, 0}}, std::vector<std::uint32_t>{0, 1, 2}));
    auto& shake = building.gameObject().addComponent<engine::RotationTween>();
    // Starts off, so finding it enabled later proves that a blow turned it on.
    shake.setEnabled(false);
    int dust = 0;
    building.BuildingExplosionEffect =
        engine::Prefab{"Dust", [&](engine::Scene& s) -> engine::GameObject& {
                           ++dust;
                           return s.createObject("Dust");
                       }};
    engine::GameObject& head = tagged("Head");
    auto blow = [&] {
        building.onCollisionEnter(contact(head));
        steps(1);
    };
    for (int i = 1; i <= 2; ++i) {
        blow();
        EXPECT_TRUE(shake.enabled()) << i;
        EXPECT_TRUE(building.getComponent<Rigidbody>()->isKinematic());
        // Outlasts the one-second shake, so the next blow again starts with the tween off and the
        // check on it means something.
        seconds(1.1f);
        EXPECT_FALSE(shake.enabled()) << "the shake stops after a second";
    }
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 0.0f);
    blow();
    EXPECT_EQ(dust, 1);
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 3.5f) << "whether or not the creature walks";
    EXPECT_TRUE(shake.enabled());
    // The collapse hands the building over to the physics: the body stays kinematic through the
    // first two blows and is released by the third.
    EXPECT_FALSE(building.getComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(building.getComponent<engine::MeshCollider>()->enabled());
    EXPECT_TRUE(audio->HousesoundSource->isPlaying());
    // Comes one step after the collapse, while the building still exists; it is counted and
    // shakes, but must not raise dust again.
    blow();
    EXPECT_EQ(building.blows(), 4);
    EXPECT_EQ(dust, 1);
    EXPECT_TRUE(building.isInvoking("OFFRotation")) << "shakes again";
    // The building is destroyed during the wait, so its reference can't be used afterwards; the
    // handle turns false instead of dangling.
    engine::Handle<engine::GameObject> gone(building.gameObject());
    seconds(3.0f);
    EXPECT_FALSE(gone);
    EXPECT_EQ(engine.find("Dust"), nullptr);
}

TEST_F(Props, OneStrikeThroughTwoCollidersOfTheSameBodyIsOneBlow) {
    auto& building = prop<Building>();
    // Stands still 10 m away, so the physics makes no contact of its own and the hand-made ones
    // are the only blows.
    engine::GameObject& creature = striker("Player", {10, 0.5f, 0}, 0.0f);
    engine::GameObject& headA = scene().createObject("Head", &creature);
    engine::GameObject& headB = scene().createObject("Head", &creature);
    headA.setTag("Head");
    headB.setTag("Head");
    auto* body = creature.getComponent<Rigidbody>();
    building.onCollisionEnter(contact(headA, body));
    // Same body, different collider object, and no step in between: the building must treat this
    // as the blow it has already counted.
    building.onCollisionEnter(contact(headB, body));
    EXPECT_EQ(building.blows(), 1);
    steps(1);
    building.onCollisionEnter(contact(headA, body));
    EXPECT_EQ(building.blows(), 2) << "the next step is the next blow";
}

TEST_F(Props, ADoubleLandingSettlesOnceAndALaterBlowKnocksItLooseAgain) {
    engine::GameObject& player = tagged("Player");
    // The props that stay where they fall, apart from each other.
    Prop* settling[] = {&prop<ElectricityPole>({-8, 0, 0}), &prop<Umbrella>({0, 0, 0}),
                        &prop<BusStop>({8, 0, 0})};
    for (Prop* each : settling) {
        Prop& p = *each;
        SCOPED_TRACE(engine::typeName(typeid(p)));
        p.onCollisionEnter(contact(player));
        steps(1);
        ASSERT_NE(p.getComponent<Rigidbody>(), nullptr);
        // Lands, bounces, lands again a second later.
        p.onCollisionEnter(contact(*ground));
        seconds(1.0f);
        p.onCollisionEnter(contact(*ground));
        // Reaches 3.1 s after the first landing. With a three-second delay the first removal has
        // run, while one queued by the second landing would come at 4 s.
        seconds(2.1f);
        EXPECT_EQ(p.getComponent<Rigidbody>(), nullptr) << "settled";
        EXPECT_FALSE(p.isInvoking("removeRigidbody")) << "the second removal was dropped";
        // Knocked loose again before the second landing's removal was due: it must not be
        // frozen in mid-air by that removal.
        p.onCollisionEnter(contact(player));
        // Carries the time to about 4.6 s after the first landing, past the 4 s at which a
        // leftover second removal would strip the new body.
        seconds(1.5f);
        EXPECT_NE(p.getComponent<Rigidbody>(), nullptr);
        EXPECT_TRUE(p.gameObject().activeSelf());
    }
}

TEST_F(Props, AWallPieceIgnoresAnEnemyUntilKnockedThenFallsWhenOneWalksIn) {
    auto& piece = prop<BrickWall>();
    piece.Score = 0.5f;
    levelOf(engine).creatureMoving = true;
    engine::GameObject& enemy = tagged("Enemy");
    auto& enemyCollider = enemy.addComponent<engine::BoxCollider>();
    // The trigger is called directly with the enemy's collider, so the result doesn't depend on
    // the two shapes overlapping in the physics.
    piece.onTriggerEnter(enemyCollider);
    steps(1);
    EXPECT_EQ(piece.getComponent<Rigidbody>(), nullptr) << "an untouched piece stays";
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 0.0f);

    piece.onCollisionEnter(contact(tagged("Tail")));
    auto* rb = piece.getComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 0.5f);
    EXPECT_TRUE(audio->BrickWallCollisionSource->isPlaying());
    // Freezes the knocked piece by hand, so both checks after the trigger can pass only if the
    // enemy's entry undoes both settings.
    rb->setIsKinematic(true);
    rb->setUseGravity(false);
    piece.onTriggerEnter(enemyCollider);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_TRUE(rb->useGravity());
}

TEST_F(Props, ABarrelLeavesABurningGasCylinderAndGoesAtOnce) {
    levelOf(engine).creatureMoving = true;
    auto& barrel = prop<Barrel>({3, 0, 1});
    barrel.score = 2.0f;
    // Both prefabs make bare named objects, which lets the test find them by name and check where
    // they were put.
    barrel.GasCyclinder = engine::Prefab{
        "GasCyclinder",
        [](engine::Scene& s) -> engine::GameObject& { return s.createObject("GasCyclinder"); }};
    barrel.fire = engine::Prefab{
        "fire", [](engine::Scene& s) -> engine::GameObject& { return s.createObject("fire"); }};
    barrel.onCollisionEnter(contact(tagged("Player")));
    // No step has run since the blow, so the swap must happen inside the collision call itself.
    EXPECT_FALSE(barrel.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 2.0f);
    EXPECT_TRUE(audio->Gascylindersource->isPlaying());
    engine::GameObject* cylinder = engine.find("GasCyclinder");
    engine::GameObject* fire = engine.find("fire");
    ASSERT_NE(cylinder, nullptr);
    ASSERT_NE(fire, nullptr);
    // The fire hangs under the cylinder, so it would follow it if moved; the cylinder takes the
    // barrel's place.
    EXPECT_EQ(fire->transform().parent(), &cylinder->transform());
    EXPECT_EQ(cylinder->transform().position(), Vec3(3, 0, 1));
    seconds(7.9f);
    EXPECT_NE(engine.find("fire"), nullptr);
    // Brackets the fire's life between 7.9 s and 8.1 s, and the cylinder must outlive it.
    seconds(0.2f);
    EXPECT_EQ(engine.find("fire"), nullptr);
    EXPECT_NE(engine.find("GasCyclinder"), nullptr);
}

TEST_F(Props, RemovalAndTheShakeAreReachableByName) {
    auto& fence = prop<MetalFence>();
    // The blow gives the fence a body first, so the removal called by name acts on a prop that has
    // broken loose.
    fence.onCollisionEnter(contact(tagged("Player")));
    EXPECT_TRUE(fence.callByName("removeRigidbody"));
    EXPECT_FALSE(fence.gameObject().activeSelf());
    auto& building = prop<Building>();
    auto& shake = building.gameObject().addComponent<engine::RotationTween>();
    EXPECT_TRUE(building.callByName("BuildingRotation"));
    EXPECT_TRUE(shake.enabled());
    EXPECT_TRUE(building.callByName("OFFRotation"));
    EXPECT_FALSE(shake.enabled());
    // Stopping the shake by name must also leave no delayed stop queued, which could cut a later
    // shake short.
    EXPECT_FALSE(building.isInvoking("OFFRotation"));
}

}  // namespace
}  // namespace game::test
