#include "engine/audio/clip_factory.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

int framesFor(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    // Ten minutes is far beyond any cue; the cap keeps a typo from allocating gigabytes.
    const float capped = std::min(seconds, 600.0f);
    return static_cast<int>(std::lround(capped * AudioClip::kSampleRate));
}

void applyFade(std::vector<float>& samples, float fadeSeconds) {
    const int n = static_cast<int>(samples.size());
    const int fade = std::min(framesFor(fadeSeconds), n / 2);
    for (int i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        samples[static_cast<std::size_t>(i)] *= g;
        samples[static_cast<std::size_t>(n - 1 - i)] *= g;
    }
}

}  // namespace

std::shared_ptr<const AudioClip> silenceClip(std::string name, float seconds, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels = std::clamp(channels, 1, 2);
    clip->samples.assign(static_cast<std::size_t>(framesFor(seconds) * clip->channels), 0.0f);
    return clip;
}

std::shared_ptr<const AudioClip> toneClip(std::string name, float frequencyHz, float seconds,
                                          float amplitude, float fadeSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    const int n = framesFor(seconds);
    clip->samples.resize(static_cast<std::size_t>(n));
    const double step = 2.0 * std::numbers::pi * frequencyHz / AudioClip::kSampleRate;
    for (int i = 0; i < n; ++i)
        clip->samples[static_cast<std::size_t>(i)] =
            amplitude * static_cast<float>(std::sin(step * i));
    applyFade(clip->samples, fadeSeconds);
    return clip;
}

std::shared_ptr<const AudioClip> noiseClip(std::string name, float seconds, float amplitude,
                                           std::uint32_t seed, float fadeSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    const int n = framesFor(seconds);
    clip->samples.resize(static_cast<std::size_t>(n));
    // xorshift32: tiny, and the same sequence on every standard library.
    std::uint32_t x = seed != 0 ? seed : 0x9e3779b9u;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const float unit = static_cast<float>(x >> 8) / static_cast<float>(1u << 24);  // [0, 1)
        clip->samples[static_cast<std::size_t>(i)] = amplitude * (2.0f * unit - 1.0f);
    }
    applyFade(clip->samples, fadeSeconds);
    return clip;
}

}  // namespace engine
