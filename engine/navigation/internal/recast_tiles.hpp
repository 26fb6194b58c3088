#pragma once
// Inside the bake: cuts the geometry into square tiles and runs Recast on each, in parallel.
// The result is Detour tile data, ready for dtNavMesh::addTile.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/navigation/nav_mesh_geometry.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"

namespace engine::detail {

// Polygon flag every baked polygon carries; Detour's query filters skip polygons with none.
inline constexpr unsigned short kWalkFlag = 0x01;

struct TileGrid {
    Vec3 origin;  // lower corner of tile (0, 0); y is the heightfield's floor
    float top;    // heightfield ceiling
    float tileWorld;
    int width, height;  // tiles along x and z
};

struct BuiltTile {
    int x = 0, y = 0;
    unsigned char* data = nullptr;  // dtAlloc'd; whoever adds it to a mesh hands it over
    int size = 0;
};

struct TileBuild {
    std::vector<BuiltTile> tiles;
    std::vector<std::string> errors;
};

// Settings made safe for Recast (positive cells, slope below 90 degrees, sane tile size).
NavMeshSettings sanitized(const NavMeshSettings& s);
TileGrid tileGridFor(const NavMeshGeometry& geometry, const NavMeshSettings& s);
TileBuild buildTiles(const NavMeshGeometry& geometry, const NavMeshSettings& s,
                     const TileGrid& grid);

}  // namespace engine::detail
