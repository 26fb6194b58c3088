// The population of a city on the inhabitants' test ground: how many of each, where they stand,
// the markers named like them, and that the streets move.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/build_list.hpp"
#include "content/city/city_scenes.hpp"
#include "content/engine_services.hpp"
#include "content/inhabitants/city_paths.hpp"
#include "content/inhabitants/population.hpp"
#include "content/inhabitants/test_ground.hpp"
#include "engine/core/log.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "engine/navigation/path_mover.hpp"
#include "engine/render/camera.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/world/inhabitants/enemy_ai.hpp"
#include "game/world/inhabitants/markers.hpp"
#include "game/world/inhabitants/nav_mesh_movement.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

using content::inhabitants::CityPaths;
using content::inhabitants::Population;
using engine::GameObject;
using engine::Vec3;

// The game's scenes are registered and the engine services installed before a test body runs, so a
// test can load a scene by name or fill the fixture's current scene itself.
class Inhabitants : public GameTest {
  protected:
    Inhabitants() {
        content::registerScenes(engine.sceneList());
        content::installEngineServices(engine);
    }

    // The test ground's world and paths without its creature and screen.
    Population populate(const CityPaths& paths, std::uint32_t seed = 3,
                        const content::inhabitants::PopulationCounts& counts = {}) {
        // Hooks stay held from before the ground is built until the whole population is placed,
        // and are released before returning, so the callers' checks run with hooks no longer held.
        auto hold = engine.holdHooks();
        content::inhabitants::buildTestGroundWorld(scene());
        Population pop = content::inhabitants::populateCity(scene(), paths, seed, counts);
        hold.end();
        return pop;
    }

    // Pedestrians and animals are counted into one map under the kind taken from their object
    // name, so objects whose names reduce to the same kind add up. Enemies are left out, and a
    // kind nobody has is absent rather than zero, which callers must allow for when looking one
    // up.
    static std::map<std::string, int> victimsByName(const Population& pop) {
        std::map<std::string, int> n;
        for (GameObject* o : pop.pedestrians) ++n[std::string(kindOf(o->name()))];
        for (GameObject* o : pop.animals) ++n[std::string(kindOf(o->name()))];
        return n;
    }
};

TEST_F(Inhabitants, ACityHasItsCrowdItsAnimalsAndItsPatrols) {
    for (auto fauna : {CityPaths::Fauna::Farm, CityPaths::Fauna::DinosAndDogs}) {
        SCOPED_TRACE(static_cast<int>(fauna));
        CityPaths paths = content::inhabitants::testGroundPaths();
        paths.fauna = fauna;
        const Population pop = populate(paths);
        EXPECT_GE(pop.pedestrians.size(), 60u);
        EXPECT_GE(pop.animals.size(), 20u);
        EXPECT_GE(pop.enemies.size(), 4u);
        EXPECT_LE(pop.enemies.size(), 6u);
        // `compareTag` gives a bool, so each sum grows by 0 or 1 per pedestrian; one with neither
        // tag would count toward neither minimum.
        int men = 0, women = 0;
        for (GameObject* p : pop.pedestrians) {
            men += p->compareTag("Male");
            women += p->compareTag("Female");
            EXPECT_NE(p->getComponent<NavMeshMovement>(), nullptr);
            EXPECT_NE(p->getComponent<NavMeshMovement>()->PedsRagdoll.get(), nullptr);
        }
        EXPECT_GE(men, 25);
        EXPECT_GE(women, 25);
        // An animal with a `NavMeshMovement` counts as walking and any other as pushed. Both kinds
        // must turn up under either fauna, so a population made of just one of them fails.
        int walking = 0, pushed = 0;
        for (GameObject* a : pop.animals) {
            EXPECT_TRUE(a->compareTag("Male") || a->compareTag("Female")) << a->name();
            if (a->getComponent<NavMeshMovement>())
                ++walking;
            else
                ++pushed;
        }
        EXPECT_GT(walking, 0);
        EXPECT_GT(pushed, 0);
        for (GameObject* e : pop.enemies) {
            EXPECT_TRUE(e->compareTag("Enemy"));
            auto* ai = e->getComponent<EnemyAI>();
            // These two are assertions because the lines after them dereference the component and
            // its camera; a null has to end the test here instead of crashing it.
            ASSERT_NE(ai, nullptr);
            ASSERT_NE(ai->camera.get(), nullptr);
            EXPECT_FALSE(ai->camera->activeSelf()) << "its camera waits for the catch";
            EXPECT_GT(ai->camera->getComponent<engine::Camera>()->depth, 0.0f)
                << "drawn over the main camera";
            EXPECT_NE(e->getComponent<engine::PathMover>(), nullptr);
        }
        engine.destroy(scene().createObject("probe"));
        // The scene loaded here brings inhabitants of its own. The counts above are unaffected in
        // the next round because they read the returned `pop` and never search the scene. The
        // pointers in this round's `pop` must not be used past this line.
        engine.loadSceneNow(content::inhabitants::kTestGroundName);  // a fresh scene per case
    }
}

TEST_F(Inhabitants, EveryMarkerNamesAtLeastTwoVictimsAndEveryVictimHasAMarker) {
    for (auto fauna : {CityPaths::Fauna::Farm, CityPaths::Fauna::DinosAndDogs}) {
        SCOPED_TRACE(static_cast<int>(fauna));
        CityPaths paths = content::inhabitants::testGroundPaths();
        paths.fauna = fauna;
        const Population pop = populate(paths);
        const auto victims = victimsByName(pop);
        // Names gathered from the three marker lists, so that the check can also run the other way
        // afterwards: from each kind of victim back to a marker.
        std::set<std::string> marked;
        for (const MarkerList* list :
             {&pop.animalMarkers, &pop.pedestrianMarkers, &pop.dinoMarkers})
            for (const auto& m : *list) {
                ASSERT_TRUE(m);
                EXPECT_FALSE(m->activeSelf());
                marked.insert(m->name());
                // The lookup is guarded because `at` throws on a missing key. A marker that names
                // no victim therefore counts as 0 and fails the minimum of 2 with its name
                // printed.
                EXPECT_GE(victims.count(m->name()) ? victims.at(m->name()) : 0, 2) << m->name();
            }
        for (const auto& [name, n] : victims) EXPECT_TRUE(marked.count(name)) << name;
        // Either list may be empty depending on the fauna, but not both at once.
        EXPECT_FALSE(pop.animalMarkers.empty() && pop.dinoMarkers.empty());
        engine.loadSceneNow(content::inhabitants::kTestGroundName);
    }
}

TEST_F(Inhabitants, PatrolsAndAnimalsKeepClearOfTheSpawnPoints) {
    CityPaths paths = content::inhabitants::testGroundPaths();
    // A third patrol right through the spawn point: no unit walks it.
    paths.patrolLoops.push_back({{-10, 0, 0}, {10, 0, 0}, {10, 0, 5}, {-10, 0, 5}});
    paths.spawnPoints.push_back({38, 0, 8});  // in a park
    // The capture has to exist before `populate` runs, since the refusal of the loop is logged
    // while the population is being placed.
    engine::LogCapture log;
    const Population pop = populate(paths);
    EXPECT_TRUE(log.contains("patrol loop 3 passes within"));
    // Waypoints at the added loop's corners would fail here: they lie 10 m or about 11.2 m from
    // the origin, both under the 12 m limit.
    for (GameObject* e : pop.enemies)
        for (const auto& w : e->getComponent<engine::PathMover>()->waypoints())
            for (const Vec3& s : paths.spawnPoints)
                EXPECT_GT(glm::distance(w->transform().position(), s), 12.0f) << e->name();
    for (GameObject* a : pop.animals)
        for (const Vec3& s : paths.spawnPoints)
            EXPECT_GT(glm::distance(a->transform().position(), s), 12.0f) << a->name();
    // No frame has run yet, so this checks starting places, with a smaller clearance than patrols
    // and animals get: 8 m instead of 12 m.
    for (GameObject* p : pop.pedestrians)
        for (const Vec3& s : paths.spawnPoints)
            EXPECT_GT(glm::distance(p->transform().position(), s), 8.0f)
                << "no walker starts there";
    // Turning the extra loop down must not cost the city its other patrols.
    EXPECT_GE(pop.enemies.size(), 4u);
}

TEST_F(Inhabitants, ACityWithoutPathsSaysSoAndStaysEmpty) {
    engine::LogCapture log;
    // Default paths hold no loops, yet the call must return normally with empty lists and leave a
    // message for walkers and for patrols.
    const Population pop = populate(CityPaths{});
    EXPECT_TRUE(pop.pedestrians.empty());
    EXPECT_TRUE(pop.animals.empty());
    EXPECT_TRUE(pop.enemies.empty());
    EXPECT_TRUE(log.contains("no sidewalk loops"));
    EXPECT_TRUE(log.contains("no patrol loop"));
}

TEST_F(Inhabitants, TheSameSeedPlacesEveryoneAlike) {
    const auto place = [&](std::uint32_t seed) {
        std::vector<Vec3> at;
        // The loop binds to a member of the returned temporary, which keeps the whole `Population`
        // alive until the loop ends. Positions are copied out before the scene is replaced, so
        // nothing in `at` refers to destroyed objects.
        for (GameObject* o : populate(content::inhabitants::testGroundPaths(), seed).pedestrians)
            at.push_back(o->transform().position());
        engine.loadSceneNow(content::inhabitants::kTestGroundName);
        return at;
    };
    // The vectors are compared exactly and in order, so equal seeds must give the same number of
    // pedestrians in the same sequence, not merely the same set of places.
    EXPECT_EQ(place(5), place(5));
    EXPECT_NE(place(5), place(6));
}

TEST_F(Inhabitants, OnTheTestGroundTheStreetsMoveAndTheWalkersPatrolTheirWaypoints) {
    engine.loadSceneNow(content::inhabitants::kTestGroundName);
    frames(2);
    auto* nav = engine.service<engine::NavigationService>();
    ASSERT_TRUE(nav->hasNavMesh());
    std::vector<GameObject*> walkers;
    // Walking animals may carry this tag too, so the list is not limited to people; the component
    // check drops those that are pushed.
    for (GameObject* o : scene().findAllWithTag("Male"))
        if (o->getComponent<NavMeshMovement>()) walkers.push_back(o);
    ASSERT_GE(walkers.size(), 30u);
    EXPECT_GE(nav->agentCount(), 60);
    // Over 20 s every walker covers ground and hands its agent waypoint after waypoint.
    std::map<GameObject*, float> travelled;
    std::map<GameObject*, int> switches;
    std::map<GameObject*, int> lastPoint;
    std::map<GameObject*, Vec3> lastAt;
    // Starting values are taken before the first measured frame; otherwise the first comparison
    // would be against zero and count a false switch or distance.
    for (GameObject* w : walkers) {
        lastPoint[w] = w->getComponent<NavMeshMovement>()->pointCount;
        lastAt[w] = w->transform().position();
    }
    for (int f = 0; f < 60 * 20; ++f) {
        frames(1);
        for (GameObject* w : walkers) {
            // A walker that is switched off keeps its last recorded position, so a jump made
            // meanwhile shows up as one large step once it is active again and is dropped by the 2
            // m limit.
            if (!w->activeSelf()) continue;
            const float step = glm::distance(w->transform().position(), lastAt[w]);
            if (step < 2.0f) travelled[w] += step;  // a respawn is no walk
            lastAt[w] = w->transform().position();
            const int pc = w->getComponent<NavMeshMovement>()->pointCount;
            // Adds 1 when the value differs from the previous frame's, whichever way it changed.
            switches[w] += pc != lastPoint[w];
            lastPoint[w] = pc;
        }
    }
    int walked = 0, patrolled = 0;
    for (GameObject* w : walkers) {
        walked += travelled[w] > 25.0f;
        patrolled += switches[w] >= 3;
    }
    // Up to about a tenth may fall short, for instance by being held up. The product is taken
    // before the integer division: 30 walkers give 270 / 10 = 27, so at least 28 must pass.
    EXPECT_GT(walked, static_cast<int>(walkers.size()) * 9 / 10);
    EXPECT_GT(patrolled, static_cast<int>(walkers.size()) * 9 / 10);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(Inhabitants, TheScriptedWalkGoesRoundTheCrossingAndEndsCaughtOnTheRing) {
    engine.loadSceneNow(content::inhabitants::kTestWalkName);
    frames(2);
    GameObject* creature = levelContent(engine, Family::Dino)->activeCreature();
    ASSERT_NE(creature, nullptr);
    float furthest = 0.0f;
    int frame = 0;
    // The loop ends as soon as time stands still, or after 4800 frames so that a walk that is
    // never caught cannot hang the test. The assertion on the time scale below tells the two
    // endings apart.
    for (; frame < 60 * 80 && engine.timeScale() != 0.0f; ++frame) {
        frames(1);
        // Distance from the origin is recorded for the first 1920 frames alone, so the later way
        // out to the ring cannot satisfy the check meant for the crossing.
        if (frame < 60 * 32)
            furthest = std::max(furthest, glm::length(creature->transform().position()));
    }
    EXPECT_GT(furthest, 4.0f) << "it walked round the crossing";
    ASSERT_EQ(engine.timeScale(), 0.0f) << "caught on the ring, the level failed";
    EXPECT_TRUE(LevelScreen::instance->FailedPanel->activeSelf());
    EXPECT_FALSE(creature->transform().getChild(0)->gameObject().activeSelf());
    // The catcher is shared static state and is dereferenced next, so its absence has to stop the
    // test.
    ASSERT_TRUE(EnemyAI::catcher);
    EXPECT_TRUE(EnemyAI::catcher->camera->activeSelf());
    EXPECT_GT(creature->transform().position().z, 10.0f) << "caught up the northern street";
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(Inhabitants, BothCitiesCanBePopulatedInFullFromTheirPlans) {
    struct Case {
        const content::city::CityPlan& plan;
        CityPaths::Fauna fauna;
    };
    for (const Case& c : {Case{content::city::firstCityPlan(), CityPaths::Fauna::Farm},
                          Case{content::city::secondCityPlan(), CityPaths::Fauna::DinosAndDogs}}) {
        SCOPED_TRACE(c.plan.name);
        const CityPaths paths = content::inhabitants::pathsOf(c.plan, c.fauna);
        EXPECT_FALSE(paths.animalAreas.empty());
        engine::LogCapture log;
        // Unlike `populate`, this adds no test ground world: the paths come from the city plan and
        // the people are placed without the city's own geometry being built here.
        auto hold = engine.holdHooks();
        const Population pop = content::inhabitants::populateCity(scene(), paths, 1);
        hold.end();
        EXPECT_GE(pop.pedestrians.size(), 60u);
        EXPECT_GE(pop.animals.size(), 20u);
        EXPECT_GE(pop.enemies.size(), 4u);
        EXPECT_LE(pop.enemies.size(), 6u);
        // Waypoints are measured against each of the plan's spawn points; a distance of exactly 12
        // m still passes.
        for (GameObject* e : pop.enemies)
            for (const auto& w : e->getComponent<engine::PathMover>()->waypoints())
                for (const Vec3& s : paths.spawnPoints)
                    EXPECT_GE(glm::distance(w->transform().position(), s), 12.0f);
        engine.loadSceneNow(content::inhabitants::kTestGroundName);
    }
}

}  // namespace
}  // namespace game::test
