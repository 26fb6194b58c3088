#pragma once
// How each prop looks: one function per class, each returning the meshes its renderers draw,
// in the prop's own space (pivot on the ground, forward along +z). Swap a function's body to
// give a prop a new model; the colliders and the game rules do not read these.
#include <memory>
#include <vector>

#include "content/city/city_plan.hpp"
#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"
#include "engine/ui/color.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::city {

struct LookPart {
    std::shared_ptr<const engine::Mesh> mesh;
    engine::Color color;
    engine::Vec3 position{0.0f};
    engine::Vec3 scale{1.0f};
    // Degrees.
    engine::Vec3 euler{0.0f};
};
using PropLook = std::vector<LookPart>;

PropLook woodFenceLook(int style);
PropLook cornLook(int style);
PropLook metalFenceLook(int style);
PropLook streetLightPoleLook(int style);
PropLook treeLook(int style);
PropLook electricitypoleLook(int style);
PropLook embrallaLook(int style);
PropLook gasPipelineLook(int style);
PropLook barrelLook(int style);
PropLook boxLook(int style);
PropLook busstopLook(int style);
PropLook carsLook(int style);
PropLook brickWallLook(int style);
// Houses (style < 100) have a pitched roof; towers a flat one.
PropLook buildingLook(const engine::Vec3& size, int style);

// The look of a planned prop, by its kind (what the city builds and the menus show).
PropLook lookOf(const PlacedProp& prop);

// The templates the props leave behind.
PropLook gasCylinderLook();
PropLook fireLook();
PropLook explodedCarLook();

// The ground: streets, pavements, lawns and squares.
engine::Color slabColor(Slab::Use use, bool brightTown);

// One child object with a renderer per part.
void applyLook(engine::Scene& scene, engine::GameObject& prop, const PropLook& look);

}  // namespace content::city
