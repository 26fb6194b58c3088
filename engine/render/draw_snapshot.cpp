/*
 * Refills the frame's lists from the render world, clearing them first so nothing of the last
 * frame stays. The world is settled before its cameras, batches and chunks are read. Batches share
 * one matrix list and refer to it by range, so matrices must be pushed in batch order. Without
 * effects there is no sway and no particles.
 */
#include "engine/render/draw_snapshot.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

namespace {

Color times(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

void DrawSnapshot::build(RenderWorld& world, const ParticleWorld* effects, float fraction,
                         float time) {
    world.settle();
    views.clear();
    batches.clear();
    matrices.clear();
    particles.clear();

    const Vec3 sway = effects ? effects->shakeOffset(time) : Vec3(0.0f);
    for (const Camera* c : world.camerasByDepth()) {
        View v;
        v.eye = c->gameObject().transform().position() + sway;
        // Shifting the world by -sway equals moving the camera by +sway, so the view agrees with
        // the swayed eye above.
        v.view = c->viewMatrix() * glm::translate(Mat4(1.0f), -sway);
        v.fieldOfView = c->fieldOfView;
        v.nearClipPlane = c->nearClipPlane;
        v.farClipPlane = c->farClipPlane;
        v.sky = c->backgroundColor;
        v.clear = c->clearFlags;
        v.subject = c->subject;
        // Clamped to the window; an empty one is not drawn at all.
        const Vec2 lo = glm::clamp(c->viewportPosition, Vec2(0.0f), Vec2(1.0f));
        // Position 0.8 with size 0.5 ends at 1.3, cut to 1, which leaves a width of 0.2.
        const Vec2 hi = glm::clamp(c->viewportPosition + c->viewportSize, Vec2(0.0f), Vec2(1.0f));
        if (!(hi.x > lo.x) || !(hi.y > lo.y)) continue;
        v.viewportPosition = lo;
        v.viewportSize = hi - lo;
        v.shadows = c->shadows;
        views.push_back(v);
    }
    // With no main light the frame gets the Sun defaults, not the previous frame's light.
    sun = Sun{};
    if (const Light* l = world.mainLight()) {
        sun.direction = l->direction();
        sun.color = times(l->color, l->intensity);
        sun.skyAmbient = l->ambient;
        sun.groundAmbient = l->groundAmbient;
    }
    for (const auto& b : world.batches()) {
        if (!b->mesh || b->renderers.empty() || b->mesh->indices.empty()) continue;
        // Taken before this batch's matrices are pushed: batches of 3 and 2 renderers start at 0
        // and 3. The loop must push exactly one matrix per renderer to match the count.
        Batch out{b->mesh, b->color, b->surface, matrices.size(), b->renderers.size()};
        for (const MeshRenderer* r : b->renderers) {
            const Transform& t = r->gameObject().transform();
            matrices.push_back(t.smoothing(fraction) * r->worldMatrix());
        }
        batches.push_back(std::move(out));
    }
    chunks = world.chunks().chunks();
    if (effects) particles = effects->particles();
}

}  // namespace engine
