#pragma once
// Ease curves: where a tween stands between its start and end values at a fraction of its time.
#include "engine/core/math.hpp"

namespace engine {

enum class Ease {
    Linear,
    // Overshoots and swings back like a spring: end + Δ·2^(−10t)·sin((t − 0.075)·2π/0.3),
    // with Δ = end − start, for 0 < t < 1; exactly start at 0 and end at 1.
    EaseOutElastic,
};

// The value at fraction t of the time (t is clamped to 0..1).
float easeValue(Ease ease, float start, float end, float t);
Vec3 easeValue(Ease ease, const Vec3& start, const Vec3& end, float t);
// The curve itself: 0 at t = 0, 1 at t = 1 (above 1 while an elastic ease overshoots).
float easeFraction(Ease ease, float t);

}  // namespace engine
