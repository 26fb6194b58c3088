// The built-in shapes. Round shapes are rings of vertices around the y axis: a smooth surface
// shares its vertices, a crease (a cap's rim, the cone's base) gets a second ring of its own.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/mesh.hpp"

namespace engine {

namespace {

using Index = std::uint32_t;

// A ring: its height and radius, and the up and outward parts of its normal.
struct Ring {
    float y, radius, normalUp, normalOut;
};

Vec3 around(int i, int n) {
    const float a =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    return Vec3(std::sin(a), 0.0f, std::cos(a));
}

Index addVertex(Mesh& m, const Vec3& p, const Vec3& n) {
    m.positions.push_back(p);
    m.normals.push_back(glm::normalize(n));
    return static_cast<Index>(m.positions.size() - 1);
}

void addTriangle(Mesh& m, Index a, Index b, Index c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

Index addRing(Mesh& m, const Ring& r, int n) {
    const Index first = static_cast<Index>(m.positions.size());
    for (int i = 0; i < n; ++i) {
        const Vec3 d = around(i, n);
        addVertex(m, d * r.radius + Vec3(0.0f, r.y, 0.0f), d * r.normalOut + kUp * r.normalUp);
    }
    return first;
}

Index at(Index ring, int i, int n) {
    return ring + static_cast<Index>(i % n);
}

// Quads between a ring and the one below it.
void stitch(Mesh& m, Index upper, Index lower, int n) {
    for (int i = 0; i < n; ++i) {
        addTriangle(m, at(lower, i, n), at(lower, i + 1, n), at(upper, i, n));
        addTriangle(m, at(upper, i, n), at(lower, i + 1, n), at(upper, i + 1, n));
    }
}

// Triangles from a single point to a ring; `above` when the point is over the ring.
void fan(Mesh& m, Index point, Index ring, int n, bool above) {
    for (int i = 0; i < n; ++i) {
        if (above)
            addTriangle(m, point, at(ring, i, n), at(ring, i + 1, n));
        else
            addTriangle(m, point, at(ring, i + 1, n), at(ring, i, n));
    }
}

// A flat disc at height y facing up or down.
void addCap(Mesh& m, float y, float radius, int n, bool up) {
    const float s = up ? 1.0f : -1.0f;
    const Index centre = addVertex(m, Vec3(0.0f, y, 0.0f), kUp * s);
    const Index ring = addRing(m, Ring{y, radius, s, 0.0f}, n);
    fan(m, centre, ring, n, up);
}

// A smooth closed surface through the given rings, top to bottom, closed by a point at each end.
void addLathe(Mesh& m, float top, float bottom, const std::vector<Ring>& rings, int n) {
    const Index north = addVertex(m, Vec3(0.0f, top, 0.0f), kUp);
    Index previous = 0;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        const Index ring = addRing(m, rings[k], n);
        if (k == 0)
            fan(m, north, ring, n, true);
        else
            stitch(m, previous, ring, n);
        previous = ring;
    }
    const Index south = addVertex(m, Vec3(0.0f, bottom, 0.0f), -kUp);
    fan(m, south, previous, n, false);
}

// A ring on a sphere of radius r centred at height cy, `polar` radians from the top.
Ring sphereRing(float cy, float r, float polar) {
    const float up = std::cos(polar), out = std::sin(polar);
    return Ring{cy + r * up, r * out, up, out};
}

void makeBox(Mesh& m) {
    // Each face: its normal and two edge directions whose cross product is that normal.
    const Vec3 faces[6][3] = {
        {kRight, kUp, kForward},  {-kRight, kForward, kUp}, {kUp, kForward, kRight},
        {-kUp, kRight, kForward}, {kForward, kRight, kUp},  {-kForward, kUp, kRight},
    };
    for (const auto& f : faces) {
        const Vec3 n = f[0], u = f[1] * 0.5f, v = f[2] * 0.5f, c = n * 0.5f;
        const Index a = addVertex(m, c - u - v, n);
        addVertex(m, c + u - v, n);
        addVertex(m, c + u + v, n);
        addVertex(m, c - u + v, n);
        addTriangle(m, a, a + 1, a + 2);
        addTriangle(m, a, a + 2, a + 3);
    }
}

void makePlane(Mesh& m) {
    const Vec3 u = kForward * 0.5f, v = kRight * 0.5f;
    const Index a = addVertex(m, -u - v, kUp);
    addVertex(m, u - v, kUp);
    addVertex(m, u + v, kUp);
    addVertex(m, -u + v, kUp);
    addTriangle(m, a, a + 1, a + 2);
    addTriangle(m, a, a + 2, a + 3);
}

void makeSphere(Mesh& m, int n) {
    const int bands = std::max(2, n / 2);
    std::vector<Ring> rings;
    for (int k = 1; k < bands; ++k)
        rings.push_back(sphereRing(
            0.0f, 0.5f,
            std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(bands)));
    addLathe(m, 0.5f, -0.5f, rings, n);
}

void makeCapsule(Mesh& m, int n) {
    const int bands = std::max(1, n / 4);  // per quarter circle
    const float half = std::numbers::pi_v<float> / 2.0f;
    std::vector<Ring> rings;
    for (int k = 1; k <= bands; ++k)
        rings.push_back(
            sphereRing(0.5f, 0.5f, half * static_cast<float>(k) / static_cast<float>(bands)));
    for (int k = 0; k < bands; ++k)
        rings.push_back(sphereRing(
            -0.5f, 0.5f, half + half * static_cast<float>(k) / static_cast<float>(bands)));
    addLathe(m, 1.0f, -1.0f, rings, n);
}

void makeCylinder(Mesh& m, int n) {
    const Index top = addRing(m, Ring{0.5f, 0.5f, 0.0f, 1.0f}, n);
    const Index bottom = addRing(m, Ring{-0.5f, 0.5f, 0.0f, 1.0f}, n);
    stitch(m, top, bottom, n);
    addCap(m, 0.5f, 0.5f, n, true);
    addCap(m, -0.5f, 0.5f, n, false);
}

void makeCone(Mesh& m, int n) {
    // The side leans in by 0.5 over a height of 1, so its normal is (1, 0.5) in (out, up).
    const float len = std::sqrt(1.25f);
    const float out = 1.0f / len, up = 0.5f / len;
    const Index base = addRing(m, Ring{-0.5f, 0.5f, up, out}, n);
    // One tip vertex per side triangle, its normal half-way round, so the tip shades smoothly.
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) /
                        static_cast<float>(n);
        const Vec3 d(std::sin(a), 0.0f, std::cos(a));
        const Index tip = addVertex(m, Vec3(0.0f, 0.5f, 0.0f), d * out + kUp * up);
        addTriangle(m, at(base, i, n), at(base, i + 1, n), tip);
    }
    addCap(m, -0.5f, 0.5f, n, false);
}

}  // namespace

Mesh makePrimitive(PrimitiveShape shape, int segments) {
    const int n = std::clamp(segments, kMinSegments, kMaxSegments);
    Mesh m;
    m.name = shapeName(shape);
    switch (shape) {
        case PrimitiveShape::Box:
            makeBox(m);
            break;
        case PrimitiveShape::Sphere:
            makeSphere(m, n);
            break;
        case PrimitiveShape::Cylinder:
            makeCylinder(m, n);
            break;
        case PrimitiveShape::Capsule:
            makeCapsule(m, n);
            break;
        case PrimitiveShape::Cone:
            makeCone(m, n);
            break;
        case PrimitiveShape::Plane:
            makePlane(m);
            break;
    }
    m.recalculateBounds();
    return m;
}

}  // namespace engine
