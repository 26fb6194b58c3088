#pragma once
// What the window client draws: every enabled renderer on an active object, grouped by mesh and
// colour so that a city of thousands of props is a few instanced draws, plus the enabled
// cameras and lights. Models with few copies that stand still are merged into chunks of their
// cell instead (see StaticChunks and settle()). Add it at start-up
// (engine.addService<RenderWorld>()); components enabled before it exists, or registered with a
// world that was replaced, are not in it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/slot_list.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/static_chunks.hpp"
#include "engine/ui/color.hpp"

namespace engine {

class Camera;
class Light;

namespace detail {
struct SlotOfRenderer {
    std::int32_t& operator()(MeshRenderer& r) const;
};
}  // namespace detail

struct RenderBatch {
  private:
    // Removal moves the last renderer into the gap, so the list never has holes.
    SlotList<MeshRenderer, detail::SlotOfRenderer, SlotOrder::Any> members_;

  public:
    std::shared_ptr<const Mesh> mesh;
    Color color;
    Surface surface = Surface::Plain;
    // Enabled renderers on active objects; order changes as renderers come and go.
    const std::vector<MeshRenderer*>& renderers = members_.slots();

    // Each renderer's world matrix, in the order of `renderers` (out is overwritten).
    void gatherMatrices(std::vector<Mat4>& out) const;

  private:
    friend class RenderWorld;
    std::size_t index_ = 0;
};

class RenderWorld {
  public:
    RenderWorld() = default;
    // Forgets every component still registered, so none keeps a pointer to this world.
    ~RenderWorld();
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    // A renderer of a model whose copies in the world have at most this many vertices in all is
    // merged into its cell's chunk once it stood still for kSettlePasses merge passes; models
    // with more (corn, fences) are drawn instanced: merging would copy their vertices for
    // little gain, and a chunk in view draws all of its members.
    static constexpr std::size_t kMaxMergedVerticesPerModel = 64 * 1024;
    static constexpr std::uint64_t kSettlePasses = 30;

    // Once a frame, before drawing: members of chunks that moved leave them (drawn on their
    // own from then on) and renderers that stood still long enough join them. See-through
    // renderers and lane-marked streets (dressed from their own scale) are never merged.
    void settle();
    const StaticChunks& chunks() const { return chunks_; }

    // Non-empty batches, in no particular order; renderers merged into chunks are not in them.
    const std::vector<std::unique_ptr<RenderBatch>>& batches() const { return batches_; }
    const RenderBatch* findBatch(const Mesh& mesh, const Color& color,
                                 Surface surface = Surface::Plain) const;
    // Renderers in the world, in batches or merged.
    std::size_t rendererCount() const { return rendererCount_; }

    // Enabled cameras on active objects, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // The same, in drawing order: increasing depth, ties in the order they were enabled.
    std::vector<Camera*> camerasByDepth() const;
    // Enabled lights on active objects, in the order they were enabled.
    const std::vector<Light*>& lights() const { return lights_; }
    // The first of them (the sun), or null.
    Light* mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

    // Called by the components as they are enabled, disabled or changed.
    void add(MeshRenderer& r);
    void remove(MeshRenderer& r);
    void add(Camera& c);
    void remove(Camera& c);
    void add(Light& l);
    void remove(Light& l);

  private:
    struct Key {
        const Mesh* mesh;
        std::uint32_t rgba[4];
        Surface surface;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    static Key keyOf(const Mesh& mesh, const Color& color, Surface surface);
    void joinBatch(MeshRenderer& r);
    void leaveBatch(MeshRenderer& r);
    bool mergeable(const RenderBatch& b) const;

    std::vector<std::unique_ptr<RenderBatch>> batches_;
    std::unordered_map<Key, RenderBatch*, KeyHash> byKey_;
    std::size_t rendererCount_ = 0;
    // Renderers in the world per mesh, merged or not.
    std::unordered_map<const Mesh*, std::size_t> copies_;
    StaticChunks chunks_;
    std::uint64_t passes_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
};

}  // namespace engine
