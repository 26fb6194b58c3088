/*
 * Collects coloured triangles from simple shapes and turns them into an indexed mesh. The shape
 * methods all end in triangle(), which moves the corners through the top of the placement stack
 * and winds them to face outwards; append() copies another builder's triangles through the same
 * stack. positions_ and colors_ run in parallel, three entries a triangle, and must always grow
 * together. Nothing is merged until build(), which joins equal corners and computes flat normals;
 * share() wraps its result for use by several owners.
 */
#include "content/models/mesh_builder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

namespace content::models {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A frame across a direction: two unit vectors at right angles to it and to each other.
void frameAcross(const Vec3& along, const Vec3& previousSide, Vec3& side, Vec3& up) {
    // Removes the part of the old side that lies along the new direction, so a chain of frames
    // turns as little as possible. `along` must have unit length.
    Vec3 s = previousSide - along * glm::dot(previousSide, along);
    // Nothing is left when the old side is zero or parallel to the direction. The reference is
    // then up, or forward for a nearly vertical direction, so the cross product cannot vanish.
    if (glm::dot(s, s) < 1e-8f) {
        const Vec3 ref = std::abs(along.y) < 0.9f ? engine::kUp : engine::kForward;
        s = glm::cross(ref, along);
    }
    side = glm::normalize(s);
    up = glm::normalize(glm::cross(along, side));
}

}  // namespace

// A point is scaled first, then turned, then moved, so the position is not affected by the scale.
Mat4 place(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
    Mat4 m = glm::translate(Mat4(1.0f), position);
    m *= glm::mat4_cast(engine::quatFromEuler(eulerDegrees));
    return glm::scale(m, scale);
}

// Factors above 1 lighten and stop at full brightness: 0.9 times 1.2 gives 1. Alpha is kept.
Color shade(const Color& c, float factor) {
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

// Blends alpha as well. t is not clamped, so values outside 0 to 1 run past the two colours.
Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

void MeshBuilder::push(const Mat4& placement) {
    // Each entry holds the full product down to the base, so reading the top is enough. Inside a
    // move of x = 2, a move of x = 3 places parts at x = 5.
    stack_.push_back(stack_.empty() ? placement : stack_.back() * placement);
}

void MeshBuilder::pop() {
    // A pop on an empty stack is ignored.
    if (!stack_.empty()) stack_.pop_back();
}

Vec3 MeshBuilder::toModel(const Vec3& p) const {
    return stack_.empty() ? p : Vec3(stack_.back() * engine::Vec4(p, 1.0f));
}

// The result is not of unit length; triangle() needs only the sign of its dot product.
Vec3 MeshBuilder::toModelDirection(const Vec3& d) const {
    if (stack_.empty()) return d;
    // Directions turn with the inverse transpose, so a squashed part keeps its outside out.
    return glm::transpose(glm::inverse(glm::mat3(stack_.back()))) * d;
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, const Color& color, const Vec3& outward) {
    triangle(a, b, c, color, color, color, outward);
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, const Color& ca, const Color& cb,
                           const Color& cc, const Vec3& outward) {
    // The corners move before the normal is taken, so the facing test below also corrects the
    // winding under a mirroring placement.
    a = toModel(a);
    b = toModel(b);
    c = toModel(c);
    const Vec3 n = glm::cross(b - a, c - a);
    // Lathes, balls and rounded boxes rely on this to drop the triangles that collapse at their
    // poles. It also spares build() a normal of zero length.
    if (glm::dot(n, n) < 1e-14f) return;  // degenerate: nothing to see
    // Callers may list corners in either direction and need only a rough outward vector. When the
    // winding is wrong, b and c swap together with their colours.
    const bool flip = glm::dot(n, toModelDirection(outward)) < 0.0f;
    positions_.insert(positions_.end(), {a, flip ? c : b, flip ? b : c});
    colors_.insert(colors_.end(), {ca, flip ? cc : cb, flip ? cb : cc});
}

// The corners must go round the edge in order, because the split runs from a to c.
void MeshBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                       const Color& color, const Vec3& outward) {
    triangle(a, b, c, color, outward);
    triangle(a, c, d, color, outward);
}

void MeshBuilder::roundedBox(const Vec3& size, float radius, const Color& color, int bevel) {
    // A negative size counts as positive, and the radius stops at half the shortest side: 2 by 1
    // by 4 allows 0.5 at most.
    const Vec3 half = 0.5f * glm::abs(size);
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    // Without a bevel or radius a plain box of twelve triangles does, and the divisions by `bevel`
    // below are never reached.
    if (bevel <= 0 || radius <= 0.0f) {
        const Vec3 h = half;
        const Vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z},
                           {-h.x, h.y, -h.z},  {-h.x, -h.y, h.z}, {h.x, -h.y, h.z},
                           {h.x, h.y, h.z},    {-h.x, h.y, h.z}};
        quad(p[0], p[1], p[2], p[3], color, -engine::kForward);
        quad(p[4], p[5], p[6], p[7], color, engine::kForward);
        quad(p[0], p[4], p[7], p[3], color, -engine::kRight);
        quad(p[1], p[5], p[6], p[2], color, engine::kRight);
        quad(p[3], p[2], p[6], p[7], color, engine::kUp);
        quad(p[0], p[1], p[5], p[4], color, -engine::kUp);
        return;
    }
    // A ball split into octants, each pushed out to its corner of the inner box: the seams
    // between octants become the flat faces.
    const Vec3 inner = half - Vec3(radius);
    // Each octant keeps its own points along the seams, hence one more than the bevel steps: a
    // bevel of 2 gives 3 per quarter, 12 columns and 6 rows.
    const int per = bevel + 1;
    std::vector<Vec3> grid;
    const int columns = 4 * per;
    const int rows = 2 * per;
    for (int row = 0; row < rows; ++row) {
        const bool top = row < per;
        const int k = top ? row : row - per;
        // The upper rows go from the pole down to the equator and the lower ones from the equator
        // to the other pole. The equator thus occurs twice, and the gap between the two rows forms
        // the upright sides.
        const float elevation = top ? 0.5f * std::numbers::pi_v<float> * (1.0f - float(k) / bevel)
                                    : -0.5f * std::numbers::pi_v<float> * float(k) / bevel;
        for (int col = 0; col < columns; ++col) {
            const int q = col / per;
            // Each quarter covers its full 90 degrees. With a bevel of 2, columns 2 and 3 share an
            // angle but belong to different corners, and the strip between them becomes a flat
            // face.
            const float a = kTau * 0.25f * (float(q) + float(col % per) / bevel);
            const Vec3 d{std::cos(elevation) * std::cos(a), std::sin(elevation),
                         std::cos(elevation) * std::sin(a)};
            const Vec3 corner{(q == 0 || q == 3) ? inner.x : -inner.x, top ? inner.y : -inner.y,
                              (q == 0 || q == 1) ? inner.z : -inner.z};
            grid.push_back(corner + d * radius);
        }
    }
    // The column wraps, so the last one joins the first.
    auto at = [&](int r, int c) { return grid[std::size_t(r * columns + (c % columns))]; };
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const Vec3 a = at(r, c), b = at(r, c + 1), cc = at(r + 1, c + 1), d = at(r + 1, c);
            // The shape is convex around its own origin, so a face's centre also serves as its
            // outward direction.
            const Vec3 centre = 0.25f * (a + b + cc + d);
            quad(a, b, cc, d, color, centre);
        }
    // The top and bottom faces between the four corners the poles became.
    const Vec3 t0 = at(0, 0), t1 = at(0, per), t2 = at(0, 2 * per), t3 = at(0, 3 * per);
    quad(t0, t1, t2, t3, color, engine::kUp);
    const int last = rows - 1;
    const Vec3 b0 = at(last, 0), b1 = at(last, per), b2 = at(last, 2 * per), b3 = at(last, 3 * per);
    quad(b0, b1, b2, b3, color, -engine::kUp);
}

void MeshBuilder::tube(const std::vector<Ring>& rings, int sides, bool capStart, bool capEnd) {
    if (rings.size() < 2) return;
    // Fewer than three sides would enclose nothing.
    sides = std::clamp(sides, 3, 64);
    std::vector<std::vector<Vec3>> loops;
    Vec3 side{1, 0, 0};
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // An inner ring faces along the line between its two neighbours, which splits the angle at
        // a bend; an end ring uses its only segment.
        const Vec3 prev = rings[i == 0 ? 0 : i - 1].centre;
        const Vec3 next = rings[std::min(i + 1, rings.size() - 1)].centre;
        Vec3 along = next - prev;
        // Neighbours in the same place give no direction, and normalizing zero would spoil the
        // whole ring.
        if (glm::dot(along, along) < 1e-12f) along = engine::kForward;
        along = glm::normalize(along);
        Vec3 up;
        // Handing on the last ring's side keeps the points lined up from ring to ring, so the tube
        // does not twist. In an upright tube the first cross product is zero and frameAcross picks
        // a side itself.
        frameAcross(along, i == 0 ? Vec3(glm::cross(engine::kUp, along)) : side, side, up);
        std::vector<Vec3> loop;
        for (int s = 0; s < sides; ++s) {
            const float a = kTau * float(s) / float(sides);
            // The squash acts on the up axis alone and turns the circle into an ellipse.
            loop.push_back(rings[i].centre + side * (std::cos(a) * rings[i].radius) +
                           up * (std::sin(a) * rings[i].radius * rings[i].squash));
        }
        loops.push_back(std::move(loop));
    }
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        const Vec3 mid = 0.5f * (rings[i].centre + rings[i + 1].centre);
        for (int s = 0; s < sides; ++s) {
            const auto s1 = std::size_t((s + 1) % sides), s0 = std::size_t(s);
            const Vec3 a = loops[i][s0], b = loops[i][s1], c = loops[i + 1][s1],
                       d = loops[i + 1][s0];
            // Points from the middle of the segment's axis to the face, which is outwards whatever
            // the tube's direction.
            const Vec3 out = 0.25f * (a + b + c + d) - mid;
            triangle(a, b, c, rings[i].color, rings[i].color, rings[i + 1].color, out);
            triangle(a, c, d, rings[i].color, rings[i + 1].color, rings[i + 1].color, out);
        }
    }
    // A ring is a convex loop: a fan from its first point closes it with two triangles fewer
    // than a fan from the centre.
    auto cap = [&](std::size_t i, const Vec3& out) {
        // A ring drawn to a point leaves no hole to close.
        if (rings[i].radius <= 1e-5f) return;
        for (std::size_t s = 1; s + 1 < std::size_t(sides); ++s)
            triangle(loops[i][0], loops[i][s], loops[i][s + 1], rings[i].color, out);
    };
    // Each cap faces away from the neighbouring ring.
    if (capStart) cap(0, rings[0].centre - rings[1].centre);
    const std::size_t n = rings.size() - 1;
    if (capEnd) cap(n, rings[n].centre - rings[n - 1].centre);
}

void MeshBuilder::taperedTube(const Vec3& from, const Vec3& to, float radiusFrom, float radiusTo,
                              const Color& colorFrom, const Color& colorTo, int sides,
                              const Vec3& bend, int segments) {
    segments = std::max(segments, 1);
    std::vector<Ring> rings;
    for (int i = 0; i <= segments; ++i) {
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway. A single segment samples the ends
        // only, so `bend` shows no effect without at least two.
        const float t = float(i) / float(segments);
        // A parabola through both ends that reaches `bend` at the middle.
        const Vec3 c = glm::mix(from, to, t) + bend * (4.0f * t * (1.0f - t));
        rings.push_back({c, radiusFrom + (radiusTo - radiusFrom) * t, mix(colorFrom, colorTo, t)});
    }
    tube(rings, sides);
}

void MeshBuilder::lathe(const std::vector<Vec2>& profile, int sides, const Color& color) {
    lathe(profile, sides, std::vector<Color>(profile.size(), color));
}

// Turns the profile (x the radius, y the height) about the y axis, with one colour per profile
// point. Open ends are not capped: a closed shape must start and end at radius 0.
void MeshBuilder::lathe(const std::vector<Vec2>& profile, int sides,
                        const std::vector<Color>& colors) {
    if (profile.size() < 2 || colors.size() < profile.size()) return;
    sides = std::clamp(sides, 3, 64);
    auto point = [&](std::size_t i, int s) {
        // The remainder makes the last side reuse the exact first points, so the seam has no gap.
        const float a = kTau * float(s % sides) / float(sides);
        return Vec3(std::cos(a) * profile[i].x, profile[i].y, std::sin(a) * profile[i].x);
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        // Profiles run from the bottom up: the outside is to the right of the way up.
        const Vec2 d = profile[i + 1] - profile[i];
        // A wall going straight up, (0, 1), gives (1, 0), away from the axis. A profile run
        // downwards faces inwards instead.
        const Vec2 n2{d.y, -d.x};
        for (int s = 0; s < sides; ++s) {
            // The direction is taken at the middle of the side, where it fits both of its
            // triangles.
            const float am = kTau * (float(s) + 0.5f) / float(sides);
            const Vec3 out{n2.x * std::cos(am), n2.y, n2.x * std::sin(am)};
            const Vec3 a = point(i, s), b = point(i, s + 1), c = point(i + 1, s + 1),
                       e = point(i + 1, s);
            triangle(a, b, c, colors[i], colors[i], colors[i + 1], out);
            triangle(a, c, e, colors[i], colors[i + 1], colors[i + 1], out);
        }
    }
}

void MeshBuilder::extrude(const std::vector<Vec2>& outline, float depth, const Color& color) {
    if (outline.size() < 3) return;
    const float h = 0.5f * depth;
    // The mean of the corners lies inside a convex outline, so the direction from it to an edge's
    // middle is outwards whichever way the outline runs.
    Vec2 centre{0.0f};
    for (const Vec2& p : outline) centre += p;
    centre /= float(outline.size());
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % n];
        const Vec2 mid = 0.5f * (p + q) - centre;
        quad({p, -h}, {q, -h}, {q, h}, {p, h}, color, Vec3(mid, 0.0f));
    }
    // The outline is convex: each end is a fan from its first corner, two triangles fewer than
    // a fan from the centre and the same flat face.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Vec2 o = outline[0], p = outline[i], q = outline[i + 1];
        triangle({o, h}, {p, h}, {q, h}, color, engine::kForward);
        triangle({o, -h}, {p, -h}, {q, -h}, color, -engine::kForward);
    }
}

void MeshBuilder::cone(float radius, float height, int sides, const Color& color) {
    // The first step, from the axis out to the radius, forms the base, which faces down at y = 0.
    lathe({{0.0f, 0.0f}, {radius, 0.0f}, {0.0f, height}}, sides, color);
}

void MeshBuilder::ball(float radius, int sides, int rings, const Color& color) {
    // Two rings are the least that enclose a volume: a double cone.
    rings = std::max(rings, 2);
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        // Runs from the south pole to the north, the upward order lathe needs to face the surface
        // outwards.
        const float a = std::numbers::pi_v<float> * (float(i) / float(rings) - 0.5f);
        profile.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    lathe(profile, sides, color);
}

void MeshBuilder::recolorFaces(
    const std::function<Color(const Vec3&, const Vec3&, const Color&)>& paint) {
    // Positions are already in model space, so the current placement plays no part. `paint`
    // receives the face's centre, its unit normal and its first corner's colour; its answer covers
    // all three corners, which removes any gradient within the face.
    for (std::size_t i = 0; i + 2 < positions_.size(); i += 3) {
        const Vec3 a = positions_[i], b = positions_[i + 1], c = positions_[i + 2];
        const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        const Color color = paint((a + b + c) / 3.0f, n, colors_[i]);
        colors_[i] = colors_[i + 1] = colors_[i + 2] = color;
    }
}

// Adds the other builder's finished triangles under the current placement; the other's own stack
// is not consulted.
void MeshBuilder::append(const MeshBuilder& other) {
    for (std::size_t i = 0; i + 2 < other.positions_.size(); i += 3) {
        const Vec3 a = toModel(other.positions_[i]), b = toModel(other.positions_[i + 1]),
                   c = toModel(other.positions_[i + 2]);
        // A mirroring placement turns the faces inside out; keep them facing the same way.
        const bool mirrored = !stack_.empty() && glm::determinant(glm::mat3(stack_.back())) < 0.0f;
        positions_.insert(positions_.end(), {a, mirrored ? c : b, mirrored ? b : c});
        colors_.insert(colors_.end(), {other.colors_[i], other.colors_[mirrored ? i + 2 : i + 1],
                                       other.colors_[mirrored ? i + 1 : i + 2]});
    }
}

engine::Mesh MeshBuilder::build(std::string name) const {
    engine::Mesh m;
    m.name = std::move(name);
    m.indices.reserve(positions_.size());
    // Corners alike in place, normal and colour (the two triangles of a flat quad) become one
    // vertex: the software renderer shades each vertex of a draw once.
    using Corner = std::array<std::uint32_t, 10>;
    // Mixes all ten words of the key. The map still compares whole keys, so a collision costs time
    // but never joins different corners.
    struct CornerHash {
        std::size_t operator()(const Corner& c) const {
            std::size_t h = 1469598103934665603ull;
            for (std::uint32_t v : c) h = (h ^ v) * 1099511628211ull;
            return h;
        }
    };
    std::unordered_map<Corner, std::uint32_t, CornerHash> known;
    known.reserve(positions_.size());
    for (std::size_t i = 0; i + 2 < positions_.size(); i += 3) {
        // The two halves of a flat quad get normals a rounding apart: each face's normal is
        // snapped to a fine grid, so its corners compare equal and read the same normal.
        const Vec3 exact = glm::normalize(
            glm::cross(positions_[i + 1] - positions_[i], positions_[i + 2] - positions_[i]));
        // Components of 0.6 and 0.60001 both round to 4915 steps and count as equal.
        const glm::ivec3 grid(glm::round(exact * 8192.0f));
        const Vec3 n = glm::normalize(Vec3(grid));
        for (std::size_t k = i; k < i + 3; ++k) {
            const Vec3& p = positions_[k];
            const Color& c = colors_[k];
            const float values[7] = {p.x, p.y, p.z, c.r, c.g, c.b, c.a};
            Corner key;
            // Place and colour are compared bit for bit; only the normal is given tolerance.
            // Corners that differ by a rounding stay separate vertices.
            std::memcpy(key.data(), values, sizeof values);
            for (int axis = 0; axis < 3; ++axis)
                key[static_cast<std::size_t>(7 + axis)] = static_cast<std::uint32_t>(grid[axis]);
            // The offered index is the next free vertex and is kept only for a new corner. A flat
            // quad's six corners end as four vertices and six indices, a plain box as 24 and 36.
            auto [at, fresh] =
                known.try_emplace(key, static_cast<std::uint32_t>(m.positions.size()));
            if (fresh) {
                m.positions.push_back(p);
                m.normals.push_back(n);
                m.colors.push_back(c);
            }
            m.indices.push_back(at->second);
        }
    }
    // Shared corners leave fewer vertices than the growth made room for; the model cache keeps
    // every mesh for the run.
    m.positions.shrink_to_fit();
    m.normals.shrink_to_fit();
    m.colors.shrink_to_fit();
    // Needs the final positions; fitting a model to a size reads these bounds.
    m.recalculateBounds();
    return m;
}

// The shadow flag is set here, before the mesh is handed out as const.
std::shared_ptr<const engine::Mesh> MeshBuilder::share(std::string name, bool castsShadow) const {
    auto m = std::make_shared<engine::Mesh>(build(std::move(name)));
    m->castsShadow = castsShadow;
    return m;
}

}  // namespace content::models
