#pragma once
// Geometry already in world space, drawn without per-instance data: the engine's chunks of still
// things (a draw per chunk in view and part of the pass, of its members in view; a building in
// the way is drawn apart, thinned out) and the small moving things (people, animals, limbs)
// merged each frame into one stream, so that many models with few copies do not cost a draw
// each.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/math.hpp"
#include "engine/render/draw_snapshot.hpp"

namespace client {

struct ViewVolume;

class MergedDraws {
  public:
    MergedDraws();
    ~MergedDraws();
    MergedDraws(const MergedDraws&) = delete;
    MergedDraws& operator=(const MergedDraws&) = delete;

    // What a camera's pass draws of the chunks, in this order: buildings (the windowed surface)
    // and plain things standing, then those of other surfaces and the buildings in the way
    // (thinned out), then what lies flat (the terrain, pavements, lots) once everything standing
    // on it is drawn, so that the ground's pixels under a building, a car or a street fail the
    // depth test before they are shaded. Each is drawn by a program made for it.
    enum class Part { Buildings, Plain, Other, InTheWay, Ground };
    static constexpr int kParts = 5;

    // Sorts the members of the chunks that touch the view into their parts, nearest chunk first;
    // a building standing between the view's eye and its subject goes into InTheWay.
    void gatherChunks(const std::vector<engine::StaticChunks::Chunk>& chunks,
                      const ViewVolume& view, const engine::DrawSnapshot::View& fadeFor);
    // Draws one part of what gatherChunks sorted, at `opacity`. Returns the draw calls made.
    int drawPart(Part part, float opacity = 1.0f);
    // For the sun's pass: what casts a shadow of the chunks that touch its view, in one go.
    int drawShadowCasters(const std::vector<engine::StaticChunks::Chunk>& chunks,
                          const ViewVolume& view);
    // Frees the chunks not drawn since the last call.
    void forgetUnused();

    // Collects the stream's triangles for one pass.
    void beginStream();
    void addToStream(const std::shared_ptr<const engine::Mesh>& mesh, const engine::Mat4& world,
                     const engine::Color& tint, engine::Surface surface, float opacity = 1.0f);
    std::size_t streamVertices() const { return stream_.size() / kStreamFloats; }
    // Draws the stream in one call (none when empty). Returns the draw calls made.
    int drawStream();

  private:
    static constexpr int kFloats = 11;        // position, normal, colour, surface
    static constexpr int kStreamFloats = 12;  // the same and the opacity
    struct GpuChunk {
        // Held so that its address names no other chunk while this one is known.
        std::shared_ptr<const engine::ChunkSource> source;
        std::shared_ptr<const engine::ChunkTriangles> triangles;  // the ones uploaded
        GLuint vao = 0, vertices = 0, indices = 0;
        bool used = false;
    };

    GpuChunk& upload(const engine::StaticChunks::Chunk& chunk);
    const std::vector<engine::Color>& linearColors(const std::shared_ptr<const engine::Mesh>& mesh);
    // The vertex layout of the buffer bound: kFloats a vertex, or kStreamFloats with opacity.
    static void layout(bool withOpacity);
    static void packedChunkLayout();
    void drawRanges(const GLsizei* counts, const void* const* offsets, std::size_t ranges,
                    float opacity, int& calls);
    // Members in view into parts_ (all into Plain when `fadeFor` is null: the sun's pass).
    void gather(const std::vector<engine::StaticChunks::Chunk>& chunks, const ViewVolume& view,
                bool castersOnly, const engine::DrawSnapshot::View* fadeFor);

    std::unordered_map<const engine::ChunkSource*, GpuChunk> chunks_;
    GLuint streamVao_ = 0, streamBuffer_ = 0;
    std::vector<float> stream_;
    // Vertex colours of the meshes streamed so far, in linear light.
    std::unordered_map<const engine::Mesh*,
                       std::pair<std::shared_ptr<const engine::Mesh>, std::vector<engine::Color>>>
        linear_;
    std::vector<std::pair<float, std::size_t>> order_;  // distance, chunk
    // One part's runs of index lists, and each chunk's share of them.
    struct PartRanges {
        struct Share {
            GLuint vao;
            std::size_t first, count;
        };
        std::vector<GLsizei> counts;
        std::vector<const void*> offsets;
        std::vector<Share> shares;
    };
    std::array<PartRanges, kParts> parts_;
};

// The part of a camera's pass a chunk member is drawn in: `inTheWay` when it stands between the
// eye and the subject; `flat` when it throws no shadow (listed after the chunk's casters).
MergedDraws::Part chunkPartOf(const engine::ChunkTriangles::Piece& piece, engine::Surface surface,
                              bool inTheWay, bool flat);

// Per-vertex attribute slots shared with the mesh program.
inline constexpr GLuint kPositionSlot = 0, kNormalSlot = 1, kModelSlot = 2;  // model: 2..5
inline constexpr GLuint kVertexColorSlot = 6, kOpacitySlot = 7, kTintSlot = 8, kSurfaceSlot = 9;

}  // namespace client
