#pragma once
// The minimap's picture of a city, painted once from its plan: the ground beyond the city's
// edge, the terrain, gardens and squares, pavements, streets and building footprints, and the
// edge itself (where the terrain ends and the creature is held) as a bright line.
#include <memory>

#include "content/city/city_plan.hpp"
#include "engine/ui/minimap.hpp"
#include "engine/ui/sprite.hpp"

namespace content::city {

struct MinimapPicture {
    std::shared_ptr<const engine::Sprite> sprite;
    // The world x and z the picture covers.
    engine::Vec2 min{0.0f}, max{0.0f};
    // Half the size of the city's terrain: its edge.
    float edgeHalf = 0.0f;
};

// Metres per pixel of the picture.
inline constexpr float kMinimapResolution = 0.5f;

MinimapPicture paintMinimapPicture(const CityPlan& plan);

// Puts the city's picture under the map (painted once per plan and kept for the run).
void giveMinimapPicture(engine::Minimap& map, const CityPlan& plan);

}  // namespace content::city
