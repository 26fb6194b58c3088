/*
 * Generates the meshes of houses and towers from small style records. houseStyle and towerStyle
 * turn an index into a repeatable style, and house and tower turn a style into a text key and a
 * builder function for cachedModel. Models are centred on the origin with their foot at y 0, and a
 * house has its door on the +z side. Parts on a wall are added before the wall itself, and every
 * push of a placement needs its matching pop.
 */
#include <cmath>
#include <string>

#include "content/models/city_models.hpp"
#include "content/models/model_cache.hpp"
#include "content/models/palette.hpp"

namespace content::models {

namespace {

// Sizes are keyed in hundredths: 7.0 and 7.004 both give 700 and so share one mesh.
std::string sizeKey(float v) {
    return std::to_string(std::lround(v * 100));
}

// A framed window on a wall: `at` is its centre on the wall, `out` the wall's outside.
void window(MeshBuilder& b, const Vec3& at, const Vec3& out, float w, float h, const Color& glass) {
    // A wall facing along z runs along x, so the width goes on x; otherwise it goes on z. This
    // expects `out` to be a unit vector along one axis.
    const bool alongX = std::abs(out.z) > 0.5f;
    const Vec3 size = alongX ? Vec3(w, h, 0.08f) : Vec3(0.08f, h, w);
    // Front to back, here and for the walls behind: what is drawn first hides what follows
    // from the depth test, so the pixels under the glass are shaded once.
    b.push(place(at + out * 0.05f));
    b.box(size, glass);
    b.pop();
    b.push(place(at + out * 0.02f));
    // The frame's face lies 0.06 out from the wall and the glass's 0.09, so the glass stays in
    // front and the frame shows as a rim 0.1 wide.
    b.box(size + (alongX ? Vec3(0.2f, 0.2f, 0) : Vec3(0, 0.2f, 0.2f)), palette::kWhite);
    b.pop();
    // The sill.
    b.push(place(at + out * 0.08f + Vec3(0, -0.5f * h - 0.08f, 0)));
    b.box(alongX ? Vec3(w + 0.3f, 0.08f, 0.2f) : Vec3(0.2f, 0.08f, w + 0.3f), palette::kWhite);
    b.pop();
}

// Windows along one wall, floor by floor; the front wall leaves room for the door.
void windowRow(MeshBuilder& b, float length, float offset, const Vec3& out, int floors,
               float floorHeight, bool door, const Color& glass) {
    // One window per full 2.6 of wall, but at least one: a wall of 8 gets three.
    const int count = std::max(1, static_cast<int>(length / 2.6f));
    for (int f = 0; f < floors; ++f)
        for (int i = 0; i < count; ++i) {
            // The window's centre as a fraction of the wall, measured from its middle. Three
            // windows give -1/3, 0 and 1/3, which on a wall of 8 is -2.67, 0 and 2.67.
            const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
            // Only ground floor windows within 1.0 of the middle give way to the door. A front of
            // 8 loses its middle one; a front of 7 has two, at -1.75 and 1.75, and keeps both.
            if (door && f == 0 && std::abs(u * length) < 1.0f) continue;
            const float y = floorHeight * (static_cast<float>(f) + 0.55f);
            const Vec3 along =
                std::abs(out.z) > 0.5f ? Vec3(u * length, y, 0) : Vec3(0, y, u * length);
            window(b, along + out * offset, out, 1.0f, 1.2f, glass);
        }
}

}  // namespace

// The same index gives the same house, and a negative one the house of its absolute value. Index
// 4, for example, has two floors, is 8 wide and 6.5 deep, with sky walls and a flat roof.
HouseStyle houseStyle(int index) {
    static const Color walls[] = {palette::kCream, palette::kPeach, palette::kBrick,
                                  palette::kSand,  palette::kSky,   palette::kMint};
    static const Color roofs[] = {palette::kRoofRed, palette::kRoofBrown, palette::kRoofSlate};
    const int i = std::abs(index);
    HouseStyle s;
    s.floors = 1 + (i / 3) % 2;
    s.width = 7.0f + static_cast<float>(i % 3);
    s.depth = 6.5f + static_cast<float>((i / 2) % 2);
    s.wall = walls[i % 6];
    s.roof = roofs[(i / 2) % 3];
    // The flat test comes first: index 4 would otherwise get a hip roof, as 4 % 3 is 1.
    s.roofKind = i % 5 == 4 ? RoofKind::Flat : i % 3 == 1 ? RoofKind::Hip : RoofKind::Gable;
    s.chimney = i % 2 == 0;
    return s;
}

MeshPtr house(const HouseStyle& s) {
    // Whatever the builder reads from the style has to be in the key, or two different houses
    // would share one mesh. A new style field that changes the shape belongs here too.
    const std::string k = "house:" + std::to_string(s.floors) + ":" + sizeKey(s.width) + ":" +
                          sizeKey(s.depth) + ":" + colorKey(s.wall) + ":" + colorKey(s.roof) + ":" +
                          std::to_string(static_cast<int>(s.roofKind)) + (s.chimney ? "c" : "");
    return cachedModel(k, [&](MeshBuilder& b) {
        constexpr float kFloor = 2.8f;
        // A floor count below 1 still gives walls one storey high.
        const float h = kFloor * static_cast<float>(std::max(1, s.floors));
        const float w = s.width, d = s.depth;
        b.push(place({0, 0.15f, 0}));
        b.box({w + 0.3f, 0.3f, d + 0.3f}, shade(s.wall, 0.7f));
        b.pop();
        windowRow(b, w, 0.5f * d, {0, 0, 1}, s.floors, kFloor, true, palette::kWindow);
        windowRow(b, w, 0.5f * d, {0, 0, -1}, s.floors, kFloor, false, palette::kWindow);
        windowRow(b, d, 0.5f * w, {1, 0, 0}, s.floors, kFloor, false, palette::kWindow);
        windowRow(b, d, 0.5f * w, {-1, 0, 0}, s.floors, kFloor, false, palette::kWindow);
        // The door with its frame and step.
        b.push(place({0, 1.1f, 0.5f * d + 0.04f}));
        // Placed relative to the frame's centre. The door's face ends 0.03 in front of the
        // frame's, so the frame shows only around it.
        b.push(place({0, -0.05f, 0.03f}));
        b.box({1.1f, 2.1f, 0.06f}, palette::kDoor);
        b.pop();
        b.box({1.4f, 2.3f, 0.06f}, palette::kWhite);
        b.pop();
        // The walls after what is on them (see window above).
        b.push(place({0, 0.5f * h, 0}));
        b.box({w, h, d}, s.wall);
        b.pop();
        b.push(place({0, 0.1f, 0.5f * d + 0.4f}));
        b.box({1.8f, 0.2f, 0.7f}, palette::kConcrete);
        b.pop();
        // How far gable and hip roofs reach past the walls on each side.
        const float over = 0.4f;
        switch (s.roofKind) {
            case RoofKind::Gable: {
                const float rh = 0.35f * w;
                b.push(place({0, h, 0}));
                b.extrude({{-0.5f * w - over, 0}, {0.5f * w + over, 0}, {0, rh}}, d + 2 * over,
                          s.roof);
                b.pop();
                // The gable ends in the wall's colour, under the roof's edge.
                b.push(place({0, h, 0}));
                b.extrude({{-0.5f * w, 0}, {0.5f * w, 0}, {0, rh - 0.3f}}, d, s.wall);
                b.pop();
                break;
            }
            case RoofKind::Hip: {
                // A four-sided cone turned square, then stretched to the walls.
                b.push(place({0, h, 0}, Vec3(0.0f),
                             {(w + 2 * over) * 0.7072f, 1, (d + 2 * over) * 0.7072f}));
                // The inner turn applies before the outer stretch, so the stretch follows the
                // walls. A four-sided cone of radius 1 has sides of 1.414 once turned; times
                // 0.7072 that is 1, so the scale yields the full width plus overhang: 8.8 for a
                // house 8 wide.
                b.push(place(Vec3(0.0f), {0, 45, 0}));
                b.cone(1.0f, 0.3f * std::min(w, d) + 0.6f, 4, s.roof);
                b.pop();
                b.pop();
                break;
            }
            case RoofKind::Flat: {
                b.push(place({0, h + 0.2f, 0}));
                b.box({w + 0.2f, 0.4f, d + 0.2f}, shade(s.wall, 0.8f));
                b.pop();
                b.push(place({0, h + 0.25f, 0}));
                // The deck's top is 0.075 above the rim's and its edges lie inside it, so the rim
                // shows as a border.
                b.box({w - 0.4f, 0.45f, d - 0.4f}, palette::kConcrete);
                b.pop();
                break;
            }
        }
        // A flat roof gets no chimney even when the style asks for one.
        if (s.chimney && s.roofKind != RoofKind::Flat) {
            // Height and position grow with the width. At width 8 the chimney runs from 0.06 below
            // the wall top, leaving no gap, to 2.94 above it, just over the gable ridge at 2.8.
            b.push(place({0.25f * w, h + 0.3f * w * 0.6f, -0.15f * d}));
            b.box({0.6f, 0.3f * w + 0.6f, 0.6f}, palette::kBrick);
            b.pop();
        }
    });
}

TowerStyle towerStyle(int index) {
    static const Color walls[] = {palette::kConcrete, palette::kSand, palette::kSteelBlue,
                                  palette::kCream, palette::kBrick};
    static const Color glass[] = {palette::kWindow, palette::kGlass, {0.3f, 0.42f, 0.5f, 1}};
    const int i = std::abs(index);
    TowerStyle s;
    // Gives 6 to 19 floors. As 5 and 14 share no factor, a height returns only after fourteen
    // indices, and neighbours differ clearly: index 3 has 7 floors, index 4 has 12.
    s.floors = 6 + (i * 5) % 14;
    s.width = 10.0f + static_cast<float>((i % 3) * 2);
    s.depth = 10.0f + static_cast<float>(((i / 3) % 3) * 2);
    s.wall = walls[i % 5];
    s.glass = glass[(i / 2) % 3];
    s.roofTop = i % 2 == 0;
    return s;
}

MeshPtr tower(const TowerStyle& s) {
    // As for houses, each style field the builder reads is part of the key.
    const std::string k = "tower:" + std::to_string(s.floors) + ":" + sizeKey(s.width) + ":" +
                          sizeKey(s.depth) + ":" + colorKey(s.wall) + ":" + colorKey(s.glass) +
                          (s.roofTop ? "r" : "");
    return cachedModel(k, [&](MeshBuilder& b) {
        constexpr float kFloor = 3.2f;
        const int floors = std::max(1, s.floors);
        const float h = kFloor * static_cast<float>(floors);
        const float w = s.width, d = s.depth;
        // The ground floor: a dark glass shop front under a canopy.
        b.push(place({0, 1.6f, 0}));
        // Stands 0.05 proud of the walls on each side, so the wall box added later does not cover
        // it.
        b.box({w + 0.1f, 3.0f, d + 0.1f}, shade(s.glass, 0.7f));
        b.pop();
        b.push(place({0, 3.3f, 0}));
        b.box({w + 1.2f, 0.2f, d + 1.2f}, shade(s.wall, 0.75f));
        b.pop();
        // A band of windows on every floor above, with the corners left solid.
        for (int f = 1; f < floors; ++f) {
            const float y = kFloor * (static_cast<float>(f) + 0.5f);
            b.push(place({0, y, 0}));
            // Two crossed boxes make the band: this one shows on the front and back, the next on
            // the sides. Each stops 0.8 short of the corners, where the wall stays visible.
            b.box({w - 1.6f, 1.7f, d + 0.08f}, s.glass);
            b.box({w + 0.08f, 1.7f, d - 1.6f}, s.glass);
            b.pop();
            b.push(place({0, kFloor * static_cast<float>(f) + 0.05f, 0}));
            // A ledge at the floor line, reaching 0.08 out where the glass reaches 0.04.
            b.box({w + 0.16f, 0.18f, d + 0.16f}, shade(s.wall, 0.85f));
            b.pop();
        }
        b.push(place({0, h + 0.4f, 0}));
        // The parapet ends at h + 0.8, the height from which the roof structures below start.
        b.box({w + 0.2f, 0.8f, d + 0.2f}, shade(s.wall, 0.8f));
        b.pop();
        // The walls after the bands and ledges on them: drawn first, the bands covered every
        // wall pixel a second time.
        b.push(place({0, 0.5f * h, 0}));
        b.box({w, h, d}, s.wall);
        b.pop();
        if (s.roofTop) {
            b.push(place({0.2f * w, h + 0.8f, -0.2f * d}));
            // Profile points are radius and height; the last radius of 0 closes the top.
            b.lathe({{1.2f, 0}, {1.2f, 2.2f}, {0.9f, 2.8f}, {0.0f, 3.0f}}, 8, palette::kDarkWood);
            b.pop();
            b.push(place({-0.25f * w, h + 0.8f, 0.2f * d}));
            b.box({2.4f, 1.4f, 1.8f}, palette::kMetal);
            b.pop();
            b.taperedTube({-0.1f * w, h + 0.8f, -0.1f * d}, {-0.1f * w, h + 6.0f, -0.1f * d}, 0.12f,
                          0.04f, palette::kDarkMetal, palette::kDarkMetal, 4);
            // The ball sits on the mast's tip, so both heights have to change together.
            b.push(place({-0.1f * w, h + 6.0f, -0.1f * d}));
            b.ball(0.18f, 5, 3, palette::kRobotRed);
            b.pop();
        }
    });
}

}  // namespace content::models
