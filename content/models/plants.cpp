/*
 * Builds trees, bushes and corn from tapered tubes, squashed balls, cones and flat blades. The
 * public functions reduce their arguments to a cache key and pass a building function to
 * cachedModel, which runs it on a miss. Shapes vary by arithmetic on the variant and loop indices,
 * with no random numbers, so a key describes one fixed mesh. A part placed with push needs its pop
 * before the next one, or later parts would inherit the placement.
 */
#include <cmath>
#include <string>
#include <vector>

#include "content/models/city_models.hpp"
#include "content/models/model_cache.hpp"
#include "content/models/palette.hpp"

namespace content::models {

namespace {

// Tapers to 60% of the base radius, so 0.28 ends at 0.168, and lightens from the shaded foot to
// the plain bark colour. Three segments give the bend inner rings to act on.
void trunk(MeshBuilder& b, float height, float radius, const Color& bark,
           const Vec3& bend = Vec3(0.0f)) {
    b.taperedTube({0, 0, 0}, {0, height, 0}, radius, radius * 0.6f, shade(bark, 0.85f), bark, 6,
                  bend, 3);
}

void canopyBall(MeshBuilder& b, const Vec3& at, float radius, const Color& leaf,
                float squash = 1.0f) {
    // The turn comes from the x offset, so neighbouring balls do not line up their facets: x = 0.9
    // gives 36 degrees, x = -0.8 gives -32. Squash scales y alone, so radius 1.6 at 0.85 is 1.36
    // from centre to top.
    b.push(place(at, {0, at.x * 40.0f, 0}, {1, squash, 1}));
    b.ball(radius, 7, 4, leaf);
    b.pop();
}

// A flat leaf through points in the y-z plane, as wide across x as each point's half width,
// seen from both sides.
struct BladePoint {
    Vec3 centre;
    // Measured from the centre line to one edge, so the blade is twice this wide.
    float halfWidth;
};
void blade(MeshBuilder& b, const std::vector<BladePoint>& points, const Color& c) {
    const Vec3 across{1, 0, 0};
    // Comparing i + 1 rather than size() - 1 keeps an empty list from wrapping round; fewer than
    // two points draw nothing.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const BladePoint& p = points[i];
        const BladePoint& q = points[i + 1];
        // Perpendicular to the strip. Neighbouring centres must differ within the y-z plane, or
        // this is zero and gives the quads no side to face.
        const Vec3 face = glm::cross(across, q.centre - p.centre);
        for (const float side : {1.0f, -1.0f})
            b.quad(p.centre - across * p.halfWidth, p.centre + across * p.halfWidth,
                   q.centre + across * q.halfWidth, q.centre - across * q.halfWidth, c,
                   face * side);
    }
}

}  // namespace

MeshPtr tree(TreeSpecies species, int variant) {
    // Wraps any integer into 0 to 3, negatives too: -1 % 4 is -1, plus 4 is 3, while 5 becomes 1.
    variant = ((variant % 4) + 4) % 4;
    const float v = static_cast<float>(variant);
    // The species enters as its enum number, so a pine of variant 2 is "tree:1:2".
    const std::string k =
        "tree:" + std::to_string(static_cast<int>(species)) + ":" + std::to_string(variant);
    return cachedModel(k, [&](MeshBuilder& b) {
        switch (species) {
            case TreeSpecies::Oak:
            case TreeSpecies::Autumn: {
                const Color leaf =
                    species == TreeSpecies::Autumn
                        ? (variant % 2 ? palette::kLeafAutumn : Color{0.80f, 0.36f, 0.16f, 1})
                        : (variant % 2 ? palette::kLeaf : palette::kLeafDark);
                const float h = 2.4f + 0.3f * v;
                // The variant sets the lean: -0.15, -0.05, 0.05 and 0.15 along x for 0 to 3.
                trunk(b, h, 0.28f, palette::kBark, {0.1f * (v - 1.5f), 0, 0});
                // A side branch from 60% of the trunk's height, ending inside the second canopy
                // ball so its tip is hidden.
                b.taperedTube({0, 0.6f * h, 0}, {0.9f, h + 0.3f, 0.2f}, 0.12f, 0.06f,
                              palette::kBark, palette::kBark, 5);
                canopyBall(b, {0, h + 1.1f, 0}, 1.6f + 0.1f * v, leaf, 0.85f);
                canopyBall(b, {0.9f, h + 0.5f, 0.4f}, 1.1f, shade(leaf, 1.1f));
                canopyBall(b, {-0.8f, h + 0.6f, -0.3f}, 1.0f, shade(leaf, 0.9f));
                canopyBall(b, {0.1f, h + 2.0f, -0.2f}, 0.9f, shade(leaf, 1.05f));
                break;
            }
            case TreeSpecies::Pine: {
                const float h = 4.5f + 0.5f * v;
                trunk(b, 1.4f, 0.22f, palette::kBark);
                for (int i = 0; i < 3; ++i) {
                    const float t = static_cast<float>(i) / 3.0f;
                    // Tier bases rise by a third of h - 2, which for h = 4.5 puts them at 1.0,
                    // 1.83 and 2.67. At 2.2 tall the cones overlap, and the 1.4 m trunk ends
                    // inside the lowest one.
                    b.push(place({0, 1.0f + t * (h - 2.0f), 0},
                                 {0, 20.0f * static_cast<float>(i), 0}));
                    b.cone(1.7f - 0.45f * static_cast<float>(i), 2.2f, 7,
                           shade(palette::kPine, 1.0f + 0.08f * static_cast<float>(i)));
                    b.pop();
                }
                break;
            }
            case TreeSpecies::Birch: {
                const float h = 4.0f + 0.4f * v;
                b.taperedTube({0, 0, 0}, {0, h, 0}, 0.16f, 0.1f, palette::kWhite, palette::kWhite,
                              5, {0.15f, 0, 0}, 3);
                // Repaints whatever is already in the builder, so it has to come before the canopy
                // balls or the leaves would be darkened too. A triangle changes as a whole, judged
                // by the height of its centre.
                b.recolorFaces([](const Vec3& c, const Vec3&, const Color& old) {
                    return std::fmod(c.y * 2.3f, 1.0f) < 0.18f ? palette::kEye : old;
                });
                canopyBall(b, {0.1f, h + 0.2f, 0}, 1.0f, palette::kLeaf, 1.6f);
                canopyBall(b, {-0.3f, h - 0.7f, 0.2f}, 0.8f, shade(palette::kLeaf, 1.12f), 1.3f);
                break;
            }
            case TreeSpecies::Palm: {
                const float h = 5.0f + 0.5f * v;
                std::vector<Ring> rings;
                for (int i = 0; i <= 6; ++i) {
                    const float t = static_cast<float>(i) / 6.0f;
                    // The sideways offset grows with t squared, so the trunk starts upright and
                    // curves over: halfway up it has moved 0.225, at the top 0.9.
                    rings.push_back({{0.9f * t * t, h * t, 0},
                                     0.24f - 0.08f * t,
                                     i % 2 ? palette::kBark : shade(palette::kBark, 1.25f)});
                }
                b.tube(rings, 6);
                // Must match the last ring's centre at t = 1, or the leaves and the balls below
                // them would float off the trunk.
                const Vec3 top{0.9f, h, 0};
                for (int i = 0; i < 7; ++i) {
                    // Seven leaves stand about 51 degrees apart, and the variant turns the whole
                    // crown by 10 degrees a step.
                    const float yaw = 360.0f * static_cast<float>(i) / 7.0f + 10.0f * v;
                    b.push(place(top, {0, yaw, 0}));
                    // A leaf: a thin, drooping blade.
                    b.tube({{{0, 0, 0}, 0.12f, palette::kLeaf, 0.25f},
                            {{0, 0.35f, 1.2f}, 0.32f, palette::kLeaf, 0.2f},
                            {{0, 0.0f, 2.4f}, 0.22f, palette::kLeafDark, 0.2f},
                            {{0, -0.8f, 3.0f}, 0.02f, palette::kLeafDark, 0.2f}},
                           4);
                    b.pop();
                }
                for (int i = 0; i < 3; ++i) {
                    // Steps of 2.1 radians, about 120 degrees, spread the three balls around the
                    // trunk just under the crown.
                    b.push(place(
                        top + Vec3(0.2f * std::cos(2.1f * i), -0.25f, 0.2f * std::sin(2.1f * i))));
                    b.ball(0.18f, 5, 3, palette::kDarkWood);
                    b.pop();
                }
                break;
            }
        }
    });
}

MeshPtr bush(int variant) {
    variant = ((variant % 4) + 4) % 4;
    return cachedModel("bush:" + std::to_string(variant), [&](MeshBuilder& b) {
        // Odd and even variants differ in leaf colour; 2 and 3 also get the berries below.
        const Color leaf = variant % 2 ? palette::kLeaf : palette::kLeafDark;
        canopyBall(b, {0, 0.6f, 0}, 0.75f, leaf, 0.8f);
        canopyBall(b, {0.6f, 0.5f, 0.2f}, 0.5f, shade(leaf, 1.1f));
        canopyBall(b, {-0.5f, 0.55f, -0.2f}, 0.55f, shade(leaf, 0.92f));
        if (variant >= 2)
            for (int i = 0; i < 5; ++i) {
                // Steps of 1.3 radians, about 74 degrees, carry five berries round the bush 0.7
                // from its axis, at heights between 0.4 and 0.8.
                b.push(place({0.7f * std::cos(1.3f * i), 0.6f + 0.2f * std::sin(2.0f * i),
                              0.7f * std::sin(1.3f * i)}));
                b.ball(0.08f, 4, 2, i % 2 ? palette::kRobotRed : palette::kWhite);
                b.pop();
            }
    });
}

MeshPtr corn() {
    // From afar: three-sided stalks and cobs, and leaves as flat blades.
    auto make = [](bool distant) {
        // Captures distant by value, because the returned function runs after make's own parameter
        // is gone.
        return [distant](MeshBuilder& b) {
            for (int i = 0; i < 4; ++i) {
                // i % 2 picks the side in x and i / 2 the side in z, so 0 to 3 fill the four
                // corners of a half-metre square.
                const Vec3 at{i % 2 ? 0.25f : -0.25f, 0, i / 2 ? 0.25f : -0.25f};
                const float h = 1.8f + 0.15f * static_cast<float>(i % 3);
                b.taperedTube(at, at + Vec3(0.05f, h, 0), 0.05f, 0.025f, palette::kStalk,
                              palette::kStalk, distant ? 3 : 4);
                for (int l = 0; l < 4; ++l) {
                    const float yaw = 90.0f * static_cast<float>(l) + 30.0f * static_cast<float>(i);
                    b.push(
                        place(at + Vec3(0, 0.4f + 0.35f * static_cast<float>(l), 0), {0, yaw, 0}));
                    if (distant)
                        blade(b,
                              {{{0, 0, 0}, 0.06f},
                               {{0, 0.25f, 0.3f}, 0.07f},
                               {{0, 0.05f, 0.65f}, 0.01f}},
                              palette::kLeaf);
                    else
                        b.tube({{{0, 0, 0}, 0.06f, palette::kStalk, 0.2f},
                                {{0, 0.25f, 0.3f}, 0.07f, palette::kLeaf, 0.2f},
                                {{0, 0.05f, 0.65f}, 0.01f, palette::kLeaf, 0.2f}},
                               3);
                    b.pop();
                }
                // Set off towards +x and tipped 20 degrees the same way, so the cob leans out from
                // the stalk.
                b.push(place(at + Vec3(0.08f, 1.0f, 0.05f), {0, 0, -20}));
                b.lathe({{0, 0}, {0.07f, 0.05f}, {0.08f, 0.22f}, {0.0f, 0.34f}}, distant ? 3 : 5,
                        palette::kCorn);
                b.pop();
                // The same point as the stalk's upper end, so the tassel sits on its tip.
                b.push(place(at + Vec3(0.05f, h, 0)));
                b.cone(0.08f, 0.25f, 3, palette::kCorn);
                b.pop();
            }
        };
    };
    return cachedModel("corn", make(false), make(true), kThinDetailDistance);
}

}  // namespace content::models
