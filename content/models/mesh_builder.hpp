#pragma once
// Builds low-poly meshes from parametric parts: boxes with rounded edges, tapered and bent
// tubes, lathed profiles, extruded outlines, cones and balls. Facets are flat (triangles share
// vertices only within a face of one colour), with a colour per vertex; parts are merged into
// one mesh, so a whole prop or a rigid limb is one draw batch.
//
// Parts are placed through a stack of placements (part space to model space):
//
//   MeshBuilder b;
//   b.push(place({0, 1, 0}, {0, 45, 0}));
//   b.roundedBox({1, 0.5f, 2}, 0.1f, palette::kBrick);
//   b.pop();
//   auto mesh = b.share("crate");
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"
#include "engine/ui/color.hpp"

namespace content::models {

using engine::Color;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

// Translation, then rotation (Euler degrees, the engine's order), then scale.
Mat4 place(const Vec3& position, const Vec3& eulerDegrees = Vec3(0.0f),
           const Vec3& scale = Vec3(1.0f));

// One cross-section of a tube: a centre, the radii across (x) and up (y) of its frame, a colour.
struct Ring {
    Vec3 centre{0.0f};
    float radius = 0.5f;
    Color color{};
    // Radius up (the ring's y) over radius across; 1 is round.
    float squash = 1.0f;
};

class MeshBuilder {
  public:
    // Placement stack: parts added after push go through it (and every placement below it).
    void push(const Mat4& placement);
    void pop();

    // A triangle whose face turns towards `outward` (in part space): the winding is fixed here.
    void triangle(Vec3 a, Vec3 b, Vec3 c, const Color& color, const Vec3& outward);
    void triangle(Vec3 a, Vec3 b, Vec3 c, const Color& ca, const Color& cb, const Color& cc,
                  const Vec3& outward);
    // A quad a-b-c-d in order around its rim.
    void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color,
              const Vec3& outward);

    // A box centred on the origin, its edges rounded by `radius` in `bevel` steps (0 is sharp).
    void roundedBox(const Vec3& size, float radius, const Color& color, int bevel = 1);
    void box(const Vec3& size, const Color& color) { roundedBox(size, 0.0f, color, 0); }
    // A tube through the rings in order, `sides` facets around; the ends closed if asked.
    void tube(const std::vector<Ring>& rings, int sides, bool capStart = true, bool capEnd = true);
    // A straight or bent tapered tube from `from` to `to`: `bend` pushes its middle sideways
    // (a vector in part space), `segments` rings long.
    void taperedTube(const Vec3& from, const Vec3& to, float radiusFrom, float radiusTo,
                     const Color& colorFrom, const Color& colorTo, int sides = 6,
                     const Vec3& bend = Vec3(0.0f), int segments = 1);
    // A profile of (radius, height) points turned about the y axis.
    void lathe(const std::vector<Vec2>& profile, int sides, const Color& color);
    void lathe(const std::vector<Vec2>& profile, int sides, const std::vector<Color>& colors);
    // A convex outline in the x-y plane pushed `depth` along z, centred on z = 0.
    void extrude(const std::vector<Vec2>& outline, float depth, const Color& color);
    // Base of `radius` at y = 0, tip at y = height.
    void cone(float radius, float height, int sides, const Color& color);
    void ball(float radius, int sides, int rings, const Color& color);

    // Repaints every triangle added so far from its centre, its face normal and its colour (in
    // model space): bellies, stripes and spots on a finished part.
    void recolorFaces(const std::function<Color(const Vec3& centre, const Vec3& normal,
                                                const Color& old)>& paint);

    // Another builder's triangles, through the current placement.
    void append(const MeshBuilder& other);

    std::size_t triangleCount() const { return positions_.size() / 3; }
    bool empty() const { return positions_.empty(); }

    engine::Mesh build(std::string name) const;
    std::shared_ptr<const engine::Mesh> share(std::string name, bool castsShadow = true) const;

  private:
    Vec3 toModel(const Vec3& p) const;
    Vec3 toModelDirection(const Vec3& d) const;

    std::vector<Mat4> stack_;
    std::vector<Vec3> positions_;
    std::vector<Color> colors_;
};

// Slightly lighter or darker copies of a colour, so that neighbouring facets read apart.
Color shade(const Color& c, float factor);
Color mix(const Color& a, const Color& b, float t);

}  // namespace content::models
