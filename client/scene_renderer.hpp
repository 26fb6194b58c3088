#pragma once
// Draws the 3D scene from the frame's draw snapshot: the sun's shadow map (one cascade fitted
// to the view), then the chunks of still things in view, the small moving things merged into
// one stream and one instanced draw per remaining mesh and surface, lit in linear light with
// hemisphere ambient and fog into the sky, then the particles in at most two draws; into a
// multisampled target when the quality asks for anti-aliasing.
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "client/merged_draws.hpp"
#include "client/mesh_programs.hpp"
#include "client/particle_renderer.hpp"
#include "client/shadow_map.hpp"
#include "engine/core/math.hpp"
#include "engine/render/draw_snapshot.hpp"
#include "engine/render/mesh.hpp"

namespace client {

// What the quality preset makes the renderer spend.
struct RenderQuality {
    int samples = 0;  // multisampling; 0 for none
    bool shadows = true;
    int shadowMapSize = 2048;
    float shadowDistance = 120.0f;
    int shadowTaps = 4;
    float viewDistance = 1.0f;  // share of the camera's far plane
    // Share of the viewport's width and height drawn, then stretched to fill it; below 1 it
    // takes the place of multisampling.
    float resolution = 1.0f;
};

class SceneRenderer {
  public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the views of the snapshot in order into a viewport of this size (the default
    // framebuffer), from the last that clears to its sky (it hides those before it); without a
    // view the screen is cleared to a neutral sky. Returns the draw calls made.
    int draw(const engine::DrawSnapshot& frame, const RenderQuality& quality, int width,
             int height);

  private:
    struct GpuMesh {
        std::shared_ptr<const engine::Mesh> mesh;  // keeps the key's address from being reused
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
        GLenum indexType = GL_UNSIGNED_INT;
    };
    // A run of instances drawn at once: batches of one mesh and surface, opaque or not.
    struct Slice {
        const engine::DrawSnapshot::Batch* batch;         // the first of them
        const std::shared_ptr<const engine::Mesh>* mesh;  // its mesh or that mesh's stand-in
        GLintptr offset;                                  // in instances
        GLsizei count;
    };
    // Instances of one batch seen in a pass, near or far (`first` into partMatrices_).
    struct Part {
        const engine::DrawSnapshot::Batch* batch;
        const std::shared_ptr<const engine::Mesh>* mesh;
        std::size_t first, count;
    };

    GpuMesh& upload(const std::shared_ptr<const engine::Mesh>& mesh);
    int drawView(const engine::DrawSnapshot& frame, const engine::DrawSnapshot::View& view,
                 const RenderQuality& quality, int width, int height);
    // Gathers the instances of every batch that touch a view volume into the instance buffers
    // (or the merged stream, for small sets), opaque runs first; for the depth pass only what
    // casts a shadow, by mesh alone. Models with a stand-in are drawn as that beyond its
    // distance from `eye` times `detailScale`.
    void gather(const engine::DrawSnapshot& frame, const engine::Mat4& viewProjection,
                const engine::Vec3& eye, float detailScale,
                const engine::DrawSnapshot::View* fadeFor, bool depthOnly, std::vector<Slice>& out);
    void bindInstances(const GpuMesh& g, GLintptr first);
    int drawSunDepth(const engine::DrawSnapshot& frame, const engine::Mat4& sunViewProjection,
                     const engine::Vec3& eye, float detailScale);
    // Binds where the views draw: the default framebuffer, or a target of its own when drawn
    // multisampled or at fewer pixels than the viewport.
    void prepareTarget(int width, int height, int samples, bool scaled);

    MeshPrograms meshPrograms_;
    GLuint depthProgram_ = 0;
    GLuint matrixBuffer_ = 0, opacityBuffer_ = 0, tintBuffer_ = 0;
    std::unordered_map<const engine::Mesh*, GpuMesh> meshes_;
    std::vector<engine::Mat4> matrices_;
    std::vector<engine::Mat4> frameMatrices_;
    std::vector<float> frameOpacity_;
    std::vector<engine::Color> frameTints_;
    std::vector<std::size_t> order_;
    std::vector<Slice> slices_;
    std::vector<Part> parts_, distantParts_;
    std::vector<engine::Mat4> partMatrices_;
    ShadowMap shadowMap_;
    ParticleRenderer particles_;
    MergedDraws merged_;
    // The target of its own, when anti-aliasing is on or the view is drawn smaller.
    GLuint targetFramebuffer_ = 0, targetColor_ = 0, targetDepth_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0, targetSamples_ = -1;
    bool offscreen_ = false;
};

// The six planes of a camera's view (normals pointing inwards), to skip what is out of sight.
struct ViewVolume {
    std::array<engine::Vec4, 6> planes{};
    static ViewVolume of(const engine::Mat4& viewProjection);
    // Whether a sphere reaches into the view.
    bool touches(const engine::Vec3& centre, float radius) const;
    // Whether an axis-aligned box reaches into the view (or lies near a corner of it).
    bool touchesBox(const engine::Vec3& lo, const engine::Vec3& hi) const;
};

// Drops the instances whose bounding sphere lies wholly outside the view.
void cullToView(std::vector<engine::Mat4>& matrices, const engine::Mesh& mesh,
                const ViewVolume& view);

// The sun's view and projection for a shadow map of `mapSize` texels covering the part of the
// camera's view from its near plane to `reach` metres: a sphere round that slice, so the map
// neither grows nor shrinks as the camera turns, its centre snapped to whole texels so that
// shadow edges do not crawl as the camera moves.
engine::Mat4 fitSunToView(const engine::Mat4& view, float fieldOfView, float aspect,
                          float nearPlane, float reach, const engine::Vec3& sunDirection,
                          int mapSize);

// Whether a box (local bounds under a world matrix) cuts the line of sight from the eye to the
// subject, leaving out the last metre at the subject (what it stands on is not in the way).
bool blocksSight(const engine::Mat4& world, const engine::Vec3& boundsMin,
                 const engine::Vec3& boundsMax, const engine::Vec3& eye,
                 const engine::Vec3& subject);

}  // namespace client
