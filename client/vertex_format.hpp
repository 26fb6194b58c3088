#pragma once
// The vertex layout meshes are uploaded in: 20 bytes a vertex instead of 40 (a float position,
// the normal in 10 bits a component, the colour in 8 bits a channel), and 16-bit indices where
// the mesh has few enough vertices. The software renderer keeps every buffer in main memory.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"
#include "engine/ui/color.hpp"

namespace client {

struct PackedVertex {
    float position[3];
    std::uint32_t normal;  // signed, normalised: x, y, z in 10 bits each from the low bit up
    std::uint8_t color[4];
};
static_assert(sizeof(PackedVertex) == 20);

// A unit normal into 10-bit signed fields (GL_INT_2_10_10_10_REV) and back.
std::uint32_t packNormal(const engine::Vec3& n);
engine::Vec3 unpackNormal(std::uint32_t packed);
// A colour channel into 8 bits, clamped to 0..1 (what an on-screen colour holds anyway).
std::uint8_t packChannel(float value);

// Every vertex of the mesh; a missing normal is up and a missing colour white, like the
// renderer always drew them.
std::vector<PackedVertex> packVertices(const engine::Mesh& mesh);

// The mesh's indices as 16-bit ones, or empty when a vertex lies past what 16 bits reach.
std::vector<std::uint16_t> narrowIndices(const engine::Mesh& mesh);

}  // namespace client
