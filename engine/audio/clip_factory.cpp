/*
 * Builds clips from silence, a sine tone, seeded noise or given samples, measures their levels and
 * saves them as WAV. Tone and noise take one path: seconds become a frame count, floats are
 * computed, both ends are faded, and setValues() packs them with the clip's own scale. Levels and
 * files read samples back through value(), which applies that scale again, so they see the real
 * loudness.
 */
#include "engine/audio/clip_factory.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <system_error>

namespace engine {

namespace {

int framesFor(float seconds) {
    // Written as a negated test so that NaN gives 0 frames as well.
    if (!(seconds > 0.0f)) return 0;
    // Ten minutes is far beyond any cue; the cap keeps a typo from allocating gigabytes.
    const float capped = std::min(seconds, 600.0f);
    return static_cast<int>(std::lround(capped * AudioClip::kSampleRate));
}

void applyFade(std::vector<float>& samples, float fadeSeconds) {
    const int n = static_cast<int>(samples.size());
    // Half the clip at most, so the two ramps never overlap. A fade of 4 frames uses gains 0,
    // 0.25, 0.5 and 0.75, counted inwards from each end.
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
    clip->samples.assign(static_cast<std::size_t>(framesFor(seconds) * clip->channels), 0);
    return clip;
}

std::shared_ptr<const AudioClip> toneClip(std::string name, float frequencyHz, float seconds,
                                          float amplitude, float fadeSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    const int n = framesFor(seconds);
    std::vector<float> samples(static_cast<std::size_t>(n));
    // Each phase comes from the index in double; adding up a float step would let rounding errors
    // grow along the tone.
    const double step = 2.0 * std::numbers::pi * frequencyHz / AudioClip::kSampleRate;
    for (int i = 0; i < n; ++i)
        samples[static_cast<std::size_t>(i)] = amplitude * static_cast<float>(std::sin(step * i));
    applyFade(samples, fadeSeconds);
    clip->setValues(samples);
    return clip;
}

std::shared_ptr<const AudioClip> noiseClip(std::string name, float seconds, float amplitude,
                                           std::uint32_t seed, float fadeSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    const int n = framesFor(seconds);
    std::vector<float> samples(static_cast<std::size_t>(n));
    // xorshift32: tiny, and the same sequence on every standard library.
    std::uint32_t x = seed != 0 ? seed : 0x9e3779b9u;
    // Zero maps to itself under these shifts and would give a constant -amplitude, which is why
    // seed 0 was replaced above.
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // The top 24 bits fit a float exactly, so the result cannot round up to 1.
        const float unit = static_cast<float>(x >> 8) / static_cast<float>(1u << 24);  // [0, 1)
        samples[static_cast<std::size_t>(i)] = amplitude * (2.0f * unit - 1.0f);
    }
    applyFade(samples, fadeSeconds);
    clip->setValues(samples);
    return clip;
}

std::shared_ptr<const AudioClip> sampledClip(
    std::string name, std::vector<float> samples,
    std::vector<std::shared_ptr<const AudioClip>> variations) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // The channel count stays at its default of 1, so the samples are taken as mono.
    clip->setValues(samples);
    clip->variations = std::move(variations);
    return clip;
}

ClipLevels levelsOf(const AudioClip& clip) {
    ClipLevels l;
    // Summed in double, as a float total would lose small squares in a long clip.
    double sum = 0.0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float v = clip.value(i);
        l.peak = std::max(l.peak, std::abs(v));
        sum += double(v) * v;
    }
    if (!clip.samples.empty())
        l.rms = static_cast<float>(std::sqrt(sum / double(clip.samples.size())));
    l.seconds = clip.lengthSeconds();
    return l;
}

namespace {

// Low byte first whatever the machine's own order, as WAV requires.
void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool writeWav(const AudioClip& clip, const std::filesystem::path& file) {
    // Written under a side name first, so a failed write leaves an existing file at the target
    // untouched.
    const std::filesystem::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        const auto channels = static_cast<std::uint16_t>(std::max(clip.channels, 1));
        const auto bytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
        out.write("RIFF", 4);
        // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
        // then the samples. A second of mono gives 36 + 96000.
        put32(out, 36 + bytes);
        out.write("WAVEfmt ", 8);
        put32(out, 16);
        put16(out, 1);  // PCM
        put16(out, channels);
        put32(out, AudioClip::kSampleRate);
        put32(out, AudioClip::kSampleRate * channels * 2u);
        put16(out, static_cast<std::uint16_t>(channels * 2));
        put16(out, 16);
        out.write("data", 4);
        put32(out, bytes);
        for (std::size_t i = 0; i < clip.samples.size(); ++i) {
            // The file has no place for the clip's scale, so values beyond 1 are cut off here.
            const float c = std::clamp(clip.value(i), -1.0f, 1.0f);
            put16(out,
                  static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
        }
        // Flushing brings out a late write error, such as a full disk, while it can still be
        // returned.
        if (!out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return false;
        }
    }
    // The scope above has closed the stream by now; some platforms refuse to rename an open file.
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (!ec) return true;
    std::filesystem::remove(part, ec);
    return false;
}

}  // namespace engine
