#pragma once
// An image: a sprite tinted by a colour, of which a fraction can be shown (energy and loading
// bars). At the default fill of 1 the whole image shows, whatever the method.
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial };
const EnumNames& enumNames(FillMethod);

// Horizontal fills from the left unless the origin is Right; vertical from the bottom unless it
// is Top; radial sweeps around the centre starting from the named side.
enum class FillOrigin { Left, Right, Bottom, Top };
const EnumNames& enumNames(FillOrigin);

class Image : public Graphic {
  public:
    const CallTable& callTable() const override;
    std::shared_ptr<const Sprite> sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    // Radial only: the direction of the sweep as the player sees it.
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a NaN counts as 0.
    void setFillAmount(float f);

    // The part shown, as a polygon in the image's unit square (0..1, y up), in order around
    // its edge; it doubles as texture coordinates. Radial shapes start at the centre, so the
    // painter can draw every shape as a triangle fan. Empty when nothing shows.
    std::vector<Vec2> fillPolygon() const;
    // Whether a point of the unit square is shown.
    bool fillContains(const Vec2& unit) const;

  private:
    float radialStartDegrees() const;

    float fillAmount_ = 1.0f;
};

}  // namespace engine
