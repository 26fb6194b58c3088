/*
 * Packs mesh and chunk vertices into the small formats that are uploaded. Both kinds go through
 * packed, so their normals and colours are encoded alike. Indices are narrowed separately, and an
 * empty result tells the caller to keep the 32-bit ones.
 */
#include "client/vertex_format.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace client {

namespace {

// The largest value a signed 10-bit field holds.
constexpr float kNormalScale = 511.0f;

std::uint32_t field(float v) {
    const auto q =
        static_cast<std::int32_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * kNormalScale));
    // The mask drops the sign bits above the field, which would otherwise overwrite its
    // neighbours: -1 becomes -511, stored as 0x201.
    return static_cast<std::uint32_t>(q) & 0x3ffu;
}

float unfield(std::uint32_t bits) {
    // Sign-extend the 10 bits.
    const std::int32_t q = static_cast<std::int32_t>(bits << 22) >> 22;
    // A stored -512 would come out just below -1.
    return std::max(static_cast<float>(q) / kNormalScale, -1.0f);
}

}  // namespace

engine::Color toLinear(const engine::Color& c) {
    // A channel of 0.5 becomes about 0.22; alpha is not a light value and stays as it is.
    return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f), c.a};
}

std::uint32_t packNormal(const engine::Vec3& n) {
    return field(n.x) | (field(n.y) << 10) | (field(n.z) << 20);
}

engine::Vec3 unpackNormal(std::uint32_t packed) {
    return {unfield(packed & 0x3ffu), unfield((packed >> 10) & 0x3ffu),
            unfield((packed >> 20) & 0x3ffu)};
}

std::uint16_t packChannel(float value) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f));
}

namespace {

PackedVertex packed(const engine::Vec3& p, const engine::Vec3& n, const engine::Color& c) {
    const engine::Color l = toLinear(c);
    return {{p.x, p.y, p.z},
            packNormal(n),
            {packChannel(l.r), packChannel(l.g), packChannel(l.b), packChannel(l.a)}};
}

}  // namespace

std::vector<PackedVertex> packVertices(const engine::Mesh& mesh) {
    std::vector<PackedVertex> out(mesh.positions.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = packed(mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : engine::kUp,
                        i < mesh.colors.size() ? mesh.colors[i] : engine::Color{});
    return out;
}

// There are no fallbacks here: normals, colours and surfaces must be as long as positions.
std::vector<PackedChunkVertex> packChunkVertices(const engine::ChunkGeometry& chunk) {
    std::vector<PackedChunkVertex> out(chunk.positions.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {packed(chunk.positions[i], chunk.normals[i], chunk.colors[i]),
                  static_cast<std::uint8_t>(chunk.surfaces[i]),
                  {}};
    return out;
}

std::vector<PackedChunkVertex> packChunkVertices(const engine::ChunkSource& chunk) {
    std::vector<PackedChunkVertex> out;
    // The count only reserves room; the vertices visited decide the size.
    out.reserve(chunk.vertexCount);
    chunk.eachVertex([&out](const engine::Vec3& p, const engine::Vec3& n, const engine::Color& c,
                            engine::Surface s) {
        out.push_back({packed(p, n, c), static_cast<std::uint8_t>(s), {}});
    });
    return out;
}

std::vector<std::uint16_t> narrowIndices(const engine::Mesh& mesh) {
    // 65536 vertices still fit, since their indices end at 65535.
    if (mesh.positions.size() > std::numeric_limits<std::uint16_t>::max() + std::size_t{1})
        return {};
    std::vector<std::uint16_t> out;
    out.reserve(mesh.indices.size());
    for (const std::uint32_t i : mesh.indices) {
        // Checked even in a small mesh, as a cast would silently wrap the index.
        if (i > std::numeric_limits<std::uint16_t>::max()) return {};
        out.push_back(static_cast<std::uint16_t>(i));
    }
    return out;
}

}  // namespace client
