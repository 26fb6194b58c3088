#pragma once
// The rectangle of a UI element, placed inside its parent's rectangle (the object's Transform
// hierarchy is the UI hierarchy). All sizes are in reference pixels of the canvas above, y up:
// anchors (0, 0) are the parent's lower-left corner, (1, 1) its upper-right.
//
// The anchored position is the Transform's local position (x, y): moving or tweening the local
// position moves the element. The local scale (x, y) scales the element and its children about
// its pivot. Rotations are not part of the layout.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class Canvas;
class RectTransform;

// Maps a point of an element's rectangle, given from its lower-left corner in the element's own
// units, to canvas pixels (origin bottom-left, y up): origin + scale * point.
struct UiFrame {
    Vec2 origin{0.0f};
    Vec2 scale{1.0f};
    Vec2 size{0.0f};
    float screenHeight = 0.0f;

    // A canvas's own frame: the whole screen.
    static UiFrame ofCanvas(const Canvas& canvas);
    // The reference screen at scale 1, for elements with no canvas above them.
    static UiFrame reference();
    // A child's frame; an object without a RectTransform fills its parent.
    UiFrame child(const RectTransform* rt, const Vec3& localScale) const;
    // On the screen, in pixels from the top-left.
    Rect screenRect() const;
};

class RectTransform : public Component {
  public:
    const CallTable& callTable() const override;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    // Size beyond the anchors' span: the whole size when both anchors are equal.
    Vec2 sizeDelta{100.0f};

    // Offset of the pivot from the anchors' point.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(const Vec2& p);
    void setAnchors(const Vec2& min, const Vec2& max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Edges as offsets from the anchors: lower-left corner and upper-right corner.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition() + sizeDelta * (Vec2{1.0f} - pivot); }
    void setOffsets(const Vec2& min, const Vec2& max);
    // Fills the parent, inset by `margin` on every side.
    void stretch(float margin = 0.0f);

    // Size in this element's own units, for the current screen.
    Vec2 size() const { return frame().size; }
    // Where it lands on the screen, in pixels from the top-left.
    Rect screenRect() const { return frame().screenRect(); }
    // Screen pixels per unit of this element, along x and y (the canvas scale times the local
    // scales on the way down); font sizes scale by the y value.
    Vec2 screenScale() const;
    // Laid out from the canvas above (or the reference screen when there is none).
    UiFrame frame() const;
};

}  // namespace engine
