/*
 * Groups renderers by ground cell and keeps, per cell, a member list, a shared vertex recipe and a
 * shared triangle list. Joining rebuilds all three for the cell, while leaving only empties a
 * member's slot and marks the cell dirty. A later refresh then makes new triangles for dirty cells
 * and erases those with no members. Each renderer holds a pointer to its cell and its slot number,
 * which must change together with the member list.
 */
#include "engine/render/static_chunks.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

namespace detail {

struct ChunkMember {
    MeshRenderer* renderer = nullptr;  // null once it left
    std::uint64_t version = 0;         // its transform's world version when it was merged
    Mat4 world{1.0f};
    Vec3 boundsMin{0.0f}, boundsMax{0.0f};  // of its mesh, local
    Vec3 worldMin{0.0f}, worldMax{0.0f};
    std::uint32_t indexCount = 0;
    bool castsShadow = true;
    bool fades = false;
};

// Slot i of `members` matches part i of the chunk's source, so departed members stay as null slots
// until the next merge; `live` counts the others.
struct ChunkCell {
    StaticChunks::Chunk chunk;
    std::vector<ChunkMember> members;  // in the order of the source's parts
    std::size_t live = 0;
    bool dirty = false;
};

}  // namespace detail

namespace {

// The world box of a local box under a matrix.
void worldBox(const Mat4& m, const Vec3& lo, const Vec3& hi, Vec3& outLo, Vec3& outHi) {
    // Starts at the translation and adds each axis's smaller and larger contribution, which avoids
    // transforming eight corners. With column (-2, 0, 0) and a local x from 1 to 3, the products
    // are -2 and -6, so x grows by -6 to -2.
    outLo = Vec3(m[3]);
    outHi = outLo;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 column(m[axis]);
        const Vec3 a = column * lo[axis], b = column * hi[axis];
        outLo += glm::min(a, b);
        outHi += glm::max(a, b);
    }
}

}  // namespace

ChunkGeometry ChunkSource::build() const {
    ChunkGeometry g;
    g.positions.reserve(vertexCount);
    g.normals.reserve(vertexCount);
    g.colors.reserve(vertexCount);
    g.surfaces.reserve(vertexCount);
    eachVertex([&g](const Vec3& p, const Vec3& n, const Color& c, Surface s) {
        g.positions.push_back(p);
        g.normals.push_back(n);
        g.colors.push_back(c);
        g.surfaces.push_back(s);
    });
    return g;
}

std::vector<std::uint32_t> ChunkTriangles::indices(const ChunkSource& source) const {
    std::vector<std::uint32_t> out;
    out.reserve(indexCount);
    for (const Piece& p : pieces) {
        const ChunkSource::Part& part = source.parts[p.part];
        // Mesh indices count from zero, so each is shifted to its part's vertices: if the part
        // before holds 24, index 3 becomes 27.
        for (const std::uint32_t i : part.mesh->indices) out.push_back(part.firstVertex + i);
    }
    return out;
}

StaticChunks::StaticChunks() = default;

StaticChunks::~StaticChunks() {
    for (auto& [key, cell] : cells_)
        for (detail::ChunkMember& m : cell->members)
            if (m.renderer) {
                m.renderer->chunk_ = nullptr;
                m.renderer->chunkMember_ = -1;
            }
}

std::size_t StaticChunks::CellHash::operator()(const std::pair<int, int>& c) const {
    // The unsigned cast keeps a negative second coordinate from sign-extending over the first
    // one's bits.
    return std::hash<std::int64_t>{}((static_cast<std::int64_t>(c.first) << 32) ^
                                     static_cast<std::uint32_t>(c.second));
}

std::pair<int, int> StaticChunks::cellOf(const MeshRenderer& r) {
    const Vec3 p(r.worldMatrix()[3]);
    // Rounds down, not towards zero: x = -10 falls in cell -1 and x = 10 in cell 0, where
    // truncation would put both in 0.
    return {static_cast<int>(std::floor(p.x / kCellSize)),
            static_cast<int>(std::floor(p.z / kCellSize))};
}

void StaticChunks::join(const std::vector<MeshRenderer*>& renderers) {
    std::unordered_map<std::pair<int, int>, std::vector<MeshRenderer*>, CellHash> byCell;
    for (MeshRenderer* r : renderers) byCell[cellOf(*r)].push_back(r);
    for (auto& [key, newcomers] : byCell) {
        auto& cell = cells_[key];
        if (!cell) cell = std::make_unique<Cell>();
        merge(*cell, newcomers);
    }
}

// Newcomers need a mesh, which is dereferenced here. Survivors are collected before the member
// list is cleared, and keep their order ahead of the newcomers.
void StaticChunks::merge(Cell& cell, const std::vector<MeshRenderer*>& newcomers) {
    std::vector<MeshRenderer*> all;
    all.reserve(cell.live + newcomers.size());
    for (const detail::ChunkMember& m : cell.members)
        if (m.renderer) all.push_back(m.renderer);
    // Survivors are counted again below: with 3 of them and 2 newcomers, the total changes by -3 +
    // 5 = 2.
    members_ -= all.size();
    all.insert(all.end(), newcomers.begin(), newcomers.end());

    // A new source is made because copies of the chunk handed out earlier may still share the old
    // one.
    auto source = std::make_shared<ChunkSource>();
    source->parts.reserve(all.size());
    cell.members.clear();
    cell.members.reserve(all.size());
    cell.chunk.boundsMin = Vec3(INFINITY);
    cell.chunk.boundsMax = Vec3(-INFINITY);
    for (MeshRenderer* r : all) {
        const Mesh& mesh = *r->mesh();
        const Mat4& world = r->worldMatrix();
        const auto base = static_cast<std::uint32_t>(source->vertexCount);
        source->parts.push_back({r->mesh(), world, r->color(), r->surface(), base});
        source->vertexCount += mesh.positions.size();
        detail::ChunkMember m;
        m.renderer = r;
        // takeMoved() compares against this version to detect movement.
        m.version = r->gameObject().transform().worldVersion();
        m.world = world;
        m.boundsMin = mesh.boundsMin;
        m.boundsMax = mesh.boundsMax;
        m.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
        Vec3 lo, hi;
        worldBox(world, mesh.boundsMin, mesh.boundsMax, lo, hi);
        m.worldMin = lo;
        m.worldMax = hi;
        m.castsShadow = hi.y - lo.y >= kFlatHeight;
        m.fades = r->fadesInTheWay();
        cell.chunk.boundsMin = glm::min(cell.chunk.boundsMin, lo);
        cell.chunk.boundsMax = glm::max(cell.chunk.boundsMax, hi);
        r->chunk_ = &cell;
        r->chunkMember_ = static_cast<std::int32_t>(cell.members.size());
        cell.members.push_back(m);
    }
    cell.live = all.size();
    members_ += all.size();
    cell.chunk.source = std::move(source);
    index(cell);
}

void StaticChunks::index(Cell& cell) {
    auto out = std::make_shared<ChunkTriangles>();
    out->pieces.reserve(cell.live);
    // Two passes put shadow casters first. Members with 36 (flat), 60 and 12 indices give caster
    // runs starting at 0 and 60, a caster count of 72, and the flat run at 72.
    for (const bool casters : {true, false}) {
        for (std::size_t i = 0; i < cell.members.size(); ++i) {
            const detail::ChunkMember& m = cell.members[i];
            if (!m.renderer || m.castsShadow != casters) continue;
            out->pieces.push_back({m.worldMin, m.worldMax, out->indexCount, m.indexCount, m.fades,
                                   m.world, m.boundsMin, m.boundsMax,
                                   static_cast<std::uint32_t>(i)});
            out->indexCount += m.indexCount;
        }
        if (casters) out->casterCount = out->indexCount;
    }
    cell.chunk.triangles = std::move(out);
    cell.dirty = false;
}

void StaticChunks::leave(MeshRenderer& r) {
    Cell* cell = r.chunk_;
    if (!cell) return;
    // The slot is emptied, not erased, so the other members' slot numbers stay right and callers
    // can leave members while looping over the list. The chunk's bounds don't shrink.
    cell->members[static_cast<std::size_t>(r.chunkMember_)].renderer = nullptr;
    r.chunk_ = nullptr;
    r.chunkMember_ = -1;
    --cell->live;
    --members_;
    cell->dirty = true;
}

std::vector<MeshRenderer*> StaticChunks::takeMoved() {
    std::vector<MeshRenderer*> moved;
    for (auto& [key, cell] : cells_)
        for (detail::ChunkMember& m : cell->members)
            if (m.renderer && m.renderer->gameObject().transform().worldVersion() != m.version) {
                MeshRenderer* r = m.renderer;
                leave(*r);
                moved.push_back(r);
            }
    return moved;
}

std::vector<MeshRenderer*> StaticChunks::takeAll() {
    std::vector<MeshRenderer*> out;
    for (auto& [key, cell] : cells_)
        for (detail::ChunkMember& m : cell->members)
            if (m.renderer) {
                MeshRenderer* r = m.renderer;
                leave(*r);
                out.push_back(r);
            }
    // Safe for the renderers only after the loop, which has cleared their pointers into these
    // cells.
    cells_.clear();
    return out;
}

void StaticChunks::refresh() {
    for (auto it = cells_.begin(); it != cells_.end();) {
        Cell& cell = *it->second;
        if (cell.live == 0) {
            // Erasing returns the next cell, so the iterator isn't advanced again.
            it = cells_.erase(it);
            continue;
        }
        if (cell.dirty) index(cell);
        ++it;
    }
}

std::vector<StaticChunks::Chunk> StaticChunks::chunks() const {
    std::vector<Chunk> out;
    out.reserve(cells_.size());
    // Cells emptied since the last refresh are skipped, but a dirty cell with members left still
    // returns its previous triangles.
    for (const auto& [key, cell] : cells_)
        if (cell->live > 0) out.push_back(cell->chunk);
    return out;
}

}  // namespace engine
