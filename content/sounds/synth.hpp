#pragma once
// A small synthesiser for the game's sounds, all made in code: oscillators, seeded noise,
// filters, envelopes and a voice of formants. Everything works on mono buffers at the clips'
// sample rate; times are in seconds.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace content::sounds {

inline constexpr float kRate = static_cast<float>(engine::AudioClip::kSampleRate);

using Buffer = std::vector<float>;

Buffer silence(float seconds);
int frames(float seconds);

// Noise with its own seeded sequence, so a take sounds the same on every run.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : x_(seed ? seed : 0x9e3779b9u) {}
    // Uniform in [-1, 1].
    float next();
    // Uniform in [lo, hi].
    float range(float lo, float hi) { return lo + (hi - lo) * (0.5f * next() + 0.5f); }

  private:
    std::uint32_t x_;
};

// One-pole filters and a resonant band-pass (state-variable), run sample by sample.
// Coefficients are worked out again only when the frequency changes.
struct LowPass {
    float z = 0.0f;
    float run(float x, float cutoffHz);

  private:
    float hz_ = -1.0f, a_ = 0.0f;
};
struct HighPass {
    LowPass low;
    float run(float x, float cutoffHz) { return x - low.run(x, cutoffHz); }
};
struct BandPass {
    float low = 0.0f, band = 0.0f;
    // `q` above 1 rings more narrowly.
    float run(float x, float centreHz, float q);

  private:
    float hz_ = -1.0f, f_ = 0.0f;
};

// Oscillators keep their phase so their pitch can glide.
struct Oscillator {
    double phase = 0.0;
    float sine(float hz);
    float saw(float hz);
    float square(float hz, float width = 0.5f);
    float triangle(float hz);
};

// Attack, then an exponential fall to nothing over `decay` seconds after `hold`.
float envelope(float t, float attack, float hold, float decay);
// Linear between two values over [0, 1].
float glide(float from, float to, float t);

// Adds `b` into `a` from `atSeconds` on, scaled; `a` grows to fit.
void mixInto(Buffer& a, const Buffer& b, float atSeconds, float gain = 1.0f);
// Scales so the peak is `peak`, with a soft saturation past it; silent buffers stay silent.
void normalise(Buffer& b, float peak = 0.89f);
// Short fades at both ends so a clip starts and stops without a click.
void fadeEnds(Buffer& b, float seconds = 0.005f);

// A voice: pulses at a gliding pitch through three formants (a vowel), with breath.
struct VoiceShape {
    float pitchFrom = 140.0f, pitchPeak = 200.0f, pitchTo = 120.0f;
    float formants[3] = {700.0f, 1200.0f, 2600.0f};
    float seconds = 0.8f;
    float vibratoHz = 6.0f, vibratoDepth = 0.03f;
    float breath = 0.15f;
    float rasp = 0.0f;  // growl: roughness of the pulses, 0 to 1
};
Buffer voice(const VoiceShape& shape, std::uint32_t seed);

// A struck body: partials at the given frequencies, each dying away at its own rate.
Buffer ring(const std::vector<float>& partialsHz, float seconds, float decay, std::uint32_t seed);
// A burst of filtered noise: `centreHz` band, `seconds` long, falling over `decay`.
Buffer burst(float centreHz, float q, float seconds, float decay, std::uint32_t seed);
// A low thump: a sine dropping in pitch.
Buffer thump(float fromHz, float toHz, float seconds);

}  // namespace content::sounds
