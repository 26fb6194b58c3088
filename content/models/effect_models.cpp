/*
 * Draws three small effect meshes with MeshBuilder, each under a fixed cache key because none
 * takes a parameter. The shapes are centred on the origin in x and z, and the colours are painted
 * into the vertices. A changed shape keeps its key, but a second variant would need one of its
 * own.
 */
#include "content/models/effect_models.hpp"

#include <cmath>
#include <numbers>

#include "content/models/model_cache.hpp"
#include "content/models/palette.hpp"

namespace content::models {

std::shared_ptr<const engine::Mesh> successStar() {
    return cachedModel(
        "effect:star",
        [](MeshBuilder& b) {
            // Five points, fanned from the middle so the outline need not be convex.
            constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
            const Color gold{1.0f, 0.84f, 0.26f, 1}, light{1.0f, 0.95f, 0.6f, 1};
            for (int i = 0; i < 5; ++i) {
                // The quarter turn points the first tip straight up; the others follow every 72
                // degrees. The notches lie 36 degrees to either side, so neighbouring points share
                // one.
                const float a = kTau * float(i) / 5.0f + 0.5f * std::numbers::pi_v<float>;
                const float l = a - kTau / 10.0f, r = a + kTau / 10.0f;
                const Vec3 tip{0.6f * std::cos(a), 0.6f * std::sin(a), 0};
                const Vec3 left{0.25f * std::cos(l), 0.25f * std::sin(l), 0};
                const Vec3 right{0.25f * std::cos(r), 0.25f * std::sin(r), 0};
                // Tips and notches stay at z = 0 while the middle bulges to ±0.12, giving a sharp
                // rim. The shades swap on the back.
                for (float side : {-1.0f, 1.0f}) {
                    const Vec3 centre{0, 0, 0.12f * side};
                    b.triangle(centre, left, tip, side > 0 ? light : gold, {0, 0, side});
                    b.triangle(centre, tip, right, side > 0 ? gold : light, {0, 0, side});
                }
            }
        },
        false);
}

std::shared_ptr<const engine::Mesh> fireball() {
    return cachedModel(
        "effect:fireball",
        [](MeshBuilder& b) {
            b.ball(0.5f, 7, 4, {1.0f, 0.55f, 0.15f, 1});
            // Runs before the spikes are added, so they keep their own red. Faces are tested by
            // their centre, which makes the edge of the yellow cap jagged.
            b.recolorFaces([](const Vec3& c, const Vec3&, const Color& old) {
                return c.y > 0.15f ? Color{1.0f, 0.86f, 0.4f, 1} : old;
            });
            for (int i = 0; i < 6; ++i) {
                // Steps of about 60 degrees in radians; 57.3 converts back to degrees. The yaw is
                // negated because this angle runs from +x towards +z, against a positive turn
                // about y.
                const float a = float(i) * 1.047f;
                b.push(
                    place({0.3f * std::cos(a), 0.1f, 0.3f * std::sin(a)}, {0, -a * 57.3f, -60.0f}));
                b.cone(0.18f, 0.45f, 4, {0.95f, 0.32f, 0.08f, 1});
                b.pop();
            }
        },
        false);
}

std::shared_ptr<const engine::Mesh> shockRing() {
    return cachedModel(
        "effect:shock-ring",
        [](MeshBuilder& b) {
            const Color pale{0.92f, 0.94f, 1.0f, 1}, dust{0.8f, 0.74f, 0.62f, 1};
            b.lathe({{0.5f, 0.0f}, {0.42f, 0.08f}, {0.3f, 0.02f}}, 16, {dust, pale, dust});
            // Closes the underside. Running from the inner edge to the outer makes lathe face it
            // down.
            b.lathe({{0.3f, 0.02f}, {0.5f, 0.0f}}, 16, dust);
        },
        false);
}

}  // namespace content::models
