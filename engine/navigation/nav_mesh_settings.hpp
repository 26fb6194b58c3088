#pragma once
// What a bake needs to know about the walkers and how finely to sample the city. Lengths in
// metres, angles in degrees.
namespace engine {

struct NavMeshSettings {
    // The walker the mesh is cut for: it keeps agentRadius from walls and needs agentHeight of
    // free space above the ground.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // Highest step (kerb, stair) an agent walks up.
    float maxClimb = 0.4f;
    // Steepest ground that still counts as walkable.
    float maxSlope = 45.0f;
    // Voxel size across and up. Half the radius across keeps narrow lanes open.
    float cellSize = 0.25f;
    float cellHeight = 0.2f;
    // Tile side in cells; tiles are baked in parallel.
    int tileSize = 64;
    // Walkable islands smaller than this (square metres) are dropped.
    float minRegionArea = 2.0f;
    // Bake threads; 0 means one per hardware thread.
    int threads = 0;
};

}  // namespace engine
