/*
 * Builds the buses and buildings that the challenge levels use as targets and hands back pointers
 * to them. placeMissionTargets deals the reserved places out to the five groups, and signalBus and
 * signalBuilding each pick a mesh and a size and leave the assembly to the shared target template.
 * There the visible mesh is only a fitted child; the collider, body, wobble, marker and game
 * component sit on the target object itself.
 */
#include "content/missions/mission_targets.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "content/figures/figures.hpp"
#include "content/models/city_models.hpp"
#include "content/models/model_cache.hpp"
#include "content/sibling_names.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "engine/ui/minimap.hpp"
#include "game/rules/mission_beacon.hpp"
#include "game/rules/mission_targets.hpp"

namespace content::missions {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vec3;

constexpr Color kSignal{0.35f, 1.0f, 0.3f, 1};
// Width, height and length along the local x, y and z axes.
constexpr Vec3 kBusSize{2.6f, 3.2f, 10.0f};
// The bus's solid block stands up to the foot of its roof beacon: a full-grown dinosaur's head
// passes just over the roof itself.
constexpr float kBusBlockHeight = 3.8f;
constexpr Vec3 kBuildingSize{8.0f, 14.0f, 8.0f};

// The model stretched to the box `size` standing on the parent's origin.
void fittedModel(engine::Scene& s, GameObject& parent, const std::string& name,
                 const models::MeshPtr& mesh, const Vec3& size) {
    GameObject& o = s.createObject(name, &parent);
    const Vec3 lo = mesh->boundsMin, hi = mesh->boundsMax;
    // The floor of 0.001 keeps a mesh that is flat along one axis from dividing by zero.
    const Vec3 scale = size / glm::max(hi - lo, Vec3(1e-3f));
    // The offset is multiplied by the scale because the position applies after it. A mesh from y
    // -1 to 1 fitted to height 14 has scale 7 and is raised by 7, so its foot lands on 0.
    o.transform().setLocalPosition(-Vec3((lo.x + hi.x) * 0.5f, lo.y, (lo.z + hi.z) * 0.5f) * scale);
    o.transform().setLocalScale(scale);
    o.addComponent<engine::MeshRenderer>(mesh);
}

// What buses and buildings share: the standing body, the wobble, the signal and the marker.
template <class Target>
Target& target(engine::Scene& s, GameObject& group, const Place& place, const std::string& name,
               const Vec3& size, const models::MeshPtr& look, float blockHeight) {
    // A group can hold two targets of one kind, so the name is made distinct among its children.
    GameObject& o = s.createObject(distinctChildName(group, name), &group);
    // A world pose, so the group's own position does not shift the target.
    o.transform().setPositionAndRotation(place.position, place.rotation);
    fittedModel(s, o, name + "Body", look, size);
    o.addComponent<engine::MeshCollider>(models::boxShell({size.x, blockHeight, size.z}));
    o.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& wobble = o.addComponent<engine::RotationTween>();
    wobble.axis = {0, 0, 1};
    wobble.angle = 4.0f;
    wobble.period = 0.25f;
    // Fully set up but switched off, so enabling it is all it takes to start the rocking.
    wobble.setEnabled(false);
    auto& marker = o.addComponent<engine::MinimapMarker>();
    marker.color = kSignal;
    marker.shape = engine::MarkerShape::Diamond;
    marker.size = 1.3f;
    marker.keepOnEdge = true;

    // The radiation beacon on the roof: its head (sign, core and halo) swells and shrinks.
    GameObject& signal = s.createObject(name + "Signal", &o);
    // On top of the visible model, which for the bus is 3.2, not the 3.8 of its solid block.
    signal.transform().setLocalPosition({0, size.y, 0});
    GameObject& beacon = figures::buildBeacon(s, signal);
    // Without a child named Top the whole beacon pulses instead.
    engine::Transform* head = beacon.transform().find("Top");
    (head ? head->gameObject() : beacon).addComponent<game::MissionBeacon>();

    // Added last, when the parts above are already in place.
    auto& t = o.addComponent<Target>();
    t.BuildingExplosionEffect = targetExplosion();
    return t;
}

}  // namespace

engine::Prefab targetExplosion() {
    // Only a recipe: the sphere is created when the prefab's function runs, not here.
    return {"BuildingExplosion", [](engine::Scene& s) -> GameObject& {
                GameObject& o = s.createObject("BuildingExplosion");
                o.transform().setLocalScale(Vec3(6.0f));
                o.addComponent<engine::MeshRenderer>(engine::primitiveMesh(PrimitiveShape::Sphere),
                                                     Color{1.0f, 0.5f, 0.1f, 1});
                return o;
            }};
}

// A copy of the world pose, so moving the marker later does not move the place.
Place placeOf(const GameObject& marker) {
    return {marker.transform().position(), marker.transform().rotation()};
}

game::MissionTargetBus& signalBus(engine::Scene& s, GameObject& group, const Place& place) {
    return target<game::MissionTargetBus>(s, group, place, "SignalBus", kBusSize,
                                          models::bus({0.95f, 0.8f, 0.1f, 1}), kBusBlockHeight);
}

game::MissionTargetBuilding& signalBuilding(engine::Scene& s, GameObject& group,
                                            const Place& place) {
    // Style 3 has no roof structures, which leaves the roof free for the beacon. Four floors of
    // 3.2 plus the 0.8 parapet make 13.6, close to the 14 that fittedModel stretches it to.
    models::TowerStyle style = models::towerStyle(3);
    style.floors = 4;
    style.width = style.depth = kBuildingSize.x;
    return target<game::MissionTargetBuilding>(s, group, place, "SignalBuilding", kBuildingSize,
                                               models::tower(style), kBuildingSize.y);
}

MissionTargets placeMissionTargets(engine::Scene& s, const std::array<GameObject*, kGroups>& groups,
                                   const ReservedPlaces& places) {
    // All groups are checked before anything is built, so a throw leaves the scene untouched.
    for (int g = 0; g < kGroups; ++g)
        if (!groups[static_cast<std::size_t>(g)])
            throw std::invalid_argument("mission targets: group " + std::to_string(g) +
                                        " (leveling[" + std::to_string(g) + "]) is missing");
    // Which bus stands and building lots each group takes.
    struct Share {
        std::vector<int> stands, lots;
    };
    // One row per group, bus stands first and building lots second. No stand or lot appears twice,
    // so groups active together never share a place.
    const Share shares[kGroups] = {{{0}, {}}, {{1, 2}, {}}, {{}, {0}}, {{}, {1, 2}}, {{3}, {3, 4}}};
    MissionTargets out;
    for (int g = 0; g < kGroups; ++g) {
        GameObject& group = *groups[static_cast<std::size_t>(g)];
        // Switched off before its targets go in, so they are built under an inactive parent.
        group.setActive(false);
        for (int i : shares[g].stands)
            out.buses.push_back(
                &signalBus(s, group, places.busStands[static_cast<std::size_t>(i)]));
        for (int i : shares[g].lots)
            out.buildings.push_back(
                &signalBuilding(s, group, places.buildingLots[static_cast<std::size_t>(i)]));
    }
    // The shares run in ascending order, so buses[i] stands on stand i and buildings[i] on lot i.
    return out;
}

}  // namespace content::missions
