#pragma once
// The vertex layout meshes are uploaded in: 24 bytes a vertex instead of 40 (a float position,
// the normal in 10 bits a component, the colour in linear light in 16 bits a channel: 8 would
// band the dark tones), and 16-bit indices where the mesh has few enough vertices. The software
// renderer keeps every buffer in main memory.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/static_chunks.hpp"
#include "engine/ui/color.hpp"

namespace client {

struct PackedVertex {
    float position[3];
    std::uint32_t normal;    // signed, normalised: x, y, z in 10 bits each from the low bit up
    std::uint16_t color[4];  // linear light
};
static_assert(sizeof(PackedVertex) == 24);

// A chunk's vertex: its surface goes with each vertex, the chunk mixing props of every kind.
struct PackedChunkVertex {
    PackedVertex vertex;
    std::uint8_t surface;
    std::uint8_t padding[3];
};
static_assert(sizeof(PackedChunkVertex) == 28);

// An on-screen (sRGB) colour in linear light, as the mesh program takes vertex colours, tints
// and light colours.
engine::Color toLinear(const engine::Color& c);

// A unit normal into 10-bit signed fields (GL_INT_2_10_10_10_REV) and back.
std::uint32_t packNormal(const engine::Vec3& n);
engine::Vec3 unpackNormal(std::uint32_t packed);
// A colour channel into 16 bits, clamped to 0..1 (what an on-screen colour holds anyway).
std::uint16_t packChannel(float value);

// Every vertex of the mesh, its colour turned into linear light as the mesh program takes it;
// a missing normal is up and a missing colour white, like the renderer always drew them.
std::vector<PackedVertex> packVertices(const engine::Mesh& mesh);

// Every vertex of a chunk, packed the same way: from its vertices, or made from its models.
std::vector<PackedChunkVertex> packChunkVertices(const engine::ChunkGeometry& chunk);
std::vector<PackedChunkVertex> packChunkVertices(const engine::ChunkSource& chunk);

// The mesh's indices as 16-bit ones, or empty when a vertex lies past what 16 bits reach.
std::vector<std::uint16_t> narrowIndices(const engine::Mesh& mesh);

}  // namespace client
