#pragma once
// Draws a mesh in one flat colour at its object's transform.
#include <cstdint>
#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/render/mesh.hpp"
#include "engine/ui/color.hpp"

namespace engine {

struct RenderBatch;
class RenderWorld;
class StaticChunks;
namespace detail {
struct SlotOfRenderer;
struct ChunkCell;
}  // namespace detail

// How the shader dresses a surface beyond its colour, from world position (no textures).
enum class Surface : std::uint8_t {
    Plain,
    Windows,  // a grid of lit windows on the walls (houses and towers)
    Street,   // dashed lane marks along the long axis of the slab
};

class MeshRenderer : public Behaviour {
  public:
    const CallTable& callTable() const override;
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, Color color = {});
    ~MeshRenderer() override;

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    // Mesh and colour choose the batch, so they change through setters; null draws nothing.
    void setMesh(std::shared_ptr<const Mesh> mesh);
    const Color& color() const { return color_; }
    void setColor(const Color& color);
    Surface surface() const { return surface_; }
    void setSurface(Surface surface);
    // Buildings fade out while they stand between the camera and its subject.
    bool fadesInTheWay() const { return surface_ == Surface::Windows; }

    // Local to world; recomputed only after the object or one of its parents moved.
    const Mat4& worldMatrix() const;

    // The batch it is drawn in, or null (disabled, inactive, no mesh, no render world, or
    // merged into a chunk of still things).
    const RenderBatch* batch() const { return batch_; }
    // Whether it is drawn as part of a chunk of still things (see StaticChunks).
    bool merged() const { return chunk_ != nullptr; }
    // Whether it moved while in a render world: it is then drawn on its own for good.
    bool hasMoved() const { return moved_; }

    void onEnable() override;
    void onDisable() override;

  private:
    friend class RenderWorld;
    friend class StaticChunks;
    friend struct detail::SlotOfRenderer;
    void rejoin();

    std::shared_ptr<const Mesh> mesh_;
    Color color_;
    Surface surface_ = Surface::Plain;
    RenderWorld* world_ = nullptr;
    RenderBatch* batch_ = nullptr;
    std::int32_t slot_ = -1;
    // In a chunk: its cell and place among the cell's members.
    detail::ChunkCell* chunk_ = nullptr;
    std::int32_t chunkMember_ = -1;
    // The world version it had when it joined the world, and when (in merge passes).
    std::uint64_t stillVersion_ = 0;
    std::uint64_t joinedAt_ = 0;
    bool moved_ = false;
    // The mesh it is counted under in the world (setMesh changes mesh_ before it leaves).
    const Mesh* worldMesh_ = nullptr;
    mutable Mat4 matrix_{1.0f};
    mutable std::uint64_t matrixVersion_ = UINT64_MAX;
};

}  // namespace engine
