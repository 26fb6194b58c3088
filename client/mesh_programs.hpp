#pragma once
// The lit mesh program in its variants: with the sun's shadow map or without, and made for one
// kind of surface or for any. The software renderer runs every branch of a shader for every
// pixel, so the window grid, the lane marks and the thinning out of buildings in the way cost
// each pixel of the city unless the program drawing it leaves out what it cannot meet. Each
// variant is built on first use; the view's values go to all of them at the start of a view.
#include <array>

#include <epoxy/gl.h>

#include "engine/core/math.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/color.hpp"

namespace client {

enum class MeshVariant {
    Any,      // the surface per vertex, and buildings in the way thinned out
    Plain,    // no surface pattern, fully opaque
    Windows,  // the window grid everywhere, fully opaque
    Street,   // the lane marks everywhere, fully opaque
};
inline constexpr int kMeshVariants = 4;

// The variant that draws a surface when nothing on it is thinned out.
MeshVariant opaqueVariantFor(engine::Surface surface);

// What a view's draws share.
struct MeshViewValues {
    engine::Mat4 viewProjection{1.0f}, sunViewProjection{1.0f};
    engine::Vec3 lightDirection{0.0f, -1.0f, 0.0f};
    // On-screen colours; they go to the programs in linear light.
    engine::Color lightColor, skyAmbient, groundAmbient, fogColor;
    engine::Vec3 eye{0.0f};
    float fogDensity = 0.0f;
    int shadowTaps = 0;        // 0 without the sun's map, else 1 or 4
    float shadowTexel = 0.0f;  // one texel of the sun's map
};

class MeshPrograms {
  public:
    MeshPrograms() = default;
    ~MeshPrograms();
    MeshPrograms(const MeshPrograms&) = delete;
    MeshPrograms& operator=(const MeshPrograms&) = delete;

    // The variants with (or without) the sun's map take the view's values; none is in use yet.
    void beginView(bool shadows, const MeshViewValues& values);
    // Puts a variant of the view's kind in use (built and given the values the first time).
    void use(MeshVariant variant);

  private:
    GLuint program(bool shadows, MeshVariant variant);
    static void setValues(GLuint program, const MeshViewValues& values);

    std::array<std::array<GLuint, kMeshVariants>, 2> programs_{};
    std::array<bool, kMeshVariants> valuesSet_{};
    MeshViewValues values_;
    bool shadows_ = false;
    GLuint current_ = 0;
};

}  // namespace client
