#pragma once
// Models of the city's props, one shared mesh per look (cached: every prop of the same look is
// one instanced draw). Each stands on its origin (y = 0 is the ground), faces +z, and is sized
// in metres; its bounds are the mesh's (boundsMin/boundsMax), for fitting colliders.
//
//   auto& r = o.addComponent<engine::MeshRenderer>(models::house({.floors = 2}));
#include <memory>

#include "engine/render/mesh.hpp"
#include "engine/ui/color.hpp"

namespace content::models {

using MeshPtr = std::shared_ptr<const engine::Mesh>;

// ---------------------------------------------------------------- buildings

enum class RoofKind { Gable, Hip, Flat };

struct HouseStyle {
    int floors = 1;
    float width = 8.0f;  // along x, the front with the door faces +z
    float depth = 7.0f;
    engine::Color wall{0.93f, 0.86f, 0.70f, 1};
    engine::Color roof{0.70f, 0.26f, 0.20f, 1};
    RoofKind roofKind = RoofKind::Gable;
    bool chimney = true;
};
MeshPtr house(const HouseStyle& style);
// The i-th of a set of varied houses (colours, roofs, floors), for filling a street.
HouseStyle houseStyle(int index);

struct TowerStyle {
    int floors = 8;
    float width = 12.0f;
    float depth = 12.0f;
    engine::Color wall{0.66f, 0.64f, 0.62f, 1};
    engine::Color glass{0.36f, 0.55f, 0.70f, 1};
    // A water tank and an aerial on the roof.
    bool roofTop = true;
};
MeshPtr tower(const TowerStyle& style);
TowerStyle towerStyle(int index);

// ---------------------------------------------------------------- plants

enum class TreeSpecies { Oak, Pine, Birch, Palm, Autumn };
// `variant` changes the shape a little (0 to 3).
MeshPtr tree(TreeSpecies species, int variant = 0);
MeshPtr bush(int variant = 0);
// A cluster of corn plants about 2 m tall on a 1 m square.
MeshPtr corn();

// ---------------------------------------------------------------- vehicles

enum class CarKind { Hatchback, Sedan, Van, Taxi, Police, Pickup };
MeshPtr car(CarKind kind, const engine::Color& paint);
// A car of a varied colour and kind, for filling a street.
MeshPtr carVariant(int index);
MeshPtr bus(const engine::Color& paint);

// ---------------------------------------------------------------- street and yard

enum class FenceKind { Picket, Metal };
// A stretch of fence `length` long along x, centred on the origin.
MeshPtr fence(FenceKind kind, float length = 4.0f);
MeshPtr streetLamp();
// A wooden utility pole with its cross-arm.
MeshPtr utilityPole();
MeshPtr umbrella(const engine::Color& canopy);
MeshPtr busStop();
enum class BarrelKind { Oil, Wooden, Toxic };
MeshPtr barrel(BarrelKind kind);
MeshPtr gasCylinder();
enum class BoxKind { Crate, Cardboard };
MeshPtr box(BoxKind kind);
// A pipe along z, `length` long, with flanges at its ends.
MeshPtr pipe(float length = 4.0f, float radius = 0.3f);
// A piece of brick wall `length` along x and `height` tall, 0.3 m thick.
MeshPtr brickWall(float length = 3.0f, float height = 1.5f);
MeshPtr mailbox();
MeshPtr hydrant();
MeshPtr bench();

}  // namespace content::models
