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
namespace detail {
struct SlotOfRenderer;
}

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

    // The batch it is drawn in, or null (disabled, inactive, no mesh or no render world).
    const RenderBatch* batch() const { return batch_; }

    void onEnable() override;
    void onDisable() override;

  private:
    friend class RenderWorld;
    friend struct detail::SlotOfRenderer;
    void rejoin();

    std::shared_ptr<const Mesh> mesh_;
    Color color_;
    Surface surface_ = Surface::Plain;
    RenderWorld* world_ = nullptr;
    RenderBatch* batch_ = nullptr;
    std::int32_t slot_ = -1;
    mutable Mat4 matrix_{1.0f};
    mutable std::uint64_t matrixVersion_ = UINT64_MAX;
};

}  // namespace engine
