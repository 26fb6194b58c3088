/*
 * Builds car and bus meshes from simple solids placed in the vehicle's own space, where y = 0 is
 * the road, z runs towards the front and x is 0 on the centre line. car and bus hand cachedModel a
 * text key and a builder lambda, while carVariant turns a plain number into a kind and a paint
 * before calling car. Parts go through one MeshBuilder whose placements form a stack, so a push
 * left without its pop would shift whatever is built after it.
 */
#include <cmath>
#include <string>

#include "content/models/city_models.hpp"
#include "content/models/model_cache.hpp"
#include "content/models/palette.hpp"

namespace content::models {

namespace {

// The lathe turns its profile about y, so the 90 degree turn about z lays the axle along x. The
// profile starts and ends at radius 0, which closes both faces of the wheel.
void wheel(MeshBuilder& b, const Vec3& at, float radius, float width) {
    b.push(place(at, {0, 0, 90}));
    const float h = 0.5f * width;
    b.lathe({{0, -h},
             {radius * 0.9f, -h},
             {radius, -h * 0.6f},
             {radius, h * 0.6f},
             {radius * 0.9f, h},
             {0, h}},
            10, palette::kRubber);
    // The hub needs the unturned frame back, since its offset is along the vehicle's x. The sign
    // of at.x picks the outer face, with 0 counting as positive: a car wheel at x = 0.78, 0.26
    // wide, ends at 0.91 and its hub is placed at 0.915.
    b.pop();
    // The hub on the outside.
    const float side = at.x < 0 ? -1.0f : 1.0f;
    b.push(place(at + Vec3(side * (h + 0.005f), 0, 0), {0, 0, side * -90.0f}));
    b.cone(radius * 0.55f, 0.06f, 6, palette::kMetal);
    b.pop();
}

void lights(MeshBuilder& b, float halfWidth, float y, float front, float back) {
    for (float side : {-1.0f, 1.0f}) {
        b.push(place({side * (halfWidth - 0.25f), y, front}));
        b.box({0.35f, 0.16f, 0.06f}, palette::kLamp);
        b.pop();
        b.push(place({side * (halfWidth - 0.2f), y, back}));
        b.box({0.3f, 0.14f, 0.06f}, palette::kRobotRed);
        b.pop();
    }
}

}  // namespace

MeshPtr car(CarKind kind, const Color& paint) {
    // Kind and paint are the two inputs the builder reads. A new parameter that changes the shape
    // has to go into the key too, or two different cars would share one.
    const std::string k = "car:" + std::to_string(static_cast<int>(kind)) + ":" + colorKey(paint);
    return cachedModel(k, [&](MeshBuilder& b) {
        const bool van = kind == CarKind::Van;
        const float length = kind == CarKind::Hatchback ? 3.6f : van ? 4.6f : 4.3f;
        const float width = van ? 1.95f : 1.8f;
        const float half = 0.5f * length;
        const float wheelR = 0.34f;
        // The lower body, with dark bumpers at both ends.
        b.push(place({0, 0.62f, 0}));
        b.roundedBox({width, 0.62f, length}, 0.12f, paint, 1);
        b.pop();
        for (float end : {-1.0f, 1.0f}) {
            b.push(place({0, 0.42f, end * (half + 0.02f)}));
            b.roundedBox({width + 0.04f, 0.22f, 0.18f}, 0.06f, palette::kDarkMetal, 1);
            b.pop();
        }
        // The cabin: glass between pillars, a roof in the paint.
        const float cabinLength = van                       ? length - 1.0f
                                  : kind == CarKind::Pickup ? 1.6f
                                                            : 0.5f * length;
        const float cabinZ = van ? -0.3f : kind == CarKind::Pickup ? 0.2f : -0.15f;
        const float cabinH = van ? 1.05f : 0.55f;
        // The body ends at 0.62 + 0.31 = 0.93, where the glass starts. With cabinH = 0.55 the
        // glass ends at 1.48 and the roof covers 1.45 to 1.55, so the two overlap and leave no
        // gap.
        b.push(place({0, 0.93f + 0.5f * cabinH, cabinZ}));
        b.roundedBox({width - 0.14f, cabinH, cabinLength}, 0.1f, palette::kGlass, 1);
        b.pop();
        b.push(place({0, 0.95f + cabinH, cabinZ}));
        b.roundedBox({width - 0.1f, 0.1f, cabinLength + 0.06f}, 0.04f, paint, 1);
        b.pop();
        for (float side : {-1.0f, 1.0f})
            for (float end : {-1.0f, 1.0f}) {
                // On a car 1.8 wide the pillars reach x = 0.86 and the glass only 0.83, so the
                // paint shows at the four corners.
                b.push(place({side * (0.5f * width - 0.09f), 0.93f + 0.5f * cabinH,
                              cabinZ + end * 0.5f * cabinLength}));
                b.box({0.1f, cabinH, 0.12f}, paint);
                b.pop();
            }
        if (kind == CarKind::Pickup) {
            // With half = 2.15 the slab runs from z = -2.25 to about -0.32, reaching into the cab,
            // whose back is at -0.6. Its underside lies on the body top at 0.93.
            b.push(place({0, 1.0f, -0.55f * half - 0.1f}));
            b.box({width - 0.1f, 0.14f, 0.9f * half}, shade(paint, 0.6f));
            b.pop();
        }
        if (kind == CarKind::Taxi) {
            // This fixed height fits the low cabin, whose roof ends at 1.55; the sign starts at
            // 1.54, slightly sunk in.
            b.push(place({0, 1.62f, cabinZ}));
            b.roundedBox({0.6f, 0.16f, 0.3f}, 0.04f, palette::kWhite, 1);
            b.pop();
        }
        if (kind == CarKind::Police) {
            for (float side : {-1.0f, 1.0f}) {
                b.push(place({side * 0.22f, 1.6f, cabinZ}));
                b.box({0.4f, 0.12f, 0.22f},
                      side < 0 ? Color{0.2f, 0.35f, 0.95f, 1} : palette::kRobotRed);
                b.pop();
            }
            b.push(place({0, 0.7f, 0}));
            b.box({width + 0.02f, 0.18f, length - 1.0f}, {0.16f, 0.24f, 0.6f, 1});
            b.pop();
        }
        lights(b, 0.5f * width, 0.68f, half + 0.01f, -half - 0.01f);
        for (float side : {-1.0f, 1.0f})
            for (float end : {-1.0f, 1.0f})
                wheel(b, {side * (0.5f * width - 0.12f), wheelR, end * (half - 0.75f)}, wheelR,
                      0.26f);
    });
}

MeshPtr carVariant(int index) {
    static const Color paints[] = {
        palette::kCarRed,    palette::kCarBlue,      palette::kCarGreen,    palette::kCarWhite,
        palette::kCarYellow, {0.55f, 0.3f, 0.5f, 1}, {0.3f, 0.3f, 0.33f, 1}};
    static const CarKind kinds[] = {CarKind::Hatchback, CarKind::Sedan,  CarKind::Van,
                                    CarKind::Sedan,     CarKind::Pickup, CarKind::Hatchback,
                                    CarKind::Taxi,      CarKind::Police};
    // A negative index gives the same car as its positive twin. Steps of 3 visit all seven paints
    // before repeating, as 3 and 7 share no factor: index 1 is a sedan in paints[3], index 2 a van
    // in paints[6].
    const int i = std::abs(index);
    const CarKind kind = kinds[i % 8];
    const Color paint = kind == CarKind::Taxi     ? palette::kCarYellow
                        : kind == CarKind::Police ? palette::kCarWhite
                                                  : paints[(i * 3) % 7];
    return car(kind, paint);
}

MeshPtr bus(const Color& paint) {
    return cachedModel("bus:" + colorKey(paint), [&](MeshBuilder& b) {
        const float length = 10.0f, width = 2.5f, height = 2.9f;
        // The side layers each stand a little further out, so their faces don't coincide: paint at
        // x = 1.25, stripe at 1.26, glass at 1.265 and doors at 1.295.
        b.push(place({0, 0.45f + 0.5f * height, 0}));
        b.roundedBox({width, height, length}, 0.2f, paint, 1);
        b.pop();
        // A white stripe, the window band and the windscreen.
        b.push(place({0, 1.05f, 0}));
        b.box({width + 0.02f, 0.25f, length - 0.4f}, palette::kWhite);
        b.pop();
        b.push(place({0, 2.35f, -0.3f}));
        b.box({width + 0.03f, 1.0f, length - 1.6f}, palette::kGlass);
        b.pop();
        b.push(place({0, 2.2f, 0.5f * length + 0.01f}));
        b.box({width - 0.3f, 1.4f, 0.05f}, palette::kGlass);
        b.pop();
        b.push(place({0, 3.05f, 0.5f * length + 0.02f}));
        b.box({1.6f, 0.3f, 0.05f}, palette::kRubber);
        b.pop();
        // The doors on the kerb side.
        for (float z : {3.6f, -0.8f}) {
            b.push(place({0.5f * width + 0.02f, 1.6f, z}));
            b.box({0.05f, 2.1f, 1.1f}, shade(palette::kGlass, 0.75f));
            b.pop();
        }
        lights(b, 0.5f * width, 0.9f, 0.5f * length + 0.01f, -0.5f * length - 0.01f);
        // The rear axles are 1.2 apart and the wheels 0.96 across, which leaves 0.24 between them.
        for (float side : {-1.0f, 1.0f})
            for (float z : {3.3f, -2.6f, -3.8f})
                wheel(b, {side * (0.5f * width - 0.15f), 0.48f, z}, 0.48f, 0.32f);
    });
}

}  // namespace content::models
