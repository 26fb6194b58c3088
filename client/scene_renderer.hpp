#pragma once
// Draws the 3D scene from the engine's RenderWorld: one instanced draw per batch (mesh and
// colour), lit by the sun with ambient light, fogged into the camera's sky colour, with blob
// shadows (dark soft discs) under everything small enough to cast one, all in one more draw.
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace engine {
class Camera;
class RenderWorld;
}  // namespace engine

namespace client {

class SceneRenderer {
  public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws every camera of the world in depth order into a viewport of this size; without a
    // camera the screen is cleared to a neutral sky. Returns the draw calls made.
    int draw(const engine::RenderWorld& world, int width, int height);
    // The quality preset's shadows: off draws none.
    void setShadows(bool on) { shadowsOn_ = on; }

  private:
    struct GpuMesh {
        std::shared_ptr<const engine::Mesh> mesh;  // keeps the key's address from being reused
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    struct Shadow {
        engine::Vec4 placeAndRadius;
    };

    GpuMesh& upload(const std::shared_ptr<const engine::Mesh>& mesh);
    int drawCamera(const engine::RenderWorld& world, const engine::Camera& camera, float aspect);
    int drawShadows(const engine::Mat4& viewProjection);
    bool shadowsOn_ = true;

    GLuint meshProgram_ = 0, shadowProgram_ = 0;
    GLuint instances_ = 0;
    GLuint discVao_ = 0, discVertices_ = 0, shadowInstances_ = 0;
    GLsizei discVertexCount_ = 0;
    std::unordered_map<const engine::Mesh*, GpuMesh> meshes_;
    std::vector<engine::Mat4> matrices_;
    std::vector<engine::Mat4> frameMatrices_;
    std::vector<engine::Vec4> shadows_;
};

// The six planes of a camera's view (normals pointing inwards), to skip what is out of sight.
struct ViewVolume {
    std::array<engine::Vec4, 6> planes{};
    static ViewVolume of(const engine::Mat4& viewProjection);
    // Whether a sphere reaches into the view.
    bool touches(const engine::Vec3& centre, float radius) const;
};

// Drops the instances whose bounding sphere lies wholly outside the view.
void cullToView(std::vector<engine::Mat4>& matrices, const engine::Mesh& mesh,
                const ViewVolume& view);

// The blob shadow of a box (local bounds under a world matrix): a disc centred under it at its
// lowest point, wide as its footprint; none (radius 0) for things too wide to stand on the
// ground (the ground itself, walls, ledges).
engine::Vec4 blobShadow(const engine::Mat4& world, const engine::Vec3& boundsMin,
                        const engine::Vec3& boundsMax);

}  // namespace client
