/*
 * Closes off the city on four sides described by one table: walls, fence, river and scenery are
 * each placed by a distance along a side's outward direction and an offset along its length. All
 * distances start from the edge that edgeOf returns. The walls have colliders and no renderer,
 * while whatever piece makes has a renderer and no collider, so the scenery is seen but the walls
 * do the stopping.
 */
#include "content/city/city_edge.hpp"

#include "content/sibling_names.hpp"

#include <string>

#include "content/city/city_kit.hpp"
#include "content/models/city_models.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content::city {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

constexpr float kFenceLength = 4.0f;

// One of the four sides: `along` runs the side's length, `out` points away from the city.
struct Side {
    const char* name;
    // Both directions are unit vectors on the axes, at right angles to each other; the sums that
    // build sizes and positions below count on this.
    Vec3 along;
    Vec3 out;
};
constexpr Side kSides[] = {
    {"North", {1, 0, 0}, {0, 0, 1}},
    {"South", {1, 0, 0}, {0, 0, -1}},
    {"East", {0, 0, 1}, {1, 0, 0}},
    {"West", {0, 0, 1}, {-1, 0, 0}},
};

GameObject& piece(engine::Scene& s, GameObject& parent, const std::string& name, const Vec3& at,
                  float yaw, std::shared_ptr<const engine::Mesh> mesh, Color color = Color::white(),
                  Vec3 scale = Vec3(1.0f)) {
    GameObject& o = s.createObject(distinctChildName(parent, name), &parent);
    o.transform().setPosition(at);
    o.transform().setEulerAngles({0.0f, yaw, 0.0f});
    o.transform().setLocalScale(scale);
    o.addComponent<engine::MeshRenderer>(std::move(mesh), color);
    return o;
}

float yawAlong(const Side& side) {
    // The kit's fences run along x.
    return side.along.x != 0.0f ? 0.0f : 90.0f;
}

// Tall enough that a flying creature does not pass over them.
void walls(engine::Scene& s, GameObject& root, float edge) {
    constexpr float kThickness = 2.0f, kHeight = 400.0f;
    // The centre lies half a thickness outside the edge, so the inner face is on the edge itself:
    // an edge of 129 puts the centre at 130. The length reaches a thickness past both corners, so
    // neighbouring walls leave no gap there.
    const float h = edge + kThickness * 0.5f;
    const float length = 2.0f * (edge + kThickness);
    for (const Side& side : kSides) {
        GameObject& o = s.createObject(std::string("Edge") + side.name, &root);
        o.transform().setPosition(side.out * h + Vec3(0, kHeight * 0.5f, 0));
        // Multiplying out by itself drops its sign: South's (0, 0, -1) becomes (0, 0, 1), so the
        // thickness is added as a positive size.
        const Vec3 size = side.along * length + side.out * side.out * kThickness;
        o.transform().setLocalScale(glm::abs(size) + Vec3(0, kHeight, 0));
        o.addComponent<engine::BoxCollider>();
    }
}

void fenceLine(engine::Scene& s, GameObject& root, float edge, bool brightTown) {
    const auto mesh = models::fence(
        brightTown ? models::FenceKind::Picket : models::FenceKind::Metal, kFenceLength);
    // The extra piece keeps a side from ending short of its corner: an edge of 129 gives 64 + 1
    // pieces, the last centred at 129 and reaching 2 m past it.
    const int n = static_cast<int>(2.0f * edge / kFenceLength) + 1;
    for (const Side& side : kSides)
        for (int i = 0; i < n; ++i) {
            const float t = -edge + kFenceLength * (static_cast<float>(i) + 0.5f);
            piece(s, root, "EdgeFence", side.out * edge + side.along * t, yawAlong(side), mesh);
        }
}

// A row of trees a few metres out, and low green hills further out where the terrain ends.
void countryside(engine::Scene& s, GameObject& root, const CityPlan& plan, float edge,
                 float treesAt) {
    // A source of its own, so the scenery uses up none of the numbers the planner draws.
    CityRandom r(plan.seed * 31u + 7u);
    // Outside the bright town Pine stands twice, so about two trees in three are pines.
    const models::TreeSpecies species[] = {
        plan.brightTown ? models::TreeSpecies::Oak : models::TreeSpecies::Pine,
        plan.brightTown ? models::TreeSpecies::Autumn : models::TreeSpecies::Pine,
        plan.brightTown ? models::TreeSpecies::Birch : models::TreeSpecies::Oak};
    const float span = edge + kTerrainMargin * 0.5f;
    for (const Side& side : kSides) {
        for (float t = -span; t <= span; t += 8.0f) {
            const float depth = treesAt + r.range(0.0f, 6.0f);
            const int k = r.range(0, 3);
            const float size = r.range(1.1f, 1.6f);
            piece(s, root, "EdgeTree", side.out * depth + side.along * (t + r.range(-2.0f, 2.0f)),
                  r.range(0.0f, 360.0f), models::tree(species[k], r.range(0, 4)), Color::white(),
                  Vec3(size));
        }
        const Color green =
            plan.brightTown ? Color{0.45f, 0.7f, 0.32f, 1} : Color{0.36f, 0.45f, 0.34f, 1};
        for (float t = -span; t <= span; t += 30.0f) {
            const float radius = r.range(16.0f, 24.0f);
            const float depth = edge + kTerrainMargin * 0.55f + r.range(0.0f, 10.0f);
            // The hill's centre is at ground level, so about half of its 10 to 18 m height shows.
            piece(s, root, "EdgeHill", side.out * depth + side.along * t, 0.0f,
                  engine::primitiveMesh(engine::PrimitiveShape::Sphere, 16), green,
                  {2.0f * radius, r.range(10.0f, 18.0f), 2.0f * radius});
        }
    }
}

// Round the dense grid: a river between the fence and the far bank.
void river(engine::Scene& s, GameObject& root, float edge, float width) {
    const Color water{0.22f, 0.45f, 0.62f, 1};
    const float length = 2.0f * (edge + width);
    for (const Side& side : kSides) {
        const Vec3 size = side.along * length + side.out * side.out * width;
        // The near bank lies 1 m outside the fence line. The box is 2 cm thick with its top at
        // 0.02, above the terrain's top at 0, which would otherwise hide the water.
        piece(s, root, "EdgeRiver", side.out * (edge + 1.0f + width * 0.5f) + Vec3(0, 0.01f, 0),
              0.0f, engine::primitiveMesh(engine::PrimitiveShape::Box), water,
              glm::abs(size) + Vec3(0, 0.02f, 0));
    }
}

}  // namespace

float edgeOf(const CityPlan& plan) {
    return plan.halfExtent + kEdgeMargin;
}

void buildCityEdge(engine::Scene& s, const CityPlan& plan) {
    const float edge = edgeOf(plan);
    GameObject& root = s.createObject("CityEdge");
    walls(s, root, edge);
    fenceLine(s, root, edge, plan.brightTown);
    constexpr float kRiverWidth = 14.0f;
    if (!plan.brightTown) river(s, root, edge, kRiverWidth);
    // Trees begin 4 m past the fence in the bright town but 18 m past it elsewhere, beyond the
    // river's far bank at 15 m.
    countryside(s, root, plan, edge, plan.brightTown ? edge + 4.0f : edge + kRiverWidth + 4.0f);
}

}  // namespace content::city
