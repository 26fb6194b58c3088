/*
 * Works out which part of an image shows for a fill amount, method and origin. fillPolygon gives
 * that part as a shape and fillContains tests a single point against it. Both work in the unit
 * square with y up and measure radial sweeps with the same start angle and sweepAngle, so the two
 * must be changed together. The fill amount is kept in 0..1 by its setter, and both rely on that.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Where a ray from the centre of the unit square at `degrees` (counter-clockwise from +x)
// leaves the square.
Vec2 edgePoint(float degrees) {
    const float a = degrees / kDegrees;
    const Vec2 dir{std::cos(a), std::sin(a)};
    // The larger component reaches the border first, 0.5 from the centre. At 45 degrees both are
    // about 0.707, so t is about 0.707 and the point is the corner (1, 1).
    const float t = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
    return Vec2{0.5f} + dir * t;
}

// Angle from `start` to `degrees` along the sweep, in [0, 360).
float sweepAngle(float start, float degrees, bool clockwise) {
    float rel = clockwise ? start - degrees : degrees - start;
    rel = std::fmod(rel, 360.0f);
    // fmod keeps the sign of its input: clockwise from 90 to 135 gives -45, which becomes 315, the
    // long way round.
    if (rel < 0.0f) rel += 360.0f;
    return rel;
}

}  // namespace

void Image::setFillAmount(float f) {
    // clamp would let a NaN through, so it is caught first.
    fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
}

// Angles are counter-clockwise from +x, the convention edgePoint and atan2 use.
float Image::radialStartDegrees() const {
    switch (fillOrigin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 90.0f;
        case FillOrigin::Left:
            return 180.0f;
        case FillOrigin::Bottom:
            break;
    }
    return 270.0f;
}

std::vector<Vec2> Image::fillPolygon() const {
    const float f = fillAmount_;
    if (f <= 0.0f) return {};
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            // From the right at 0.25 the strip starts at 0.75 and ends at 1.
            const float x0 = fillOrigin == FillOrigin::Right ? 1.0f - f : 0.0f;
            return {{x0, 0.0f}, {x0 + f, 0.0f}, {x0 + f, 1.0f}, {x0, 1.0f}};
        }
        case FillMethod::Vertical: {
            const float y0 = fillOrigin == FillOrigin::Top ? 1.0f - f : 0.0f;
            return {{0.0f, y0}, {1.0f, y0}, {1.0f, y0 + f}, {0.0f, y0 + f}};
        }
        case FillMethod::Radial:
            break;
    }
    const float start = radialStartDegrees();
    const float sweep = f * 360.0f;
    const float sign = fillClockwise ? -1.0f : 1.0f;
    // A top origin, clockwise, at 0.25 starts at 90 degrees and sweeps 90: the centre, (0.5, 1),
    // the corner (1, 1), then (1, 0.5).
    std::vector<Vec2> poly{Vec2{0.5f}, edgePoint(start)};
    // The corners the sweep passes, in the order it passes them.
    std::vector<std::pair<float, float>> corners;
    for (float c : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const float rel = sweepAngle(start, c, fillClockwise);
        // Strictly less: at 0.125 the sweep ends exactly on a corner, which the final push adds,
        // so taking it here too would double the point.
        if (rel > 0.0f && rel < sweep) corners.emplace_back(rel, c);
    }
    // Orders by distance along the sweep, the first of each pair; the loop above visits the
    // corners counter-clockwise from 45 degrees whatever the start or direction.
    std::sort(corners.begin(), corners.end());
    for (const auto& c : corners) poly.push_back(edgePoint(c.second));
    poly.push_back(edgePoint(start + sign * sweep));
    return poly;
}

bool Image::fillContains(const Vec2& unit) const {
    const float f = fillAmount_;
    if (f <= 0.0f) return false;
    if (f >= 1.0f) return true;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return fillOrigin == FillOrigin::Right ? unit.x >= 1.0f - f : unit.x <= f;
        case FillMethod::Vertical:
            return fillOrigin == FillOrigin::Top ? unit.y >= 1.0f - f : unit.y <= f;
        case FillMethod::Radial:
            break;
    }
    const Vec2 d = unit - Vec2{0.5f};
    // The centre has no angle of its own, yet it belongs to every radial shape that is not empty.
    if (d.x == 0.0f && d.y == 0.0f) return true;
    const float degrees = std::atan2(d.y, d.x) * kDegrees;
    return sweepAngle(radialStartDegrees(), degrees, fillClockwise) <= f * 360.0f;
}

const EnumNames& enumNames(FillMethod) {
    static const EnumNames names{{"Horizontal", static_cast<int>(FillMethod::Horizontal)},
                                 {"Vertical", static_cast<int>(FillMethod::Vertical)},
                                 {"Radial", static_cast<int>(FillMethod::Radial)}};
    return names;
}

const EnumNames& enumNames(FillOrigin) {
    static const EnumNames names{{"Left", static_cast<int>(FillOrigin::Left)},
                                 {"Right", static_cast<int>(FillOrigin::Right)},
                                 {"Bottom", static_cast<int>(FillOrigin::Bottom)},
                                 {"Top", static_cast<int>(FillOrigin::Top)}};
    return names;
}

// Builds on Graphic's table. fillAmount is given with its setter because the field is private and
// must stay clamped.
const CallTable& Image::callTable() const {
    static const CallTable table =
        CallTable::of<Image>(Graphic::callTable(), {},
                             {{"sprite", &Image::sprite},
                              {"fillMethod", &Image::fillMethod},
                              {"fillOrigin", &Image::fillOrigin},
                              {"fillClockwise", &Image::fillClockwise},
                              {"fillAmount", &Image::fillAmount, &Image::setFillAmount, {0, 1}}});
    return table;
}

}  // namespace engine
