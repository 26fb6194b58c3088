#pragma once
// Geometry already in world space, drawn without per-instance data: the engine's chunks of still
// things (one draw per chunk in view, of its members in view; a building in the way is drawn
// apart, thinned out) and
// the small moving things (people, animals, limbs) merged each frame into one stream, so that
// many models with few copies do not cost a draw each.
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

    // The chunks that touch the view; only what casts a shadow for the sun's pass. With a
    // view to fade for, nearest first, and the buildings standing between its eye and its subject
    // are drawn at `fadedOpacity`; what lies flat (the terrain, pavements, lots) is held back for
    // drawHeldGround. Returns the draw calls made.
    int drawChunks(const std::vector<engine::StaticChunks::Chunk>& chunks, const ViewVolume& view,
                   bool depthOnly, const engine::DrawSnapshot::View* fadeFor, float fadedOpacity);
    // The ground the last drawChunks held back. Drawn after everything that stands on it, the
    // ground's pixels under a building, a car or a street fail the depth test before they are
    // shaded: drawn first, each of them was shaded twice.
    int drawHeldGround();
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

    std::unordered_map<const engine::ChunkSource*, GpuChunk> chunks_;
    GLuint streamVao_ = 0, streamBuffer_ = 0;
    std::vector<float> stream_;
    // Vertex colours of the meshes streamed so far, in linear light.
    std::unordered_map<const engine::Mesh*,
                       std::pair<std::shared_ptr<const engine::Mesh>, std::vector<engine::Color>>>
        linear_;
    std::vector<std::pair<float, std::size_t>> order_;  // distance, chunk
    std::vector<GLsizei> counts_, fadedCounts_;
    std::vector<const void*> offsets_, fadedOffsets_;
    // The ranges held back for drawHeldGround, and each chunk's share of them.
    struct HeldGround {
        GLuint vao;
        std::size_t first, count;
    };
    std::vector<GLsizei> groundCounts_;
    std::vector<const void*> groundOffsets_;
    std::vector<HeldGround> heldGround_;
};

// Per-vertex attribute slots shared with the mesh program.
inline constexpr GLuint kPositionSlot = 0, kNormalSlot = 1, kModelSlot = 2;  // model: 2..5
inline constexpr GLuint kVertexColorSlot = 6, kOpacitySlot = 7, kTintSlot = 8, kSurfaceSlot = 9;

}  // namespace client
