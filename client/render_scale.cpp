/*
 * Averages frame times over groups of kFramesJudged and moves the scale by one step, or leaves it
 * when the mean lies between the two limits.
 */
#include "client/render_scale.hpp"

#include <algorithm>
#include <cmath>

namespace client {

// A fixed share that is not finite still stops the adapting and leaves the scale at 1.
RenderScale::RenderScale(std::optional<float> fixed, bool adapt) : adapt_(adapt && !fixed) {
    if (fixed && std::isfinite(*fixed)) scale_ = std::clamp(*fixed, kLowest, 1.0f);
}

void RenderScale::frame(double seconds) {
    if (!adapt_ || !std::isfinite(seconds) || seconds < 0.0) return;
    sum_ += seconds;
    if (++count_ < kFramesJudged) return;
    const double mean = sum_ / count_;
    sum_ = 0.0;
    count_ = 0;
    if (mean > kTooSlow)
        scale_ = std::max(kLowest, scale_ - kStep);
    else if (mean < kSpare)
        scale_ = std::min(1.0f, scale_ + kStep);
    // Steps land on tenths, so that 1 is reached again exactly.
    scale_ = std::round(scale_ * 10.0f) / 10.0f;
}

}  // namespace client
