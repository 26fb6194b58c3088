/*
 * Keeps a canvas's pixel size and derives from it the scale between screen pixels and reference
 * pixels. The size comes in through setScreenSize, either from a caller or from the UiRegistry
 * when the canvas is enabled. scaleFactor and size are worked out afresh on each call, so changes
 * to the public fields take effect at once.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine {

void Canvas::setScreenSize(int width, int height) {
    // At least 1 pixel, so that the logarithms in scaleFactor stay finite.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

float Canvas::scaleFactor() const {
    const Vec2 ref = referenceResolution;
    // Written as negated comparisons so that a NaN resolution also falls back to a scale of 1.
    if (!(ref.x > 0.0f) || !(ref.y > 0.0f)) return 1.0f;
    const float match =
        std::isnan(matchWidthOrHeight) ? 0.0f : std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float w = std::log2(static_cast<float>(width_) / ref.x);
    const float h = std::log2(static_cast<float>(height_) / ref.y);
    // With the default reference, a 1920 x 540 window gives w = 0 and h = -1: the scale is 0.5 and
    // size() is 3840 x 1080.
    if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(w, h));
    return std::exp2(w + (h - w) * match);
}

Vec2 Canvas::size() const {
    return Vec2{static_cast<float>(width_), static_cast<float>(height_)} / scaleFactor();
}

void Canvas::onEnable() {
    UiRegistry* ui = engine().service<UiRegistry>();
    if (!ui) {
        log().error("canvas '{}' finds no UiRegistry; add it at start-up", name());
        return;
    }
    // Takes the known screen size before joining the registry, so the canvas is not listed with an
    // outdated one.
    if (ui->hasScreenSize()) setScreenSize(ui->screenWidth(), ui->screenHeight());
    ui->addCanvas(*this);
}

void Canvas::onDisable() {
    if (UiRegistry* ui = engine().service<UiRegistry>()) ui->removeCanvas(*this);
}

// The unnamed argument serves only to pick the overload for this enum.
const EnumNames& enumNames(ScreenMatchMode) {
    static const EnumNames names{
        {"Expand", static_cast<int>(ScreenMatchMode::Expand)},
        {"MatchWidthOrHeight", static_cast<int>(ScreenMatchMode::MatchWidthOrHeight)}};
    return names;
}

const CallTable& Canvas::callTable() const {
    static const CallTable table =
        CallTable::of<Canvas>(Behaviour::callTable(), {},
                              {{"referenceResolution", &Canvas::referenceResolution, {1, 100000}},
                               {"screenMatchMode", &Canvas::screenMatchMode},
                               {"matchWidthOrHeight", &Canvas::matchWidthOrHeight, {0, 1}},
                               {"sortingOrder", &Canvas::sortingOrder}});
    return table;
}

}  // namespace engine
