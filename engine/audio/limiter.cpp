/*
 * Works one stereo frame at a time, carrying gain_ across process() calls, so one Limiter serves
 * one continuous stream.
 */
#include "engine/audio/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// release_ is the share of the gain's shortfall left after each frame: 0.05 s at 48 kHz gives
// exp(-1/2400), so about 37% remains after 2400 frames.
Limiter::Limiter(float knee, float releaseSeconds, int sampleRate)
    : knee_(std::clamp(knee, 0.1f, 0.99f)),
      release_(std::exp(-1.0f / (std::max(releaseSeconds, 1e-4f) *
                                 static_cast<float>(std::max(sampleRate, 1))))) {}

void Limiter::reset() {
    gain_ = 1.0f;
}

float Limiter::curve(float level) const {
    if (level <= knee_) return level;
    // Slope 1 at the knee, approaching full scale but never passing it.
    const float room = 1.0f - knee_;
    return knee_ + room * std::tanh((level - knee_) / room);
}

void Limiter::process(float* s, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& l = s[2 * i];
        float& r = s[2 * i + 1];
        if (!std::isfinite(l)) l = 0.0f;
        if (!std::isfinite(r)) r = 0.0f;
        const float peak = std::max(std::fabs(l), std::fabs(r));
        // With knee 0.8, a peak of 2 bends to nearly 1, so the gain needed is about 0.5. Both ears
        // share it, which keeps the stereo balance.
        const float needed = peak > knee_ ? curve(peak) / peak : 1.0f;
        gain_ = std::min(needed, 1.0f - (1.0f - gain_) * release_);
        // The clamp only catches rounding in the last bit.
        l = std::clamp(l * gain_, -1.0f, 1.0f);
        r = std::clamp(r * gain_, -1.0f, 1.0f);
    }
}

}  // namespace engine
