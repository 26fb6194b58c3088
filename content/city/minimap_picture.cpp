/*
 * Rasterises a city plan, seen from above, into an RGBA image and hands it to the minimap along
 * with the world corners it covers. The shapes on the canvas go through one fill, which tests
 * pixel centres in world space and overwrites what is there without blending. Drawing order
 * therefore decides what stays visible: the ground beyond, the slabs sorted by layer, the
 * buildings, and the edge line last. paintMinimapPicture repaints on each call, while
 * giveMinimapPicture goes through a cache and paints only on a miss.
 */
#include "content/city/minimap_picture.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "content/city/prop_looks.hpp"

namespace content::city {

namespace {

using engine::Color;
using engine::Vec2;

// Beyond the edge the picture goes on a little; the painter stretches its border outwards.
constexpr float kBeyond = 12.0f;
// Metres, measured inwards from the edge, so the band is five pixels wide at the current
// resolution.
constexpr float kEdgeLine = 2.5f;

// A top-down image of the world square min..max, in which a Vec2's y holds world z. The size,
// corners and rgba (width * height * 4 bytes) must be set before drawing.
struct Canvas {
    int width = 0, height = 0;
    Vec2 min{0.0f}, max{0.0f};
    std::vector<std::uint8_t> rgba;

    void put(int x, int y, const Color& c) {
        // The index is not checked here; fill keeps x and y within the canvas.
        std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)) *
                                4];
        // Clamping comes before rounding so that the value fits a byte: 0.5 becomes 128, and 1.2
        // becomes 255 instead of wrapping.
        p[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255.0f));
        p[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255.0f));
        p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255.0f));
        p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255.0f));
    }
    // The world point at a pixel's centre; row 0 is the north edge (+z).
    Vec2 world(int x, int y) const {
        return {min.x + (static_cast<float>(x) + 0.5f) * kMinimapResolution,
                max.y - (static_cast<float>(y) + 0.5f) * kMinimapResolution};
    }
    // Every pixel whose centre passes `inside`, within the world box lo..hi.
    template <class Inside>
    void fill(Vec2 lo, Vec2 hi, const Color& c, Inside inside) {
        // The cast drops the fraction, so one spare pixel on each side keeps border pixels from
        // being missed; `inside` makes the exact decision. With min.x = -112 and lo.x = -10 the
        // scan starts at 204 - 1 = 203.
        const int x0 = std::max(0, static_cast<int>((lo.x - min.x) / kMinimapResolution) - 1);
        const int x1 =
            std::min(width - 1, static_cast<int>((hi.x - min.x) / kMinimapResolution) + 1);
        // Rows count down from the north, so the first row comes from hi.y and the last from lo.y.
        const int y0 = std::max(0, static_cast<int>((max.y - hi.y) / kMinimapResolution) - 1);
        const int y1 =
            std::min(height - 1, static_cast<int>((max.y - lo.y) / kMinimapResolution) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (inside(world(x, y))) put(x, y, c);
    }
    void box(Vec2 centre, Vec2 half, const Color& c) {
        fill(centre - half, centre + half, c, [&](Vec2 p) {
            return std::abs(p.x - centre.x) <= half.x && std::abs(p.y - centre.y) <= half.y;
        });
    }
    // A rectangle turned by `yaw` degrees about the vertical.
    void turnedBox(Vec2 centre, Vec2 half, float yaw, const Color& c) {
        const float a = yaw * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
        // Half the diagonal, so the scanned square holds the rectangle at any yaw.
        const float reach = glm::length(half);
        fill(centre - Vec2(reach), centre + Vec2(reach), c, [&](Vec2 p) {
            const Vec2 d = p - centre;
            // Turns the offset back into the rectangle's own axes. At 90 degrees lx = -d.y and lz
            // = d.x, so with half (5, 2) a point 4 m north is inside and one 4 m east is outside.
            const float lx = d.x * cs - d.y * sn, lz = d.x * sn + d.y * cs;
            return std::abs(lx) <= half.x && std::abs(lz) <= half.y;
        });
    }
};

// Moves from a (t = 0) to b (t = 1); the result is opaque whatever the inputs' alpha.
Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// Streets darker and pavements lighter than in the world, so the grid reads at a glance.
Color mapColor(Slab::Use use, bool bright) {
    const Color c = slabColor(use, bright);
    switch (use) {
        case Slab::Use::Street:
            return mix(c, {0.1f, 0.11f, 0.14f, 1}, 0.45f);
        case Slab::Use::Sidewalk:
            return mix(c, {1, 1, 1, 1}, 0.25f);
        default:
            return c;
    }
}

// Higher layers are painted later and cover lower ones, so a street shows over a pavement where
// the two overlap.
int layer(Slab::Use use) {
    switch (use) {
        case Slab::Use::Terrain:
            return 0;
        case Slab::Use::Garden:
        case Slab::Use::Square:
            return 1;
        case Slab::Use::Sidewalk:
            return 2;
        case Slab::Use::Street:
            return 3;
    }
    return 0;
}

}  // namespace

MinimapPicture paintMinimapPicture(const CityPlan& plan) {
    // Terrain slabs may reach past halfExtent; the larger of the two becomes the edge.
    float edge = plan.halfExtent;
    for (const Slab& s : plan.slabs)
        if (s.use == Slab::Use::Terrain)
            edge = std::max({edge, std::abs(s.centre.x) + s.size.x * 0.5f,
                             std::abs(s.centre.z) + s.size.z * 0.5f});
    const float reach = edge + kBeyond;
    Canvas c;
    c.min = Vec2(-reach);
    c.max = Vec2(reach);
    // Rounded up to whole pixels: an edge of 100 gives a reach of 112 and 224 / 0.5 = 448 pixels a
    // side.
    c.width = c.height = static_cast<int>(std::ceil(2.0f * reach / kMinimapResolution));
    c.rgba.assign(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4, 0);

    const Color beyond =
        plan.brightTown ? Color{0.16f, 0.28f, 0.16f, 1} : Color{0.1f, 0.11f, 0.12f, 1};
    // The extra metre takes in the centres of a last row or column added by the rounding up, so no
    // pixel keeps its initial zero alpha.
    c.box(Vec2(0.0f), Vec2(reach + 1.0f), beyond);
    std::vector<const Slab*> slabs;
    for (const Slab& s : plan.slabs) slabs.push_back(&s);
    // Stable, so slabs of the same layer keep the plan's order and repaint each other predictably.
    std::stable_sort(slabs.begin(), slabs.end(),
                     [](const Slab* a, const Slab* b) { return layer(a->use) < layer(b->use); });
    for (const Slab* s : slabs)
        c.box({s->centre.x, s->centre.z}, {s->size.x * 0.5f, s->size.z * 0.5f},
              mapColor(s->use, plan.brightTown));

    const Color roof =
        plan.brightTown ? Color{0.86f, 0.5f, 0.36f, 1} : Color{0.56f, 0.62f, 0.74f, 1};
    const Color wall = mix(roof, {0.05f, 0.05f, 0.08f, 1}, 0.55f);
    for (const PlacedProp& p : plan.props) {
        if (p.kind != PropKind::Building) continue;
        const Vec2 at{p.position.x, p.position.z};
        const Vec2 half{p.size.x * 0.5f, p.size.z * 0.5f};
        c.turnedBox(at, half, p.yaw, wall);
        // The roof is inset by 0.9 m over the wall colour, which leaves an outline: a half width
        // of 5 gives a roof of 4.1. The lower limit keeps a roof on narrow buildings.
        c.turnedBox(at, glm::max(half - Vec2(0.9f), Vec2(0.2f)), p.yaw, roof);
    }

    // The edge: a bright band along the terrain's end, darker ground past it.
    const Color line{1.0f, 0.78f, 0.2f, 1};
    c.fill(c.min, c.max, line, [&](Vec2 p) {
        // The larger of the two distances makes the band follow a square, not a circle.
        const float out = std::max(std::abs(p.x), std::abs(p.y)) - edge;
        return out >= -kEdgeLine && out <= 0.0f;
    });

    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = plan.name + "-minimap";
    sprite->width = c.width;
    sprite->height = c.height;
    sprite->rgba = std::move(c.rgba);
    return {std::move(sprite), c.min, c.max, edge};
}

void giveMinimapPicture(engine::Minimap& map, const CityPlan& plan) {
    // One picture per city: a plan is made from its name and seed alone.
    static std::map<std::pair<std::string, std::uint32_t>, MinimapPicture> painted;
    // Plans with equal name and seed share the first picture painted, even if their contents
    // differ.
    const auto key = std::pair{plan.name, plan.seed};
    auto it = painted.find(key);
    if (it == painted.end()) it = painted.emplace(key, paintMinimapPicture(plan)).first;
    map.groundPicture = it->second.sprite;
    map.groundMin = it->second.min;
    map.groundMax = it->second.max;
}

}  // namespace content::city
