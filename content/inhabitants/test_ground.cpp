/*
 * Builds a small walled-in-by-nothing city to try the inhabitants in, as two scenes that differ
 * only in whether a scripted walk plays. buildGround lays the world and bakes its navigation mesh,
 * then builds the level rig at the spawn point, populates the paths and last gives the rig's
 * creatures their eaters. That order matters, because the eaters need both the rig's holders and
 * the finished population. testGroundPaths and buildTestGroundWorld describe the same streets
 * separately, through shared constants and some plain numbers, so a change in one must be matched
 * in the other.
 */
#include "content/inhabitants/test_ground.hpp"

#include "content/hud/hud_builder.hpp"
#include "content/layers.hpp"
#include "content/level/follow_view.hpp"
#include "content/level/level_rig.hpp"
#include "content/sibling_names.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/navigation/nav_mesh_source.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/screens/hud/controls_card.hpp"
#include "game/screens/hud/mission_briefing.hpp"
#include "game/state/saved_keys.hpp"

namespace content::inhabitants {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vec3;

// The blocks reach from 6 to 22 on each axis, which leaves a street 12 m wide through the middle.
// The pavement loops run 2 m outside the walls, from 4 to 24, and the ring patrol at 28 passes 4 m
// beyond them.
constexpr float kBlockCentre = 14.0f;
constexpr float kBlockHalf = 8.0f;
constexpr float kPavementHalf = 10.0f;
constexpr float kRing = 28.0f;
constexpr float kGroundHalf = 45.0f;
// Fixed, so that each start draws the same sequence and runs can be compared.
constexpr std::uint32_t kSeed = 11;

// The size goes in as the object's scale, with the mesh and the collider left at their own
// defaults. The centre is the middle of the box, so something standing on the ground needs half
// its height as y.
GameObject& block(engine::Scene& s, const std::string& name, const Vec3& centre, const Vec3& size,
                  Color color) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(centre);
    o.transform().setLocalScale(size);
    o.addComponent<engine::MeshRenderer>(engine::primitiveMesh(PrimitiveShape::Box), color);
    o.addComponent<engine::BoxCollider>();
    return o;
}

// A square loop of half side `half` round `c`, with a waypoint every `step` metres or so.
std::vector<Vec3> squareLoop(const Vec3& c, float half, int perSide) {
    // perSide is the number of points on each side, counting its first corner but not its last,
    // which belongs to the next side. So no corner comes twice: half 10 with 2 per side gives 8
    // points 10 m apart.
    std::vector<Vec3> out;
    const Vec3 corners[] = {c + Vec3(-half, 0, -half), c + Vec3(half, 0, -half),
                            c + Vec3(half, 0, half), c + Vec3(-half, 0, half)};
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < perSide; ++k)
            out.push_back(glm::mix(corners[side], corners[(side + 1) % 4],
                                   static_cast<float>(k) / static_cast<float>(perSide)));
    return out;
}

void buildGround(engine::Scene& s, bool walk) {
    // Done before anything else is built, so that the rig and the inhabitants are made with these
    // defaults already chosen.
    chooseDefaults(s, game::keys::ENV2);
    buildTestGroundWorld(s);
    const CityPaths paths = testGroundPaths();

    GameObject& spawn = s.createObject("SpawnPoint1");
    // The rig starts from the same point the population keeps clear of.
    spawn.transform().setPosition(paths.spawnPoints.front());
    LevelRig rig = buildLevelRig(s, {&spawn});
    // The scripted walk's legs are read in a view that keeps its way.
    if (auto* framing = rig.camera->getComponent<FollowView>()) framing->swingRound = false;
    // Straight into play: the mission panel is left out, the controls show at once.
    rig.hud.dialogs.statement->gameObject().setActive(false);
    if (GameObject* panel = rig.hud.dialogs.statement->statementPanel.get())
        panel->setActive(false);
    rig.hud.dialogs.controlsCard->showOnFirstStart = false;

    Population pop = populateCity(s, paths, kSeed);
    attachEaters(s, {rig.dinos, rig.gorillas, rig.snakes}, pop);

    // Two rounds take 32 s, after which the creature goes north.
    if (walk) s.engine().require<engine::Input>().playScript(crossRounds(2, true));
}

}  // namespace

engine::InputScript crossRounds(int rounds, bool thenNorth) {
    engine::InputScript script;
    // Sets both axes at the same moment. A leg that set only its own axis would leave the one
    // before it held, and the creature would walk diagonally.
    const auto stick = [&](double t, float x, float y) {
        script.atTime(t, engine::InputControl::ofAxis("Horizontal"), x)
            .atTime(t, engine::InputControl::ofAxis("Vertical"), y);
    };
    // Each leg is a start time, x and y, and lasts until the next one. A round goes 2 s up, 4 s
    // down and 2 s up, then the same across, so the opposite stretches cancel out and the round
    // ends where it began, at 16 s.
    const double legs[][3] = {{0, 0, 1}, {2, 0, -1}, {6, 0, 1}, {8, 1, 0}, {10, -1, 0}, {14, 1, 0}};
    for (int r = 0; r < rounds; ++r)
        for (const auto& leg : legs)
            stick(r * 16.0 + leg[0], static_cast<float>(leg[1]), static_cast<float>(leg[2]));
    const double end = rounds * 16.0;
    // Ends the last leg, which would otherwise stay held. With 2 rounds the walk north runs from
    // 32 s to 41.5 s.
    stick(end, 0.0f, thenNorth ? 1.0f : 0.0f);
    // Up the central street onto the ring, and wait there for a patrol.
    if (thenNorth) stick(end + 9.5, 0.0f, 0.0f);
    return script;
}

// The patrols pass no nearer than 16 m to the spawn point and the parks begin 33 m from it, so the
// default clearance of 12 m leaves out no loop and no animal.
CityPaths testGroundPaths() {
    CityPaths p;
    for (float x : {-kBlockCentre, kBlockCentre})
        for (float z : {-kBlockCentre, kBlockCentre})
            p.sidewalkLoops.push_back(squareLoop({x, 0, z}, kPavementHalf, 2));
    p.patrolLoops.push_back(squareLoop({0, 0, 0}, kRing, 3));
    // The second ring patrol runs 2 m inside the first and the other way round, so the two pass
    // side by side.
    auto reversed = squareLoop({0, 0, 0}, kRing - 2.0f, 3);
    std::reverse(reversed.begin(), reversed.end());
    p.patrolLoops.push_back(reversed);
    // Up and down the north half of the central street, clear of the crossing.
    p.patrolLoops.push_back({{-1.5f, 0, 16}, {-1.5f, 0, 27}, {1.5f, 0, 27}, {1.5f, 0, 16}});
    // Half sizes 5 and 12 match the 10 by 24 park boxes laid in buildTestGroundWorld.
    p.animalAreas.push_back({{38, 0, 0}, 5.0f, 12.0f});
    p.animalAreas.push_back({{-38, 0, 0}, 5.0f, 12.0f});
    p.spawnPoints.push_back({0, 0, 0});
    p.fauna = CityPaths::Fauna::Farm;
    return p;
}

void buildTestGroundWorld(engine::Scene& s) {
    // Centred half a metre down and 1 m thick, so its top lies at y = 0, the height of the paths.
    GameObject& ground = block(s, "Ground", {0, -0.5f, 0}, {2 * kGroundHalf, 1, 2 * kGroundHalf},
                               {0.42f, 0.45f, 0.42f, 1});
    ground.setTag("Ground");
    ground.setLayer(kGroundLayer);
    ground.addComponent<engine::NavMeshSource>(engine::NavMeshShape::box({1, 1, 1}));
    int k = 0;
    for (float x : {-kBlockCentre, kBlockCentre})
        for (float z : {-kBlockCentre, kBlockCentre}) {
            // Heights go up by 3 m, giving 6, 9, 12 and 15. k is already counted on here, hence
            // the k - 1 in the name.
            const float h = 6.0f + 3.0f * static_cast<float>(k++);
            GameObject& house = block(s, numbered("Building", k - 1), {x, h * 0.5f, z},
                                      {2 * kBlockHalf, h, 2 * kBlockHalf},
                                      {0.75f - 0.05f * static_cast<float>(k), 0.68f, 0.6f, 1});
            house.addComponent<engine::NavMeshSource>(engine::NavMeshShape::box({1, 1, 1}), false);
        }
    // The parks are 2 cm slabs on the ground without a navigation source of their own. The bake
    // comes after the sources have been added, as it is what turns them into the mesh.
    int parks = 0;
    for (float x : {-38.0f, 38.0f})
        block(s, numbered("Park", parks++), {x, 0.01f, 0}, {10, 0.02f, 24}, {0.35f, 0.6f, 0.3f, 1});
    // The navigation service is set up with the engine's others, never here.
    s.engine().require<engine::NavigationService>().bake(s);
}

void registerScenes(engine::SceneList& list) {
    list.add(kTestGroundNumber, kTestGroundName, [](engine::Scene& s) { buildGround(s, false); });
    list.add(kTestWalkNumber, kTestWalkName, [](engine::Scene& s) { buildGround(s, true); });
}

}  // namespace content::inhabitants
