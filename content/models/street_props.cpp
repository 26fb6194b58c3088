/*
 * Builds the meshes of street furniture from boxes, lathed profiles and tubes. Each public
 * function makes a key from the parameters that change the shape and hands it to cachedModel with
 * one or two building functions, so a new parameter must go into the key as well, or two different
 * models would share one entry. Sizes are clamped before the key is made, which keeps key and mesh
 * in agreement. Inside a builder, push(place(...)) moves the frame the next shapes are drawn in,
 * and a matching pop restores it. The models take y = 0 as the ground.
 */
#include <cmath>
#include <string>

#include "content/models/city_models.hpp"
#include "content/models/model_cache.hpp"
#include "content/models/palette.hpp"

namespace content::models {

namespace {

// Sizes enter the key in whole hundredths: 2.0 gives "200", and so does 2.001, so lengths that
// round to the same hundredth share one model.
std::string key(float v) {
    return std::to_string(std::lround(v * 100));
}

// Each channel is rounded to a step of 0 to 255 and the dots keep the numbers apart: {1, 0.5, 0}
// gives "255.128.0".
std::string key(const engine::Color& c) {
    return std::to_string(std::lround(c.r * 255)) + "." + std::to_string(std::lround(c.g * 255)) +
           "." + std::to_string(std::lround(c.b * 255));
}

// Only the faces across z of a box centred on the origin: what a thin board shows from afar.
void board(MeshBuilder& b, const Vec3& size, const Color& c) {
    // Both faces list their corners in the same order, so the last argument of quad, which points
    // to -z for one and +z for the other, carries the side each face looks to. It is not of unit
    // length.
    const Vec3 h = 0.5f * size;
    for (const float z : {-h.z, h.z})
        b.quad({-h.x, -h.y, z}, {h.x, -h.y, z}, {h.x, h.y, z}, {-h.x, h.y, z}, c, {0, 0, z});
}

// A cylinder standing on y = 0.
void post(MeshBuilder& b, const Vec3& at, float radius, float height, const Color& c,
          int sides = 6) {
    // The profile is a list of {radius, height} pairs turned about the y axis. It starts and ends
    // at radius 0, which closes the bottom and the top. The base stands at `at`, so a caller can
    // also set a post on top of something else, as gasCylinder does.
    b.push(place(at));
    b.lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides, c);
    b.pop();
}

}  // namespace

MeshPtr fence(FenceKind kind, float length) {
    // At least half a metre, which also keeps the bar count below from reaching zero: 0.5 / 0.15
    // gives 3 bars.
    length = std::max(length, 0.5f);
    // From afar the thin pickets, bars and posts keep only their front and back faces.
    auto make = [kind, length](bool distant) {
        // The inner function is returned and outlives this call of make, so it holds copies of
        // kind, length and distant instead of references.
        return [kind, length, distant](MeshBuilder& b) {
            // Both shapes are centred on the origin, so the same placement serves the near and the
            // far model.
            auto piece = [&](const Vec3& size, const Color& c) {
                if (distant)
                    board(b, size, c);
                else
                    b.box(size, c);
            };
            // Spacing is about 0.25 m for pickets and 2 m for posts, plus one to close the far
            // end. A picket fence of 2 m gets 8 + 1 = 9; another kind at 5 m gets round(2.5) + 1 =
            // 4 posts, 1.67 m apart. The minimum of 2 keeps the division by posts - 1 valid: at
            // 0.5 m the posts would otherwise come to 1.
            const int posts = std::max(
                2,
                static_cast<int>(std::round(length / (kind == FenceKind::Picket ? 0.25f : 2.0f))) +
                    1);
            if (kind == FenceKind::Picket) {
                for (int i = 0; i < posts; ++i) {
                    // The first upright stands at -length / 2 and the last at +length / 2, with
                    // the others spread evenly between them.
                    const float x = -0.5f * length +
                                    length * static_cast<float>(i) / static_cast<float>(posts - 1);
                    b.push(place({x, 0.45f, 0}));
                    piece({0.09f, 0.9f, 0.04f}, palette::kWhite);
                    b.pop();
                    // The pointed tip is a small square turned by 45 degrees and centred on the
                    // picket's top edge. Its diagonal, 0.064 * 1.414 = 0.09, equals the picket's
                    // width, so the lower half disappears into the picket and the upper half forms
                    // the point.
                    b.push(place({x, 0.9f, 0}, {0, 0, 45}));
                    piece({0.064f, 0.064f, 0.04f}, palette::kWhite);
                    b.pop();
                }
                for (float y : {0.3f, 0.7f}) {
                    // Moved back by one thickness, so the front of the rail meets the back of the
                    // pickets at z = -0.02 and does not cut through them.
                    b.push(place({0, y, -0.04f}));
                    piece({length, 0.08f, 0.04f}, shade(palette::kWhite, 0.9f));
                    b.pop();
                }
            } else {
                for (int i = 0; i < posts; ++i) {
                    const float x = -0.5f * length +
                                    length * static_cast<float>(i) / static_cast<float>(posts - 1);
                    if (distant) {
                        // A board is centred on its origin while a post stands on its base, hence
                        // the lift by half of the 1.3 m height.
                        b.push(place({x, 0.65f, 0}));
                        board(b, {0.1f, 1.3f, 0.1f}, palette::kDarkMetal);
                        b.pop();
                    } else {
                        post(b, {x, 0, 0}, 0.05f, 1.3f, palette::kDarkMetal, 5);
                    }
                }
                for (float y : {0.1f, 1.25f}) {
                    b.push(place({0, y, 0}));
                    piece({length, 0.05f, 0.05f}, palette::kDarkMetal);
                    b.pop();
                }
                // The count is rounded down and the bars are then spread over the full length: 2 m
                // gives 13 bars, 0.154 m apart. Each bar takes the middle of its slot, so none
                // falls on an end post.
                const int bars = static_cast<int>(length / 0.15f);
                for (int i = 0; i < bars; ++i) {
                    const float x = -0.5f * length + (static_cast<float>(i) + 0.5f) * length /
                                                         static_cast<float>(bars);
                    // The bar reaches from 0.105 to 1.255, so both its ends are buried in the
                    // rails at 0.1 and 1.25.
                    b.push(place({x, 0.68f, 0}));
                    piece({0.025f, 1.15f, 0.025f}, palette::kMetal);
                    b.pop();
                }
            }
        };
    };
    // Kind and length are all that the two builders read, so they make up the whole key. The
    // second builder gives the distant version, and kThinDetailDistance goes with it.
    return cachedModel("fence:" + std::to_string(static_cast<int>(kind)) + ":" + key(length),
                       make(false), make(true), kThinDetailDistance);
}

MeshPtr streetLamp() {
    return cachedModel("street-lamp", [](MeshBuilder& b) {
        post(b, {0, 0, 0}, 0.2f, 0.4f, palette::kDarkMetal, 6);
        b.taperedTube({0, 0.3f, 0}, {0, 5.0f, 0}, 0.1f, 0.07f, palette::kDarkMetal,
                      palette::kDarkMetal, 6);
        // The arm starts 0.1 m below the top of the pole and ends inside the lamp head, so no gap
        // shows at either joint.
        b.taperedTube({0, 4.9f, 0}, {0, 5.3f, 1.2f}, 0.06f, 0.05f, palette::kDarkMetal,
                      palette::kDarkMetal, 5, {0, 0.25f, 0}, 3);
        b.push(place({0, 5.2f, 1.3f}));
        b.lathe({{0, -0.12f}, {0.28f, -0.1f}, {0.32f, 0.0f}, {0.1f, 0.14f}, {0, 0.15f}}, 7,
                palette::kDarkMetal);
        b.pop();
        b.push(place({0, 5.05f, 1.3f}));
        b.lathe({{0.0f, -0.05f}, {0.24f, 0.0f}, {0.0f, 0.02f}}, 7, palette::kLamp);
        b.pop();
    });
}

MeshPtr utilityPole() {
    return cachedModel("utility-pole", [](MeshBuilder& b) {
        b.taperedTube({0, 0, 0}, {0, 7.0f, 0}, 0.16f, 0.12f, palette::kDarkWood, palette::kWood, 6);
        b.push(place({0, 6.4f, 0}));
        b.box({1.8f, 0.14f, 0.14f}, palette::kDarkWood);
        b.pop();
        // The four pieces stand at 6.47, the top of the crossarm: 6.4 plus half of 0.14.
        for (float x : {-0.75f, -0.3f, 0.3f, 0.75f}) {
            b.push(place({x, 6.47f, 0}));
            b.lathe({{0.0f, 0.0f}, {0.06f, 0.0f}, {0.05f, 0.12f}, {0.0f, 0.16f}}, 5,
                    palette::kGlass);
            b.pop();
        }
        // The drum's radius equals its offset from the axis, so its side reaches the middle of the
        // pole and the two join without a gap.
        b.push(place({0.22f, 5.2f, 0}));
        b.lathe({{0, 0}, {0.22f, 0}, {0.22f, 0.55f}, {0, 0.6f}}, 7, palette::kConcrete);
        b.pop();
    });
}

MeshPtr umbrella(const Color& canopy) {
    return cachedModel("umbrella:" + key(canopy), [&](MeshBuilder& b) {
        post(b, {0, 0, 0}, 0.3f, 0.1f, palette::kConcrete, 6);
        post(b, {0, 0, 0}, 0.04f, 2.3f, palette::kWhite, 4);
        b.push(place({0, 1.9f, 0}));
        b.lathe({{1.3f, 0}, {1.1f, 0.22f}, {0.4f, 0.5f}, {0, 0.55f}}, 8, canopy);
        // This profile runs outward from the axis, as the bottom caps of the other shapes do, and
        // closes the canopy from below with a darker disc.
        b.lathe({{0, 0}, {1.3f, 0}}, 8, shade(canopy, 0.8f));
        b.pop();
        // Every other panel in white.
        b.recolorFaces([&](const Vec3& c, const Vec3&, const Color& old) {
            // The canopy begins at y = 1.9, so lower faces belong to the foot and the pole and
            // keep their colour.
            if (c.y < 1.85f) return old;
            // atan2 gives -pi to pi; adding pi makes it 0 to 2 pi, and dividing by an eighth of a
            // turn numbers the panels. A face centred at 22.5 degrees becomes 202.5 / 45 = 4.5,
            // panel 4, and keeps its colour; the next, at 67.5 degrees, is panel 5 and turns
            // white. The 8 must match the sides given to the canopy's lathe.
            const float a = std::atan2(c.z, c.x) + 3.14159f;
            // The underside was shaded darker, so its smaller red value tells it from the top, and
            // its white panels are dimmed by the same 0.8.
            return static_cast<int>(a / (6.28318f / 8.0f)) % 2
                       ? shade(palette::kWhite, old.r < canopy.r ? 0.8f : 1.0f)
                       : old;
        });
    });
}

MeshPtr busStop() {
    return cachedModel("bus-stop", [](MeshBuilder& b) {
        for (float x : {-1.4f, 1.4f}) post(b, {x, 0, -0.4f}, 0.05f, 2.4f, palette::kDarkMetal, 5);
        b.push(place({0, 2.45f, 0}));
        b.roundedBox({3.2f, 0.12f, 1.4f}, 0.04f, palette::kSteelBlue, 1);
        b.pop();
        b.push(place({0, 1.3f, -0.45f}));
        b.box({2.8f, 1.9f, 0.04f}, palette::kGlass);
        b.pop();
        // The seat's underside is at 0.45 and the legs below rise to 0.46, so they end inside it.
        b.push(place({0, 0.48f, -0.2f}));
        b.box({2.2f, 0.06f, 0.4f}, palette::kWood);
        b.pop();
        for (float x : {-0.9f, 0.9f}) {
            b.push(place({x, 0.23f, -0.2f}));
            b.box({0.06f, 0.46f, 0.3f}, palette::kDarkMetal);
            b.pop();
        }
        // The sign on its own post.
        post(b, {1.9f, 0, 0.3f}, 0.04f, 2.6f, palette::kDarkMetal, 4);
        b.push(place({1.9f, 2.6f, 0.3f}));
        b.lathe({{0, -0.04f}, {0.3f, -0.04f}, {0.3f, 0.04f}, {0, 0.04f}}, 10, palette::kHazard);
        b.pop();
    });
}

MeshPtr barrel(BarrelKind kind) {
    return cachedModel("barrel:" + std::to_string(static_cast<int>(kind)), [&](MeshBuilder& b) {
        // A kind that is neither wooden nor toxic gets the blue body.
        const Color body = kind == BarrelKind::Wooden  ? palette::kWood
                           : kind == BarrelKind::Toxic ? palette::kHazard
                                                       : Color{0.2f, 0.38f, 0.62f, 1};
        const Color ring = kind == BarrelKind::Wooden ? palette::kDarkMetal : shade(body, 0.7f);
        if (kind == BarrelKind::Wooden)
            b.lathe({{0, 0},
                     {0.36f, 0},
                     {0.42f, 0.3f},
                     {0.44f, 0.5f},
                     {0.42f, 0.7f},
                     {0.36f, 1.0f},
                     {0, 1.0f}},
                    10, body);
        else
            b.lathe({{0, 0}, {0.38f, 0}, {0.4f, 0.05f}, {0.4f, 0.95f}, {0.38f, 1.0f}, {0, 1.0f}},
                    10, body);
        for (float y : {0.2f, 0.5f, 0.8f}) {
            b.push(place({0, y, 0}));
            // Hoops sit just outside the body. The wooden one bulges to 0.44 at mid height, so its
            // middle hoop is widened: the comparison counts as 1 there, giving 0.445, and 0.425 at
            // the other two heights. Comparing floats exactly works because y comes straight from
            // the list.
            const float r = kind == BarrelKind::Wooden ? 0.425f + 0.02f * (y == 0.5f) : 0.41f;
            b.lathe({{r, -0.03f}, {r, 0.03f}}, 10, ring);
            b.pop();
        }
        if (kind == BarrelKind::Toxic) {
            // The front of the plate is at z = 0.415, just beyond the middle hoop's 0.41, so the
            // hoop does not cut through it.
            b.push(place({0, 0.5f, 0.405f}));
            b.box({0.28f, 0.28f, 0.02f}, palette::kEye);
            b.pop();
            b.push(place({0, 0.5f, 0.42f}));
            b.ball(0.07f, 5, 3, palette::kHazard);
            b.pop();
        }
    });
}

MeshPtr gasCylinder() {
    return cachedModel("gas-cylinder", [](MeshBuilder& b) {
        b.lathe({{0, 0},
                 {0.2f, 0},
                 {0.22f, 0.05f},
                 {0.22f, 1.05f},
                 {0.17f, 1.2f},
                 {0.07f, 1.27f},
                 {0, 1.27f}},
                9, palette::kRobotRed);
        b.push(place({0, 1.0f, 0}));
        // A profile of two points that never touch the axis makes an open band without caps; it
        // lies 0.005 outside the body.
        b.lathe({{0.225f, -0.03f}, {0.225f, 0.03f}}, 9, palette::kWhite);
        b.pop();
        post(b, {0, 1.26f, 0}, 0.04f, 0.12f, palette::kMetal, 5);
        b.push(place({0, 1.4f, 0}));
        b.box({0.18f, 0.04f, 0.04f}, palette::kMetal);
        b.pop();
    });
}

MeshPtr box(BoxKind kind) {
    return cachedModel("box:" + std::to_string(static_cast<int>(kind)), [&](MeshBuilder& b) {
        if (kind == BoxKind::Cardboard) {
            b.push(place({0, 0.3f, 0}));
            b.roundedBox({0.8f, 0.6f, 0.6f}, 0.02f, {0.74f, 0.56f, 0.36f, 1}, 1);
            // Larger than the carton by 0.01 on every side, so the tape shows around it instead of
            // lying in the same plane.
            b.box({0.82f, 0.08f, 0.62f}, {0.86f, 0.78f, 0.58f, 1});
            b.pop();
            return;
        }
        b.push(place({0, 0.5f, 0}));
        b.box({1.0f, 1.0f, 1.0f}, palette::kWood);
        // Planks on every side: a frame and a diagonal brace.
        for (int face = 0; face < 6; ++face) {
            const Vec3 axes[] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                 {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
            const Vec3 n = axes[face];
            // The frame is modelled in the xy plane, thin along z, and turned to face the axis n.
            // Opposite faces share one rotation, since the frame looks alike from front and back.
            const Vec3 euler = std::abs(n.x) > 0.5f   ? Vec3(0, 90, 0)
                               : std::abs(n.y) > 0.5f ? Vec3(90, 0, 0)
                                                      : Vec3(0.0f);
            // At 0.51 the boards, 0.03 thick, reach from 0.495 to 0.525: sunk slightly into the
            // crate, so no gap shows, and standing out from it by 0.025.
            b.push(place(n * 0.51f, euler));
            for (float s : {-1.0f, 1.0f}) {
                b.push(place({0, s * 0.44f, 0}));
                b.box({1.0f, 0.12f, 0.03f}, palette::kDarkWood);
                b.pop();
                b.push(place({s * 0.44f, 0, 0}));
                b.box({0.12f, 1.0f, 0.03f}, palette::kDarkWood);
                b.pop();
            }
            // The brace ends inside the frame's corners: its tips reach 0.424 + 0.042 = 0.466 from
            // the centre, short of the crate's edge at 0.5.
            b.push(place(Vec3(0.0f), {0, 0, 45}));
            b.box({1.2f, 0.12f, 0.03f}, palette::kDarkWood);
            b.pop();
            b.pop();
        }
        b.pop();
    });
}

MeshPtr pipe(float length, float radius) {
    length = std::max(length, 0.2f);
    radius = std::max(radius, 0.02f);
    return cachedModel("pipe:" + key(length) + ":" + key(radius), [&](MeshBuilder& b) {
        // The quarter turn lays the lathe's axis along z. The lift equals the collar radius, so
        // the collars rest on the ground and the thinner pipe hangs between them.
        b.push(place({0, radius * 1.3f, 0}, {90, 0, 0}));
        const float h = 0.5f * length, f = radius * 1.3f;
        b.lathe({{0, -h},
                 {f, -h},
                 {f, -h + 0.12f},
                 {radius, -h + 0.12f},
                 {radius, h - 0.12f},
                 {f, h - 0.12f},
                 {f, h},
                 {0, h}},
                10, palette::kMetal);
        b.pop();
        // Runs after the pop, in model space, where the pipe lies along z. For a length of 2, h is
        // 1 and faces beyond 0.87 turn dark. The 0.13 is slightly more than the collar's 0.12, so
        // the collar's inner ring at 0.88 is included.
        b.recolorFaces([&](const Vec3& c, const Vec3&, const Color& old) {
            return std::abs(c.z) > h - 0.13f ? palette::kDarkMetal : old;
        });
    });
}

MeshPtr brickWall(float length, float height) {
    length = std::max(length, 0.5f);
    height = std::max(height, 0.25f);
    return cachedModel("brick-wall:" + key(length) + ":" + key(height), [&](MeshBuilder& b) {
        constexpr float kBrick = 0.5f, kCourse = 0.25f, kGap = 0.03f;
        // Mortar behind, bricks standing a little proud of it, every other course offset.
        b.push(place({0, 0.5f * height, 0}));
        b.box({length - 0.02f, height - 0.02f, 0.26f}, {0.8f, 0.76f, 0.7f, 1});
        b.pop();
        // The course height is stretched to fill the wall exactly: a height of 1.1 gives 4 courses
        // of 0.275. The minimum height of 0.25 ensures at least one course, so the divisions below
        // are valid.
        const int courses = static_cast<int>(std::round(height / kCourse));
        for (int c = 0; c < courses; ++c) {
            const float y = (static_cast<float>(c) + 0.5f) * height / static_cast<float>(courses);
            const float shift = c % 2 ? 0.5f * kBrick : 0.0f;
            // Odd courses start half a brick before the wall and are clipped to it. For a length
            // of 2, even courses hold four whole bricks from -1, while odd ones hold a half brick,
            // three whole ones and another half. The 1e-3 stops rounding from starting one more
            // brick at the far end.
            for (float x = -0.5f * length - shift; x < 0.5f * length - 1e-3f; x += kBrick) {
                const float x0 = std::max(x, -0.5f * length),
                            x1 = std::min(x + kBrick, 0.5f * length);
                // Slivers are skipped, because taking kGap off them would leave almost no width or
                // a negative one. At a length of 2.04 the last piece of an even course is 0.04
                // wide, and mortar shows there.
                if (x1 - x0 < 0.05f) continue;
                // A brightness between 0.9 and 1.1 computed from the brick's position, so
                // neighbours differ while the same wall gets the same pattern whenever it is
                // built.
                const float tone =
                    0.9f +
                    0.2f * std::fmod(std::abs(std::sin(x * 12.9f + y * 78.2f)) * 10.0f, 1.0f);
                b.push(place({0.5f * (x0 + x1), y, 0}));
                b.box({x1 - x0 - kGap, height / static_cast<float>(courses) - kGap, 0.3f},
                      shade(palette::kBrick, tone));
                b.pop();
            }
        }
    });
}

MeshPtr mailbox() {
    return cachedModel("mailbox", [](MeshBuilder& b) {
        post(b, {0, 0, 0}, 0.05f, 1.0f, palette::kDarkWood, 4);
        b.push(place({0, 1.15f, 0}));
        b.roundedBox({0.32f, 0.32f, 0.55f}, 0.12f, palette::kSteelBlue, 2);
        b.pop();
        b.push(place({0.17f, 1.3f, -0.1f}));
        b.box({0.03f, 0.22f, 0.06f}, palette::kRobotRed);
        b.pop();
    });
}

MeshPtr hydrant() {
    return cachedModel("hydrant", [](MeshBuilder& b) {
        b.lathe({{0, 0},
                 {0.2f, 0},
                 {0.2f, 0.08f},
                 {0.14f, 0.1f},
                 {0.14f, 0.6f},
                 {0.17f, 0.62f},
                 {0.17f, 0.68f},
                 {0.1f, 0.8f},
                 {0, 0.84f}},
                8, palette::kRobotRed);
        for (float s : {-1.0f, 1.0f}) {
            // The turn of 90 degrees points the lathe's axis to +x or -x according to s, so both
            // outlets grow away from the body.
            b.push(place({s * 0.15f, 0.45f, 0}, {0, 0, s * -90.0f}));
            b.lathe({{0, 0}, {0.06f, 0}, {0.06f, 0.1f}, {0, 0.1f}}, 6, palette::kMetal);
            b.pop();
        }
    });
}

MeshPtr bench() {
    return cachedModel("bench", [](MeshBuilder& b) {
        for (float z : {-0.12f, 0.08f, 0.28f}) {
            b.push(place({0, 0.45f, z - 0.1f}));
            b.box({1.8f, 0.05f, 0.16f}, palette::kWood);
            b.pop();
        }
        for (float y : {0.65f, 0.85f}) {
            // Tilted so that the backrest leans away from the seat.
            b.push(place({0, y, -0.33f}, {-10, 0, 0}));
            b.box({1.8f, 0.14f, 0.04f}, palette::kWood);
            b.pop();
        }
        for (float x : {-0.75f, 0.75f}) {
            b.push(place({x, 0.22f, 0}));
            b.box({0.06f, 0.44f, 0.5f}, palette::kDarkMetal);
            b.pop();
            b.push(place({x, 0.65f, -0.33f}));
            b.box({0.06f, 0.45f, 0.05f}, palette::kDarkMetal);
            b.pop();
        }
    });
}

}  // namespace content::models
