/*
 * Turns the anchors, pivots and local scales of a UI hierarchy into frames that map an element's
 * own units to canvas pixels. A frame query climbs from the element to the nearest canvas, starts
 * from that canvas's frame, and applies one child step per object on the way back down. Nothing is
 * cached here, so a query sees the current positions and scales but pays for the whole walk.
 * Heights stay y up until the final conversion to a screen rectangle.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

UiFrame UiFrame::ofCanvas(const Canvas& canvas) {
    // The size is divided by the factor so that scale * size covers the screen again: 1920x1080 at
    // factor 1.5 is 1280x720 units. The factor must not be zero.
    const float k = canvas.scaleFactor();
    const Vec2 screen{static_cast<float>(canvas.screenWidth()),
                      static_cast<float>(canvas.screenHeight())};
    return {Vec2{0.0f}, Vec2{k}, screen / k, screen.y};
}

UiFrame UiFrame::reference() {
    return {Vec2{0.0f}, Vec2{1.0f}, Canvas::kReferenceResolution, Canvas::kReferenceResolution.y};
}

UiFrame UiFrame::child(const RectTransform* rt, const Vec3& localScale) const {
    if (!rt) return *this;
    const Vec2 span = rt->anchorMax - rt->anchorMin;
    // A negative sizeDelta shrinks the anchors' span, and the clamp stops it at zero: a span of
    // 100 with a delta of -120 gives 0, not -20.
    const Vec2 sz = glm::max(size * span + rt->sizeDelta, Vec2{0.0f});
    const Vec2 pivotInParent = size * (rt->anchorMin + span * rt->pivot) + rt->anchoredPosition();
    const Vec2 ls{localScale.x, localScale.y};
    UiFrame f;
    f.size = sz;
    f.scale = scale * ls;
    // The pivot is the fixed point of the scaling. In a parent 200 wide, a centred element of
    // width 100 has its pivot at 100 and starts at 50; with local scale 2 it starts at 0 and still
    // centres on 100.
    f.origin = origin + scale * (pivotInParent - ls * rt->pivot * sz);
    f.screenHeight = screenHeight;
    return f;
}

Rect UiFrame::screenRect() const {
    const Vec2 a = origin;
    const Vec2 b = origin + scale * size;
    // A negative scale swaps the corners, so they are sorted to keep width and height from going
    // negative.
    const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    // Canvas pixels are y up from the bottom; the screen counts from the top.
    return {lo.x, screenHeight - hi.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(const Vec2& p) {
    const Vec3& old = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, old.z});
}

void RectTransform::setOffsets(const Vec2& min, const Vec2& max) {
    // The size must be set first because the position is derived from it. Offsets 10 and -10 with
    // pivot 0.5 give a size of -20 and a position of 10 - 10 = 0.
    sizeDelta = max - min;
    setAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::stretch(float margin) {
    setAnchors(Vec2{0.0f}, Vec2{1.0f});
    setOffsets(Vec2{margin}, Vec2{-margin});
}

UiFrame RectTransform::frame() const {
    // The chain up to the nearest canvas, then laid out top-down.
    std::vector<const Transform*> chain;
    const Canvas* canvas = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        // Stopping before the push leaves the canvas object's own scale and RectTransform out of
        // the layout.
        if ((canvas = t->gameObject().getComponent<Canvas>())) break;
        chain.push_back(t);
    }
    UiFrame f = canvas ? UiFrame::ofCanvas(*canvas) : UiFrame::reference();
    // Walked in reverse because each child step needs its parent's finished size and scale.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        f = f.child((*it)->gameObject().getComponent<RectTransform>(), (*it)->localScale());
    return f;
}

Vec2 RectTransform::screenScale() const {
    return frame().scale;
}

const CallTable& RectTransform::callTable() const {
    static const CallTable table =
        CallTable::of<RectTransform>(Component::callTable(), {},
                                     {{"anchorMin", &RectTransform::anchorMin},
                                      {"anchorMax", &RectTransform::anchorMax},
                                      {"pivot", &RectTransform::pivot},
                                      {"sizeDelta", &RectTransform::sizeDelta, {-100000, 100000}}});
    return table;
}

}  // namespace engine
