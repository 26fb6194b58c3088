/*
 * Draws geometry already in world space, along two paths. For chunks, gather culls the pieces
 * against a view, sorts them into parts and records index ranges, which drawPart then issues;
 * upload makes a chunk's GPU buffers the first time it is needed. Loose meshes are transformed on
 * the CPU by addToStream, between beginStream and drawStream, into one vertex list. Camera and
 * shadow passes share the part ranges, so each gather replaces the last one's result. forgetUnused
 * frees the chunks that were not listed in a gather since its previous call.
 */
#include "client/merged_draws.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "client/scene_renderer.hpp"
#include "client/vertex_format.hpp"

namespace client {

namespace {

// World-space vertices need no instance data: the attributes the instanced draws stream take
// their constant values instead (no move, no tint).
void identityInstance(float opacity) {
    // The model matrix takes four attribute slots in a row, one per column, so slot i gets column
    // i of the identity. These values belong to the context and not to a vertex array, so they are
    // set again before each draw.
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttrib4f(kModelSlot + i, i == 0 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f,
                         i == 2 ? 1.0f : 0.0f, i == 3 ? 1.0f : 0.0f);
    glVertexAttrib4f(kTintSlot, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib1f(kOpacitySlot, opacity);
}

}  // namespace

// The order of the tests decides: a piece that blocks the view is InTheWay whatever its surface,
// and only Plain surfaces are checked for being ground.
MergedDraws::Part chunkPartOf(const engine::ChunkTriangles::Piece& piece, engine::Surface surface,
                              bool inTheWay, bool flat) {
    using Part = MergedDraws::Part;
    if (inTheWay) return Part::InTheWay;
    if (surface == engine::Surface::Windows) return Part::Buildings;
    if (surface != engine::Surface::Plain) return Part::Other;
    // Slabs lie flat: much wider and deeper than they are high (the terrain, a pavement, a lot).
    const engine::Vec3 size = piece.boundsMax - piece.boundsMin;
    // A 40 by 30 lot 0.5 high is Ground, as 0.5 * 8 = 4 is below 30; a 10 by 10 block 2 high gives
    // 16 and stays Plain.
    if (flat || size.y * 8.0f < std::min(size.x, size.z)) return Part::Ground;
    return Part::Plain;
}

MergedDraws::MergedDraws() {
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamBuffer_);
    glBindVertexArray(streamVao_);
    // The attribute pointers set in layout remember the buffer bound at that moment, so it has to
    // be bound first.
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    layout(true);
    glBindVertexArray(0);
}

MergedDraws::~MergedDraws() {
    for (auto& [key, c] : chunks_) {
        glDeleteVertexArrays(1, &c.vao);
        glDeleteBuffers(1, &c.vertices);
        glDeleteBuffers(1, &c.indices);
    }
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteBuffers(1, &streamBuffer_);
}

// Offsets count floats: position at 0, normal at 3, colour at 6, surface at 10, opacity at 11.
// addToStream writes its vertices in this order, so the two must change together.
void MergedDraws::layout(bool withOpacity) {
    const GLsizei stride = (withOpacity ? kStreamFloats : kFloats) * sizeof(float);
    auto at = [](int floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); };
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    glEnableVertexAttribArray(kNormalSlot);
    glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, stride, at(3));
    glEnableVertexAttribArray(kVertexColorSlot);
    glVertexAttribPointer(kVertexColorSlot, 4, GL_FLOAT, GL_FALSE, stride, at(6));
    glEnableVertexAttribArray(kSurfaceSlot);
    glVertexAttribPointer(kSurfaceSlot, 1, GL_FLOAT, GL_FALSE, stride, at(10));
    if (withOpacity) {
        glEnableVertexAttribArray(kOpacitySlot);
        glVertexAttribPointer(kOpacitySlot, 1, GL_FLOAT, GL_FALSE, stride, at(11));
    }
}

// Needs the chunk's vertex array and vertex buffer bound. The offsets go through the nested
// PackedVertex, so they follow the structs if fields move.
void MergedDraws::packedChunkLayout() {
    constexpr GLsizei stride = sizeof(PackedChunkVertex);
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    constexpr std::size_t vertex = offsetof(PackedChunkVertex, vertex);
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                          at(vertex + offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(kNormalSlot);
    // GL accepts this packed type only with four components, though a normal needs three.
    // Normalising turns the integers back into -1..1.
    glVertexAttribPointer(kNormalSlot, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                          at(vertex + offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(kVertexColorSlot);
    glVertexAttribPointer(kVertexColorSlot, 4, GL_UNSIGNED_SHORT, GL_TRUE, stride,
                          at(vertex + offsetof(PackedVertex, color)));
    glEnableVertexAttribArray(kSurfaceSlot);
    // Not normalised: the surface is a number to compare, so 3 must arrive as 3.0 and not as
    // 3/255.
    glVertexAttribPointer(kSurfaceSlot, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                          at(offsetof(PackedChunkVertex, surface)));
}

// Leaves the chunk's vertex array bound. Vertices are uploaded once; the indices are uploaded
// again whenever the chunk carries another triangle list, which includes the first time.
MergedDraws::GpuChunk& MergedDraws::upload(const engine::StaticChunks::Chunk& chunk) {
    GpuChunk& g = chunks_[chunk.source.get()];
    g.used = true;
    if (!g.vao) {
        g.source = chunk.source;
        // Made from the models straight into the packed form (28 bytes a vertex instead of
        // 44) and dropped once uploaded: the buffer is the only copy kept.
        const std::vector<PackedChunkVertex> packed = packChunkVertices(*chunk.source);
        glGenVertexArrays(1, &g.vao);
        glBindVertexArray(g.vao);
        glGenBuffers(1, &g.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(packed.size() * sizeof(PackedChunkVertex)),
                     packed.data(), GL_STATIC_DRAW);
        packedChunkLayout();
        glGenBuffers(1, &g.indices);
    }
    // The index buffer binding is stored in the vertex array, so this one must be bound before the
    // indices are attached below.
    glBindVertexArray(g.vao);
    if (g.triangles != chunk.triangles) {
        // Members left: only the index list changed.
        g.triangles = chunk.triangles;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
        const std::vector<std::uint32_t> indices = g.triangles->indices(*chunk.source);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    return g;
}

// Adds the GL calls made to calls: five ranges count as one on desktop GL and as five on ES.
void MergedDraws::drawRanges(const GLsizei* counts, const void* const* offsets, std::size_t ranges,
                             float opacity, int& calls) {
    if (ranges == 0) return;
    identityInstance(opacity);
    if (epoxy_is_desktop_gl()) {
        glMultiDrawElements(GL_TRIANGLES, counts, GL_UNSIGNED_INT, offsets,
                            static_cast<GLsizei>(ranges));
        ++calls;
        return;
    }
    // OpenGL ES 3.0 has no multi-draw: one call per range.
    for (std::size_t i = 0; i < ranges; ++i)
        glDrawElements(GL_TRIANGLES, counts[i], GL_UNSIGNED_INT, offsets[i]);
    calls += static_cast<int>(ranges);
}

// Without fadeFor this is a shadow pass: nothing is sorted by distance and every piece goes to
// Plain. With it, each piece is sorted into the part its surface, shape and place before the eye
// call for.
void MergedDraws::gather(const std::vector<engine::StaticChunks::Chunk>& chunks,
                         const ViewVolume& view, bool castersOnly,
                         const engine::DrawSnapshot::View* fadeFor) {
    // GL takes the start of a range in bytes: index 36 becomes offset 144.
    auto offset = [](std::uint32_t index) {
        return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(index) *
                                             sizeof(std::uint32_t));
    };
    for (PartRanges& p : parts_) {
        p.counts.clear();
        p.offsets.clear();
        p.shares.clear();
    }
    // Nearest first for a camera: what they hide fails the depth test before it is shaded.
    order_.clear();
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const engine::StaticChunks::Chunk& c = chunks[i];
        // Kept on the GPU while the engine keeps it, in view or not.
        if (auto known = chunks_.find(c.source.get()); known != chunks_.end())
            known->second.used = true;
        if (!view.touchesBox(c.boundsMin, c.boundsMax)) continue;
        const float away =
            fadeFor
                ? glm::distance(glm::clamp(fadeFor->eye, c.boundsMin, c.boundsMax), fadeFor->eye)
                : 0.0f;
        order_.emplace_back(away, i);
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [away, i] : order_) {
        const engine::StaticChunks::Chunk& c = chunks[i];
        const engine::ChunkTriangles& t = *c.triangles;
        // Casters fill the front of the index list, so a shadow pass simply stops at casterCount.
        // The break below relies on pieces being ordered by their first index.
        const std::uint32_t end = castersOnly ? t.casterCount : t.indexCount;
        if (end == 0) continue;
        const GpuChunk& g = upload(c);
        std::array<std::size_t, kParts> firsts{};
        // Remembers where this chunk's ranges begin in each part, so that they can be tied to its
        // vertex array afterwards.
        for (int k = 0; k < kParts; ++k) firsts[k] = parts_[k].counts.size();
        // Only the members in view, in as few runs as they allow.
        std::array<std::uint32_t, kParts> runEnds;
        // No piece starts at this value, so the first one in each part opens a new range even when
        // it starts at index 0.
        runEnds.fill(UINT32_MAX);
        for (const engine::ChunkTriangles::Piece& p : t.pieces) {
            if (p.first >= end) break;
            if (!view.touchesBox(p.boundsMin, p.boundsMax)) continue;
            const Part part = !fadeFor
                                  ? Part::Plain
                                  : chunkPartOf(p, c.source->parts[p.part].surface,
                                                fadeFor->subject && p.fades &&
                                                    blocksSight(p.world, p.localMin, p.localMax,
                                                                fadeFor->eye, *fadeFor->subject),
                                                p.first >= t.casterCount);
            PartRanges& ranges = parts_[static_cast<std::size_t>(part)];
            std::uint32_t& runEnd = runEnds[static_cast<std::size_t>(part)];
            // Pieces that touch are joined: 0..36 and 36..48 make one range of 48 indices. If a
            // piece between two others is culled or goes to another part, the next one opens a new
            // range.
            if (runEnd == p.first) {
                ranges.counts.back() += static_cast<GLsizei>(p.count);
            } else {
                ranges.counts.push_back(static_cast<GLsizei>(p.count));
                ranges.offsets.push_back(offset(p.first));
            }
            runEnd = p.first + p.count;
        }
        for (int k = 0; k < kParts; ++k)
            if (parts_[k].counts.size() > firsts[k])
                parts_[k].shares.push_back({g.vao, firsts[k], parts_[k].counts.size() - firsts[k]});
    }
}

void MergedDraws::gatherChunks(const std::vector<engine::StaticChunks::Chunk>& chunks,
                               const ViewVolume& view, const engine::DrawSnapshot::View& fadeFor) {
    gather(chunks, view, false, &fadeFor);
}

// Draws what the latest gather left, so call gatherChunks first, and again after
// drawShadowCasters, which overwrites the ranges.
int MergedDraws::drawPart(Part part, float opacity) {
    int calls = 0;
    const PartRanges& ranges = parts_[static_cast<std::size_t>(part)];
    for (const PartRanges::Share& s : ranges.shares) {
        glBindVertexArray(s.vao);
        drawRanges(ranges.counts.data() + s.first, ranges.offsets.data() + s.first, s.count,
                   opacity, calls);
    }
    return calls;
}

int MergedDraws::drawShadowCasters(const std::vector<engine::StaticChunks::Chunk>& chunks,
                                   const ViewVolume& view) {
    gather(chunks, view, true, nullptr);
    return drawPart(Part::Plain);
}

// Clears the marks of the chunks it keeps, so each has to be listed in a gather again before the
// next call or it is freed. Being out of view does not count against a chunk.
void MergedDraws::forgetUnused() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vertices);
        glDeleteBuffers(1, &it->second.indices);
        it = chunks_.erase(it);
    }
}

void MergedDraws::beginStream() {
    stream_.clear();
}

const std::vector<engine::Color>& MergedDraws::linearColors(
    const std::shared_ptr<const engine::Mesh>& mesh) {
    // The entry holds the mesh itself, so its address cannot pass to another mesh while the
    // colours are kept under it. The conversion runs once per mesh.
    auto& [kept, colors] = linear_[mesh.get()];
    if (!kept) {
        kept = mesh;
        // Sized by positions, so every valid vertex index has a colour; vertices without one in
        // the mesh keep the default.
        colors.resize(mesh->positions.size(), engine::Color{});
        for (std::size_t i = 0; i < mesh->colors.size() && i < colors.size(); ++i)
            colors[i] = toLinear(mesh->colors[i]);
    }
    return colors;
}

// Writes one full vertex per index, so the stream is drawn without an index buffer.
void MergedDraws::addToStream(const std::shared_ptr<const engine::Mesh>& meshPtr,
                              const engine::Mat4& world, const engine::Color& tint,
                              engine::Surface surface, float opacity) {
    const engine::Mesh& mesh = *meshPtr;
    const std::vector<engine::Color>& colors = linearColors(meshPtr);
    const engine::Color t = toLinear(tint);
    // The inverse transpose keeps normals at right angles to their surface under uneven scale,
    // where the plain matrix would tilt them.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(world)));
    const auto s = static_cast<float>(surface);
    for (const std::uint32_t i : mesh.indices) {
        if (i >= mesh.positions.size()) continue;
        const engine::Vec3 p = engine::Vec3(world * engine::Vec4(mesh.positions[i], 1.0f));
        engine::Vec3 n = normals * (i < mesh.normals.size() ? mesh.normals[i] : engine::kUp);
        const float length = glm::length(n);
        // A zero or NaN length fails this test, and the normal falls back to up instead of being
        // divided by it.
        n = length > 1e-12f ? n / length : engine::kUp;
        const engine::Color c = colors[i];
        stream_.insert(stream_.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r * t.r, c.g * t.g,
                                       c.b * t.b, c.a * t.a, s, opacity});
    }
}

// Returns the number of draw calls, 0 for an empty stream. The list is kept until beginStream
// clears it.
int MergedDraws::drawStream() {
    if (stream_.empty()) return 0;
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream_.size() * sizeof(float)),
                 stream_.data(), GL_STREAM_DRAW);
    // Only the model matrix and tint matter here: this vertex array reads opacity from the stream,
    // so the constant is not used.
    identityInstance(1.0f);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(streamVertices()));
    return 1;
}

}  // namespace client
