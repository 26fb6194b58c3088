#pragma once
// The root of a UI: its object's children (with RectTransforms) are the elements. Layouts are
// made for a 1920 x 1080 reference screen and scaled to the real one. By default (Expand) the
// whole reference screen stays in view: the scale is the smaller of the width's and the height's
// fit, so a short window scales by its height and a narrow one by its width, and the canvas
// grows along the other axis (anchored elements move apart, never over each other). The other
// mode blends between fitting the width (match 0) and the height (match 1) on a log scale.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class ScreenMatchMode { Expand, MatchWidthOrHeight };
const EnumNames& enumNames(ScreenMatchMode);

class Canvas : public Behaviour {
  public:
    const CallTable& callTable() const override;
    static constexpr Vec2 kReferenceResolution{1920.0f, 1080.0f};

    Vec2 referenceResolution = kReferenceResolution;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    // Read in MatchWidthOrHeight mode only.
    float matchWidthOrHeight = 0.5f;
    // Canvases with a higher order are drawn over (and take pointers before) lower ones; equal
    // orders go by creation, so a scene loaded on top is on top.
    int sortingOrder = 0;

    // In pixels; values below 1 count as 1. A canvas starts with the size the UI was last
    // given (UiRegistry::setScreenSize), or the reference resolution.
    void setScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Screen pixels per reference pixel.
    float scaleFactor() const;
    // The screen in reference pixels.
    Vec2 size() const;

    void onEnable() override;
    void onDisable() override;

  private:
    int width_ = static_cast<int>(kReferenceResolution.x);
    int height_ = static_cast<int>(kReferenceResolution.y);
};

}  // namespace engine
