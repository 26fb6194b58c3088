/*
 * Computes the value between start and end for a fraction of the time; vectors are eased axis by
 * axis, and easeFraction is the same curve run from 0 to 1.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

namespace engine {

namespace {

constexpr float kElasticPeriod = 0.3f;

}  // namespace

float easeValue(Ease ease, float start, float end, float t) {
    // The ends are exact, so a finished tween rests on its target to the bit.
    if (!(t > 0.0f)) return start;
    if (t >= 1.0f) return end;
    const float delta = end - start;
    switch (ease) {
        case Ease::Linear:
            return start + delta * t;
        // From 0 to 1 at t = 0.15, the sine is 1 and 2^(-1.5) about 0.354, giving 1.354.
        case Ease::EaseOutElastic:
            return end + delta * std::exp2(-10.0f * t) *
                             std::sin((t - kElasticPeriod / 4.0f) * 2.0f * glm::pi<float>() /
                                      kElasticPeriod);
    }
    return end;
}

Vec3 easeValue(Ease ease, const Vec3& start, const Vec3& end, float t) {
    return {easeValue(ease, start.x, end.x, t), easeValue(ease, start.y, end.y, t),
            easeValue(ease, start.z, end.z, t)};
}

float easeFraction(Ease ease, float t) {
    return easeValue(ease, 0.0f, 1.0f, t);
}

}  // namespace engine
