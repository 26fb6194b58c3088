#pragma once
// Still renderers merged into world-space meshes, one per cell of the ground, so that the many
// distinct models of a city (houses, towers, parked cars) cost one draw per cell instead of one
// per model. The render world hands over renderers that stood still for a while; a member
// leaves the moment it moves, is disabled or destroyed, and is drawn on its own from then on.
// Leaving only rebuilds the chunk's index list; vertices are merged again only when newcomers
// join the cell. A chunk keeps no copy of its vertices: it keeps what they are made from (each
// member's model, matrix, colour and surface) and makes them when a reader asks (the window
// client, once, to upload them).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/color.hpp"

namespace engine {

namespace detail {
struct ChunkCell;
}

// World-space vertices, the renderer's colour baked into each and its surface with it.
struct ChunkGeometry {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Surface> surfaces;
};

// What a chunk's vertices are made from: each member's model as it stood when merged, in the
// order its vertices follow each other. Never changed once made; members that leave stay in it
// (their indices go, their vertices keep the others' numbers).
struct ChunkSource {
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        Mat4 world{1.0f};
        Color tint;
        Surface surface = Surface::Plain;
        std::uint32_t firstVertex = 0;
    };
    std::vector<Part> parts;
    std::size_t vertexCount = 0;

    // Calls `out(position, normal, colour, surface)` for each vertex in world space, in order.
    template <class Out>
    void eachVertex(Out&& out) const;
    // All of them at once.
    ChunkGeometry build() const;
};

// The triangles of the members still in a chunk: those that throw a shadow first, then the
// flat ones (ground slabs), so the sun's pass draws a prefix. The index list itself is made
// when asked for, like the vertices.
struct ChunkTriangles {
    // One member's run of the index list and its box in the world, so a draw can leave out what
    // is out of view. A building fades out while it stands between the camera and its subject:
    // it also keeps its world matrix and local box for that test.
    struct Piece {
        Vec3 boundsMin{0.0f}, boundsMax{0.0f};
        std::uint32_t first = 0, count = 0;
        bool fades = false;
        Mat4 world{1.0f};
        Vec3 localMin{0.0f}, localMax{0.0f};
        std::uint32_t part = 0;  // in the chunk's source
    };
    std::uint32_t indexCount = 0;
    std::uint32_t casterCount = 0;
    // In the order of their runs.
    std::vector<Piece> pieces;

    // Each piece's triangles in its run, numbered as the source's vertices.
    std::vector<std::uint32_t> indices(const ChunkSource& source) const;
};

// Whatever stands lower than this throws no shadow worth drawing.
inline constexpr float kFlatHeight = 0.12f;

class StaticChunks {
  public:
    // Side of a cell in metres: small enough that a chunk out of view is skipped, large enough
    // that a city is a few dozen of them.
    static constexpr float kCellSize = 48.0f;

    struct Chunk {
        std::shared_ptr<const ChunkSource> source;
        // Replaced, never changed, when members leave: a reader holding the old one keeps it.
        std::shared_ptr<const ChunkTriangles> triangles;
        Vec3 boundsMin{0.0f}, boundsMax{0.0f};
    };

    StaticChunks();
    StaticChunks(const StaticChunks&) = delete;
    StaticChunks& operator=(const StaticChunks&) = delete;
    // Forgets its members (their chunk pointers are cleared).
    ~StaticChunks();

    // Merges still renderers into the chunks of their cells (each cell with newcomers is merged
    // again from its members still there and the newcomers).
    void join(const std::vector<MeshRenderer*>& renderers);
    // Drops a member (disabled, destroyed or changed); its triangles go at the next refresh.
    void leave(MeshRenderer& r);
    // Drops the members that moved since they joined and returns them.
    std::vector<MeshRenderer*> takeMoved();
    // Drops every member and returns them.
    std::vector<MeshRenderer*> takeAll();
    // Rebuilds the index lists of chunks that lost members; removes chunks left empty.
    void refresh();

    // Non-empty chunks, in no particular order.
    std::vector<Chunk> chunks() const;
    std::size_t memberCount() const { return members_; }

  private:
    using Cell = detail::ChunkCell;
    struct CellHash {
        std::size_t operator()(const std::pair<int, int>& c) const;
    };

    void merge(Cell& cell, const std::vector<MeshRenderer*>& newcomers);
    static void index(Cell& cell);
    static std::pair<int, int> cellOf(const MeshRenderer& r);

    std::unordered_map<std::pair<int, int>, std::unique_ptr<Cell>, CellHash> cells_;
    std::size_t members_ = 0;
};

template <class Out>
void ChunkSource::eachVertex(Out&& out) const {
    for (const Part& part : parts) {
        const Mesh& mesh = *part.mesh;
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.world)));
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            const Vec3 n = i < mesh.normals.size() ? normalMatrix * mesh.normals[i] : kUp;
            const float length = glm::length(n);
            const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color{};
            const Color& t = part.tint;
            out(Vec3(part.world * Vec4(mesh.positions[i], 1.0f)),
                length > 1e-12f ? n / length : kUp,
                Color{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}, part.surface);
        }
    }
}

}  // namespace engine
