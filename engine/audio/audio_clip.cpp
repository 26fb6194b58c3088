/*
 * Converts between float sound values and the clip's 16-bit samples, choosing the scale from the
 * loudest finite value so that the peak lands on 32767.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFullScale = 32767.0f;

}  // namespace

void AudioClip::setValues(std::span<const float> values) {
    float loudest = 0.0f;
    for (const float v : values)
        if (std::isfinite(v)) loudest = std::max(loudest, std::abs(v));
    // Values 0.5 and -2 give a scale of 2/32767 and samples 8192 and -32767; silence gets scale 0
    // and skips the division.
    scale = loudest / kFullScale;
    const float toSample = loudest > 0.0f ? kFullScale / loudest : 0.0f;
    samples.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float v = std::isfinite(values[i]) ? values[i] * toSample : 0.0f;
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -kFullScale, kFullScale)));
    }
}

std::vector<float> AudioClip::values() const {
    std::vector<float> out(samples.size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = value(i);
    return out;
}

}  // namespace engine
