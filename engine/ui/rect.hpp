#pragma once
// A rectangle on the screen, in pixels, with the origin at the top-left corner and y growing
// downwards, the way the window reports pointer and touch positions.
#include "engine/core/math.hpp"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open, so two buttons that share an edge never both claim a pointer on it.
    bool contains(const Vec2& p) const {
        return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// A point given in a rectangle's own unit square (0..1, y up, as fill shapes are given) on the
// screen.
inline Vec2 pointInRect(const Rect& r, const Vec2& unit) {
    return {r.x + unit.x * r.width, r.yMax() - unit.y * r.height};
}

}  // namespace engine
