/*
 * Builds each of the two cities through the real engine load and checks the scene that results
 * against the plan it was made from. The fixture's constructor does the work once: it loads the
 * scene frame by frame, records the progress and tallies the props. The parameterised tests then
 * read that shared engine, store and scene, with one case per city saying what to expect. The
 * tests only query the built city, which lets them share it in whatever order they run. The last
 * test needs no engine and compares bare plans from different seeds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "content/build_list.hpp"
#include "content/city/city_builder.hpp"
#include "content/city/city_planners.hpp"
#include "content/city/city_scenes.hpp"
#include "content/engine_services.hpp"
#include "content/inhabitants/population.hpp"
#include "content/layers.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/navigation/nav_mesh_cache.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "engine/navigation/path_mover.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/rules/level_content.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/city/building.hpp"
#include "game/world/city/parked_car.hpp"
#include "game/world/city/prop.hpp"
#include "game/world/inhabitants/enemy_ai.hpp"
#include "game/world/inhabitants/markers.hpp"
#include "game/world/inhabitants/nav_mesh_movement.hpp"
#include "game/world/inhabitants/victim_eater.hpp"
#include "static_state.hpp"
#include "temp_dir.hpp"

namespace game::test {
namespace {

using content::city::CityPlan;
using content::city::PropKind;
using engine::Vec3;

// Each city is built once for all the tests of this file: building one takes a while.
struct BuiltCity {
    // Declared before the engine, so it is destroyed after it: members go in reverse order, and
    // the engine is torn down while the folder object still exists.
    TempDir dir{"city"};
    engine::Engine engine;
    engine::PrefsStore* store = nullptr;
    // Keyed by the full type name of the prop's dynamic class, namespace included, which is the
    // form className() builds.
    std::map<std::string, int> propsByClass;
    int props = 0;
    // One value for each frame of the load, in order, taken after the frame has run.
    std::vector<float> progress;

    explicit BuiltCity(const char* name) {
        resetStatics();
        content::registerScenes(engine.sceneList());
        content::installEngineServices(engine);
        // The store has to be in place before the load, because opening the city writes its choice
        // keys there. The cache test later looks for the navigation mesh in this same "save"
        // folder.
        store =
            &engine.addService<engine::PrefsStore>(engine::PrefsStore::open(dir.path() / "save"));
        // Through the background load, as the loading bar sees it.
        auto load = engine.loadSceneAsync(name);
        // The limit of 200 frames keeps a load that never finishes from hanging the run; the scene
        // name check in the first test is then where it shows.
        for (int f = 0; f < 200 && !load->isDone(); ++f) {
            engine.frame(1.0f / 60.0f);
            progress.push_back(load->progress());
        }
        for (int f = 0; f < 3; ++f) engine.frame(1.0f / 60.0f);
        // Props are gathered through their base class but named by typeid of the object itself, so
        // a tree counts as a tree. An object carrying two props adds two to the total.
        for (const auto& o : engine.activeScene().objects())
            for (game::Prop* p : o->getComponents<game::Prop>()) {
                ++propsByClass[engine::typeName(typeid(*p))];
                ++props;
            }
    }
};

// Looking up a new name inserts a null pointer, which is then filled. If the constructor throws,
// the entry stays null and the next call tries again. The map is static, so a built city and its
// engine last until the program ends.
BuiltCity& city(const char* name) {
    static std::map<std::string, std::unique_ptr<BuiltCity>> built;
    auto& c = built[name];
    if (!c) c = std::make_unique<BuiltCity>(name);
    return *c;
}

// What one city is expected to hold. The number is both the scene's build index and the argument
// that fetches its plan; the classes are short names without their namespace; the chosen city's
// key also names its navigation mesh in the cache.
struct CityCase {
    const char* scene;
    int number;
    std::vector<const char*> classes;
    std::string_view chosenCity;
    std::string_view otherCity;
    // The animals living in the city.
    std::set<std::string> fauna;
};

class Cities : public ::testing::TestWithParam<CityCase> {};

const CityCase kCases[] = {
    {content::city::kFirstCityName,
     4,
     {"WoodFence", "corn", "MetalFence", "StreetLightPole", "Tree", "Umbrella", "Barrel", "Box",
      "BusStop", "ParkedCar", "Building"},
     keys::ENV1,
     keys::ENV2,
     {"Cow", "Sheep", "Pig"}},
    {content::city::kSecondCityName,
     5,
     {"MetalFence", "StreetLightPole", "Tree", "ElectricityPole", "Umbrella", "GasPipeline",
      "Barrel", "Box", "BusStop", "ParkedCar", "BrickWall", "Building"},
     keys::ENV2,
     keys::ENV1,
     {"Raptor", "Dog"}},
};

std::string className(const char* shortName) {
    return std::string("game::") + shortName;
}

// The count lookup uses operator[], so a class missing from the city reads as 0 and fails the
// minimum of 10 with its name, without throwing.
TEST_P(Cities, BuildsInSlicesWithEveryClassItShouldHold) {
    const CityCase& c = GetParam();
    BuiltCity& built = city(c.scene);
    ASSERT_EQ(built.engine.activeScene().name(), c.scene);
    EXPECT_EQ(built.engine.activeScene().buildIndex(), c.number);
    EXPECT_GE(built.props, 1500);
    std::string counts;
    for (const auto& [cls, n] : built.propsByClass) counts += cls + " " + std::to_string(n) + ", ";
    // Puts the count of each class in the test report, so a change in the mix can be seen even
    // while the minimums hold.
    RecordProperty("props", counts + "total " + std::to_string(built.props));
    for (const char* cls : c.classes) EXPECT_GE(built.propsByClass[className(cls)], 10) << cls;
    // The loading bar moved through several values before the city opened.
    std::set<float> steps(built.progress.begin(), built.progress.end());
    // The set drops repeated values: a load that jumped from start to end in one frame would leave
    // a single step here.
    EXPECT_GE(steps.size(), 5u);
}

TEST_P(Cities, SpawnPointsStandOnTheStreetWithTheNavigationMeshUnderThem) {
    BuiltCity& built = city(GetParam().scene);
    auto& physics = *built.engine.service<engine::PhysicsWorld>();
    auto& navigation = *built.engine.service<engine::NavigationService>();
    ASSERT_TRUE(navigation.hasNavMesh());
    for (int level = 1; level <= 10; ++level) {
        engine::GameObject* p = built.engine.find("SpawnPoint" + std::to_string(level));
        ASSERT_NE(p, nullptr) << level;
        const Vec3 at = p->transform().position();
        // The ray starts 5 above the point and runs 10 down, so it finds ground up to 5 below.
        // Masking to the ground layer keeps a roof or prop on another layer from stopping it
        // first.
        auto hit = physics.raycast(at + Vec3(0, 5, 0), {0, -1, 0}, 10.0f,
                                   content::layerMask(content::kGroundLayer));
        ASSERT_TRUE(hit) << level;
        EXPECT_TRUE(hit->collider->gameObject().compareTag("Ground"));
        EXPECT_NEAR(hit->point.y, at.y, 0.05f) << level;
        // Open street: no prop within two metres (the creature of level 1 stands on its point).
        auto any = physics.raycast(at + Vec3(-2, 0.5f, 0), {1, 0, 0}, 4.0f,
                                   ~content::layerMask(content::kPlayerLayer));
        EXPECT_FALSE(any) << level << " " << (any ? any->collider->gameObject().name() : "");
        // Being on solid ground is not enough: the mesh must also be found within half a metre of
        // the point, or navigation could not start from it.
        EXPECT_TRUE(navigation.samplePosition(at, 0.5f)) << level;
    }
}

TEST_P(Cities, RoutesLieOnTheNavigationMesh) {
    BuiltCity& built = city(GetParam().scene);
    auto& navigation = *built.engine.service<engine::NavigationService>();
    const CityPlan& plan = *content::city::cityPlanOf(GetParam().number);
    ASSERT_FALSE(plan.routes.sidewalkLoops.empty());
    ASSERT_FALSE(plan.routes.patrolLoops.empty());
    for (const auto* loops : {&plan.routes.sidewalkLoops, &plan.routes.patrolLoops})
        for (const auto& loop : *loops) {
            // Fewer than three points would enclose nothing and only lead back and forth.
            ASSERT_GE(loop.size(), 3u);
            for (const Vec3& p : loop) EXPECT_TRUE(navigation.samplePosition(p, 1.0f));
        }
    // A walker can get from one pavement loop to another far away.
    const Vec3 a = plan.routes.sidewalkLoops.front().front();
    const Vec3 b = plan.routes.sidewalkLoops.back().front();
    // A real path cannot be shorter than the straight line between its ends. The factor 0.9 leaves
    // slack for the ends being moved onto the mesh: for loops 100 apart the path must exceed 90,
    // which a length of zero would fail.
    EXPECT_GT(navigation.navMesh()->pathLength(a, b), glm::length(b - a) * 0.9f);
}

TEST_P(Cities, StreetsAreGroundAndMissionTargetsStandOnPlacesKeptFree) {
    BuiltCity& built = city(GetParam().scene);
    int streets = 0;
    for (const auto& o : built.engine.activeScene().objects())
        if (o->name() == "StreetX" || o->name() == "StreetZ") {
            ++streets;
            EXPECT_TRUE(o->compareTag("Ground"));
            EXPECT_EQ(o->layer(), content::kGroundLayer);
        }
    // Without this count the tag and layer checks above would pass on a city with no streets, as
    // the loop would have nothing to check.
    EXPECT_GT(streets, 0);

    auto* screen = built.engine.activeScene().findComponent<LevelScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->leveling.size(), 5u);
    // The level flow's targets stand in the groups, inactive until their level.
    for (const auto& group : screen->leveling) {
        ASSERT_TRUE(group);
        EXPECT_FALSE(group->activeSelf());
        EXPECT_FALSE(group->transform().children().empty());
    }
    const CityPlan& plan = *content::city::cityPlanOf(GetParam().number);
    // Measures on the ground plane, ignoring height, from the prop's origin and not its edge. The
    // comparison is strict: with radius 5, a prop offset by 3 and 4 gives 25 against 25 and still
    // counts as outside.
    auto freeAround = [&](const Vec3& at, float radius) {
        for (const auto& o : built.engine.activeScene().objects())
            if (o->getComponent<game::Prop>()) {
                const Vec3 d = o->transform().position() - at;
                if (d.x * d.x + d.z * d.z < radius * radius) return false;
            }
        return true;
    };
    for (const auto& stand : plan.sites.busStands) EXPECT_TRUE(freeAround(stand.position, 5.0f));
    // The radius is a share of the lot's width, so a lot 20 wide must be clear for 8 around its
    // centre.
    for (const auto& lot : plan.sites.buildingLots)
        EXPECT_TRUE(freeAround(lot.position, plan.sites.lotSize.x * 0.4f));
}

// Sorts the scene's objects in one pass, then checks the totals. People and animals share the Male
// and Female tags, so the components tell them apart.
TEST_P(Cities, HoldsItsPeopleAnimalsAndPatrolsWithEveryCreatureEating) {
    const CityCase& c = GetParam();
    BuiltCity& built = city(c.scene);
    int men = 0, women = 0, enemies = 0;
    std::map<std::string, int> animals;
    std::set<std::string> markers;
    std::set<std::size_t> playerMarkers;
    const CityPlan& plan = *content::city::cityPlanOf(c.number);
    for (const auto& o : built.engine.activeScene().objects()) {
        const bool walker = o->getComponent<game::NavMeshMovement>() != nullptr;
        // A walker with a capsule is a person. Other tagged objects count as animals if they walk
        // or have a rigidbody, which takes in the standing ones that have no walker.
        if (walker && o->getComponent<engine::CapsuleCollider>()) {
            men += o->compareTag("Male");
            women += o->compareTag("Female");
        } else if (o->compareTag("Male") || o->compareTag("Female")) {
            if (o->getComponent<engine::Rigidbody>() || walker)
                ++animals[std::string(kindOf(o->name()))];
        }
        if (auto* ai = o->getComponent<game::EnemyAI>()) {
            ++enemies;
            EXPECT_TRUE(o->compareTag("Enemy"));
            // Off the patrol loops: the whole loop keeps clear of every spawn point.
            std::vector<Vec3> loop;
            // The loop is rebuilt from the waypoints in the scene, not read from the plan, so it
            // tests the route the unit was really given. Distance is taken to the whole loop,
            // since a leg may pass close to a spawn point while its corners are far off.
            for (const auto& w : o->getComponent<engine::PathMover>()->waypoints())
                loop.push_back(w->transform().position());
            for (const Vec3& spawn : plan.spawnPoints)
                EXPECT_GE(content::inhabitants::distanceToLoop(loop, spawn), 12.0f) << o->name();
            for (const auto* list : {&ai->animals, &ai->Pedestrians, &ai->Dinos})
                for (const auto& m : *list) markers.insert(m->name());
            // Collects the distinct list sizes: if all units agree the set ends with one element,
            // which the last check compares with the number of creatures.
            playerMarkers.insert(ai->Players.size());
        }
    }
    EXPECT_GE(men + women, 60);
    EXPECT_GT(men, 0);
    EXPECT_GT(women, 0);
    int animalCount = 0;
    // Kinds that were found are checked here, so an unexpected one fails by name. The total below
    // catches a city with too few animals, or none.
    for (const auto& [name, n] : animals) {
        EXPECT_TRUE(c.fauna.count(name)) << name << " does not live here";
        EXPECT_TRUE(markers.count(name)) << name << " has no marker";
        EXPECT_GE(n, 2) << name;
        animalCount += n;
    }
    EXPECT_GE(animalCount, 20);
    EXPECT_GE(enemies, 4);
    EXPECT_LE(enemies, 6);
    // Every patrol loop of the plan is walked: none had to be dropped for a spawn point.
    std::set<std::string> loops;
    // rfind with position 0 can only match at the start, so this is a prefix test. The set counts
    // distinct names, so several objects with one name count as a single loop.
    for (const auto& o : built.engine.activeScene().objects())
        if (o->name().rfind("PatrolLoop", 0) == 0) loops.insert(o->name());
    EXPECT_EQ(loops.size(), plan.routes.patrolLoops.size());
    int holders = 0;
    std::size_t creatures = 0;
    // The comma in the inner loop's range counts the holder and then yields its creatures. A range
    // expression is evaluated once, so a holder with several creatures still adds one.
    for (const auto& o : built.engine.activeScene().objects())
        if (auto* holder = o->getComponent<game::LevelContent>())
            for (const auto& creature : (++holders, holder->Players)) {
                ASSERT_TRUE(creature);
                ++creatures;
                EXPECT_NE(creature->getComponent<game::VictimEater>(), nullptr) << creature->name();
            }
    EXPECT_EQ(holders, 3);
    // Every unit has one marker per playable creature, named like it.
    EXPECT_EQ(playerMarkers, std::set<std::size_t>{creatures});
}

TEST_P(Cities, KeepsItsNavigationMeshInTheDataFolderForTheNextLoad) {
    const CityCase& c = GetParam();
    BuiltCity& built = city(c.scene);
    const CityPlan& plan = *content::city::cityPlanOf(c.number);
    // A second cache object on the same folder, so the mesh has to come back from the file and not
    // from the engine's memory.
    const engine::NavMeshCache cache(built.dir.path() / "save");
    // The key must match the one used when the city was built: city name, generator version and
    // seed. A change in one of them asks for another mesh.
    const engine::NavMeshCacheKey key{std::string(c.chosenCity),
                                      content::city::kCityGeneratorVersion, plan.seed};
    EXPECT_TRUE(std::filesystem::exists(cache.fileFor(key)));
    const auto read = cache.read(key, content::city::cityNavMeshSettings());
    // Asserted, not just expected, because the lines below dereference the mesh that was read.
    ASSERT_EQ(read.outcome, engine::NavMeshCache::Outcome::Hit);
    const auto& baked = *built.engine.service<engine::NavigationService>()->navMesh();
    EXPECT_EQ(read.mesh->polygonCount(), baked.polygonCount());
    EXPECT_EQ(read.mesh->tileCount(), baked.tileCount());
}

// The fixture sets no keys before loading, so whatever the store holds was written by opening the
// scene. Asking hasKey, and not for a value, tells a key never written from one written as 0.
TEST_P(Cities, OpenedDirectlyItWritesOnlyTheChoiceKeys) {
    const CityCase& c = GetParam();
    BuiltCity& built = city(c.scene);
    EXPECT_EQ(built.store->getInt(keys::dino_Mode), 1);
    EXPECT_FALSE(built.store->hasKey(keys::gorilla_Mode));
    EXPECT_EQ(built.store->getInt(c.chosenCity), 1);
    EXPECT_FALSE(built.store->hasKey(c.otherCity));
    for (Family f : kFamilies) EXPECT_EQ(built.store->getInt(keys::forFamily(f).currentLevel), 1);
    EXPECT_EQ(built.store->getInt(keys::ChallengeMode), 1);
    // Sweeps the fixed keys so that a stray write to one of them is caught by name. The listed
    // choice keys are exempt here; apart from the free mode key, their values are checked above.
    for (std::string_view k : keys::fixedKeys()) {
        const bool choice = k == keys::dino_Mode || k == c.chosenCity || k == keys::ChallengeMode ||
                            k == keys::FreeMode ||
                            k == keys::forFamily(Family::Dino).currentLevel ||
                            k == keys::forFamily(Family::Gorilla).currentLevel ||
                            k == keys::forFamily(Family::Snake).currentLevel;
        if (!choice) {
            EXPECT_FALSE(built.store->hasKey(k)) << k;
        }
    }
}

// The scene's name becomes part of each test's name, so it may hold only letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(BothCities, Cities, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(CityPlans, TheSameSeedGivesTheSameCityAndAnotherSeedAnother) {
    for (auto plan : {&content::city::planFirstCity, &content::city::planSecondCity}) {
        const CityPlan a = plan(7), b = plan(7), c = plan(8);
        // Asserted first because the loop indexes both plans by the length of the first.
        ASSERT_EQ(a.props.size(), b.props.size());
        for (std::size_t i = 0; i < a.props.size(); ++i) {
            // Kinds and positions are compared exactly, with no tolerance: the same seed must
            // repeat the same arithmetic in the same order.
            EXPECT_EQ(a.props[i].kind, b.props[i].kind);
            EXPECT_EQ(a.props[i].position, b.props[i].position);
        }
        EXPECT_EQ(a.spawnPoints, b.spawnPoints);
        // Differing sizes already settle it and keep the loop from starting, so the third plan is
        // never indexed past its end. With equal sizes, one moved prop is enough.
        bool differs = a.props.size() != c.props.size();
        for (std::size_t i = 0; !differs && i < a.props.size(); ++i)
            differs = a.props[i].position != c.props[i].position;
        EXPECT_TRUE(differs);
    }
}

}  // namespace
}  // namespace game::test
