#pragma once
// What one frame draws, copied out of the render world at the end of the frame: the window
// client draws from this and never reads live components. Poses of moving bodies are taken
// between their last two fixed steps, so the picture moves smoothly whatever the display's rate.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/static_chunks.hpp"
#include "engine/ui/color.hpp"

namespace engine {

class RenderWorld;

struct DrawSnapshot {
    struct View {
        Mat4 view{1.0f};
        Vec3 eye{0.0f};
        float fieldOfView = 60.0f;
        float nearClipPlane = 0.3f;
        float farClipPlane = 1000.0f;
        Color sky;
        CameraClear clear = CameraClear::SolidColor;
        std::optional<Vec3> subject;
        // Fractions of the window from its lower-left corner.
        Vec2 viewportPosition{0.0f};
        Vec2 viewportSize{1.0f};
        bool shadows = true;
        bool fullWindow() const {
            return viewportPosition == Vec2(0.0f) && viewportSize == Vec2(1.0f);
        }
    };
    struct Sun {
        Vec3 direction{0.3f, -0.8f, 0.5f};
        Color color{1.0f, 1.0f, 1.0f, 1.0f};  // times the intensity
        Color skyAmbient{0.4f, 0.4f, 0.45f, 1.0f};
        Color groundAmbient{0.3f, 0.27f, 0.22f, 1.0f};
    };
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        Color color;
        Surface surface = Surface::Plain;
        // Its slice of `matrices`.
        std::size_t first = 0, count = 0;
    };

    std::vector<View> views;  // in drawing order
    Sun sun;
    std::vector<Batch> batches;
    std::vector<Mat4> matrices;
    // Still things merged per cell, drawn where they stand.
    std::vector<StaticChunks::Chunk> chunks;
    std::vector<Particle> particles;

    // Refills from the world (settling its chunks first): bodies drawn `fraction` of a step
    // past their previous pose, the camera swayed by the screen shake at `time`.
    void build(RenderWorld& world, const ParticleWorld* particles, float fraction, float time);
};

}  // namespace engine
