/*
 * Turns a finished city plan into scene objects, as a coroutine that yields its progress between
 * slices. Ground, city edge and props come first, then the level rig on the spawn points and the
 * mission targets. Only then is the navigation mesh baked, and the inhabitants come last because
 * they look for their places on it. A failed bake is logged and the build goes on.
 */
#include "content/city/city_builder.hpp"

#include "content/sibling_names.hpp"

#include <array>
#include <string>
#include <vector>

#include "content/city/city_edge.hpp"
#include "content/city/city_kit.hpp"
#include "content/city/city_light.hpp"
#include "content/city/minimap_picture.hpp"
#include "content/city/prop_factory.hpp"
#include "content/city/prop_looks.hpp"
#include "content/inhabitants/city_paths.hpp"
#include "content/inhabitants/population.hpp"
#include "content/inhabitants/way_markers.hpp"
#include "content/layers.hpp"
#include "content/level/level_rig.hpp"
#include "content/missions/mission_targets.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/navigation/nav_mesh_cache.hpp"
#include "engine/navigation/nav_mesh_source.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/minimap.hpp"
#include "game/screens/hud/level_screen.hpp"

namespace content::city {

namespace {

using engine::GameObject;
using engine::Vec3;

// Gardens are walked too: the animals living in them walk their rounds on the mesh.
bool walkable(Slab::Use use) {
    return use == Slab::Use::Street || use == Slab::Use::Sidewalk || use == Slab::Use::Square ||
           use == Slab::Use::Garden;
}

void buildGround(engine::Scene& s, const CityPlan& plan) {
    GameObject& root = s.createObject("Ground");
    for (const Slab& slab : plan.slabs) {
        // A plan holds many slabs of one name, such as the four Sidewalk slabs of each block, so
        // the name is made distinct among the root's children.
        GameObject& o = s.createObject(distinctChildName(root, slab.name), &root);
        o.setTag("Ground");
        o.setLayer(kGroundLayer);
        o.transform().setPosition(slab.centre);
        o.transform().setLocalScale(slab.size);
        auto& look =
            o.addComponent<engine::MeshRenderer>(engine::primitiveMesh(engine::PrimitiveShape::Box),
                                                 slabColor(slab.use, plan.brightTown));
        if (slab.use == Slab::Use::Street) look.setSurface(engine::Surface::Street);
        o.addComponent<engine::BoxCollider>();
        // Every slab gets a collider, but the terrain gets no navigation source, so paths do not
        // lead from the streets onto the land beyond.
        if (walkable(slab.use))
            o.addComponent<engine::NavMeshSource>(engine::NavMeshShape::box(Vec3(1.0f)));
    }
}

missions::Place placeOf(const Pose& pose) {
    return {pose.position, glm::angleAxis(glm::radians(pose.yaw), engine::kUp)};
}

// The groups of the mission targets of levels 4 to 10 (inactive until the level's set-up
// picks one), with the targets on the places the plan kept free for them.
void missionTargets(engine::Scene& s, game::LevelScreen& screen, const MissionSites& sites) {
    GameObject& root = s.createObject("MissionTargets");
    std::array<GameObject*, missions::kGroups> groups{};
    for (int i = 0; i < missions::kGroups; ++i) {
        GameObject& group = s.createObject("leveling" + std::to_string(i), &root);
        group.setActive(false);
        // Group i enters the screen's list and the local array in the same order, so one index
        // means the same group in both. This counts on the screen's list being empty at first.
        screen.leveling.emplace_back(group);
        groups[static_cast<std::size_t>(i)] = &group;
    }
    missions::ReservedPlaces places;
    // The loops run over the destination arrays, so the plan's sites must hold at least as many
    // entries.
    for (std::size_t i = 0; i < places.busStands.size(); ++i)
        places.busStands[i] = placeOf(sites.busStands[i]);
    for (std::size_t i = 0; i < places.buildingLots.size(); ++i)
        places.buildingLots[i] = placeOf(sites.buildingLots[i]);
    missions::placeMissionTargets(s, groups, places);
}

// Through the cache in the data folder, where saved progress lives: a city bakes once per
// generator version and seed. Without saved progress (tools, some tests) it bakes every time.
bool bakeNavigation(engine::Scene& s, const CityPlan& plan, std::string_view cityKey) {
    auto* navigation = s.engine().service<engine::NavigationService>();
    if (!navigation) return false;
    auto* store = s.engine().service<engine::PrefsStore>();
    // Without a store there is no folder to cache in, so the bake's own result is returned.
    if (!store) return navigation->bake(s, cityNavMeshSettings());
    const engine::NavMeshCache cache(store->file().parent_path());
    // The key holds city, generator version and seed, so a change to the generated ground needs a
    // new version or the old mesh stays in use. Success is read from the service afterwards.
    navigation->bake(s, cache, {std::string(cityKey), kCityGeneratorVersion, plan.seed},
                     cityNavMeshSettings());
    return navigation->hasNavMesh();
}

}  // namespace

engine::NavMeshSettings cityNavMeshSettings() {
    // Five of these cells fit across the narrowest pavement; coarser ones would leave fewer and
    // could close it.
    engine::NavMeshSettings settings;
    // Pavements are 2.5 m wide at the least: half-metre cells keep them open.
    settings.cellSize = 0.5f;
    settings.cellHeight = 0.1f;
    settings.tileSize = 64;
    return settings;
}

// The scene, the plan and the text behind the key are not copied, and the coroutine uses them
// after its pauses, so they must outlive the task.
engine::BuildTask buildCity(engine::Scene& s, const CityPlan& plan, std::string_view cityKey) {
    chooseDefaults(s, cityKey);
    buildGround(s, plan);
    buildCityEdge(s, plan);
    // The two extra slices hold progress back for the steps after the props: with 1000 props the
    // total is 1500, and the loop ends at 0.05 + 0.85 * 1000 / 1500, about 0.62. They also keep
    // the divisor above zero for a plan without props.
    const float total = static_cast<float>(plan.props.size()) + 2.0f * kPropsPerSlice;
    co_yield 0.05f;

    for (std::size_t i = 0; i < plan.props.size(); ++i) {
        buildProp(s, plan.props[i], static_cast<int>(i));
        if ((i + 1) % kPropsPerSlice == 0) co_yield 0.05f + 0.85f * static_cast<float>(i) / total;
    }
    co_yield 0.05f + 0.85f * static_cast<float>(plan.props.size()) / total;

    std::vector<GameObject*> spawns;
    for (std::size_t level = 0; level < plan.spawnPoints.size(); ++level) {
        GameObject& p = s.createObject("SpawnPoint" + std::to_string(level + 1));
        p.transform().setPosition(plan.spawnPoints[level]);
        p.transform().setEulerAngles({0.0f, plan.spawnYaws[level], 0.0f});
        spawns.push_back(&p);
    }
    // The rig must exist before the mission targets, which are added to the list on its screen.
    LevelRig rig = buildLevelRig(s, spawns);
    lightCity(rig, plan.brightTown);
    if (GameObject* map = rig.hud.screen->miniMap.get())
        if (auto* minimap = map->getComponent<engine::Minimap>())
            giveMinimapPicture(*minimap, plan);
    missionTargets(s, *rig.hud.screen, plan.sites);
    co_yield 0.9f;

    if (!bakeNavigation(s, plan, cityKey))
        engine::log().warn("{}: no navigation mesh; pedestrians and patrols will stand still",
                           plan.name);
    co_yield 0.95f;

    // After the bake: the walkers find their places on the mesh as they start.
    using inhabitants::CityPaths;
    const auto fauna = plan.brightTown ? CityPaths::Fauna::Farm : CityPaths::Fauna::DinosAndDogs;
    inhabitants::Population people =
        inhabitants::populateCity(s, inhabitants::pathsOf(plan, fauna), plan.seed);
    inhabitants::attachEaters(s, {rig.dinos, rig.gorillas, rig.snakes}, people);
    inhabitants::markTheWay(s, rig.hud, people);
}

}  // namespace content::city
