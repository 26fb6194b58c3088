/*
 * Generates sounds sample by sample into float buffers. Noise, filters and oscillators carry state
 * from one call to the next, so an instance belongs to one signal and is run in sample order.
 * voice, burst and thump combine them with envelope, while ring turns its own phasors. The buffer
 * helpers place, scale and fade the results.
 */
#include "content/sounds/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sounds {

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
}

int frames(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * kRate)));
}

Buffer silence(float seconds) {
    return Buffer(static_cast<std::size_t>(frames(seconds)), 0.0f);
}

float Noise::next() {
    // A xorshift step would stay at zero forever from a zero state, hence the constructor's
    // replacement seed. The top 24 bits fit a float exactly: 0 maps to -1, 2^23 to 0, and the
    // largest value lands just under 1.
    x_ ^= x_ << 13;
    x_ ^= x_ >> 17;
    x_ ^= x_ << 5;
    return static_cast<float>(x_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float LowPass::run(float x, float cutoffHz) {
    if (cutoffHz != hz_) {
        hz_ = cutoffHz;
        a_ = 1.0f - std::exp(-kTau * std::clamp(cutoffHz, 1.0f, 0.45f * kRate) / kRate);
    }
    z += a_ * (x - z);
    return z;
}

float BandPass::run(float x, float centreHz, float q) {
    if (centreHz != hz_) {
        hz_ = centreHz;
        f_ = 2.0f * std::sin(std::numbers::pi_v<float> * std::clamp(centreHz, 10.0f, 0.2f * kRate) /
                             kRate);
    }
    const float f = f_;
    const float damp = 1.0f / std::max(q, 0.5f);
    // The order matters: high comes from the previous sample's low and band, band is updated from
    // high, and low then uses the new band.
    const float high = x - low - damp * band;
    band += f * high;
    low += f * band;
    return band;
}

float Oscillator::sine(float hz) {
    // All waveforms share this phase and each call moves it on, so waves sounding together need
    // separate oscillators. Wrapping to the range 0 to 1 keeps precision in long sounds.
    phase += hz / kRate;
    phase -= std::floor(phase);
    return std::sin(kTau * static_cast<float>(phase));
}

float Oscillator::saw(float hz) {
    phase += hz / kRate;
    phase -= std::floor(phase);
    return 2.0f * static_cast<float>(phase) - 1.0f;
}

float Oscillator::square(float hz, float width) {
    phase += hz / kRate;
    phase -= std::floor(phase);
    return phase < width ? 1.0f : -1.0f;
}

float Oscillator::triangle(float hz) {
    phase += hz / kRate;
    phase -= std::floor(phase);
    return 4.0f * std::abs(static_cast<float>(phase) - 0.5f) - 1.0f;
}

float envelope(float t, float attack, float hold, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / std::max(attack, 1e-4f);
    if (t < attack + hold) return 1.0f;
    // The factor 4 brings the level to e^-4, about 2%, once decay seconds have passed after the
    // hold.
    return std::exp(-(t - attack - hold) / std::max(decay, 1e-4f) * 4.0f);
}

float glide(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

void mixInto(Buffer& a, const Buffer& b, float atSeconds, float gain) {
    const std::size_t at = static_cast<std::size_t>(frames(std::max(atSeconds, 0.0f)));
    if (a.size() < at + b.size()) a.resize(at + b.size(), 0.0f);
    for (std::size_t i = 0; i < b.size(); ++i) a[at + i] += gain * b[i];
}

void normalise(Buffer& b, float peak) {
    float top = 0.0f;
    for (float v : b) top = std::max(top, std::abs(v));
    // A nearly silent buffer is left as it is, since dividing by its peak would give a huge or
    // infinite gain.
    if (top < 1e-6f) return;
    const float g = peak / top;
    for (float& v : b) v *= g;
}

void fadeEnds(Buffer& b, float seconds) {
    // The cap at half the length keeps the two fades from overlapping in a very short clip. If n
    // is 0 the loop is skipped, and so is the division by n.
    const std::size_t n = std::min(b.size() / 2, static_cast<std::size_t>(frames(seconds)));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

Buffer voice(const VoiceShape& s, std::uint32_t seed) {
    Buffer out = silence(s.seconds);
    Noise noise(seed);
    Oscillator pulse, vibrato;
    BandPass f[3];
    LowPass smooth;
    float jitter = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float u = t / s.seconds;
        // Up to the peak over the first third, then down: a shout that trails off.
        const float pitch = (u < 0.3f ? glide(s.pitchFrom, s.pitchPeak, u / 0.3f)
                                      : glide(s.pitchPeak, s.pitchTo, (u - 0.3f) / 0.7f)) *
                            (1.0f + s.vibratoDepth * vibrato.sine(s.vibratoHz) + 0.01f * jitter);
        // Redrawn once in 480 samples, so the pitch wanders by up to 1% in steps instead of
        // turning into hiss.
        if (i % 480 == 0) jitter = noise.next();
        // A glottal pulse: a saw softened, roughened by the rasp.
        const float p = pulse.saw(pitch);
        // p passes 0.6 in the last fifth of the saw's cycle, so the rasp comes in bursts locked to
        // the pitch, with a fifth of its strength in between.
        const float rough = s.rasp * noise.next() * (p > 0.6f ? 1.0f : 0.2f);
        const float source = smooth.run(p + rough, 3000.0f) + s.breath * noise.next();
        float v = 0.0f;
        const float gains[3] = {1.0f, 0.6f, 0.3f};
        for (int k = 0; k < 3; ++k)
            v += gains[k] * f[k].run(source, s.formants[k], 6.0f + 2.0f * k);
        out[i] = v * envelope(t, 0.05f, s.seconds * 0.45f, s.seconds * 0.5f);
    }
    return out;
}

Buffer ring(const std::vector<float>& partials, float seconds, float decay, std::uint32_t seed) {
    Buffer out = silence(seconds);
    Noise noise(seed);
    for (std::size_t k = 0; k < partials.size(); ++k) {
        // A phasor turned by a fixed step each sample, shrinking by a fixed factor: no sine or
        // exponential per sample.
        const float start = kTau * (0.5f + 0.5f * noise.next());
        const float step = kTau * partials[k] / kRate;
        // Later partials die sooner: the one at k = 1 gets decay / 1.6. The rate is the time to
        // fall to 1/e, unlike the decay of envelope, which reaches e^-4.
        const float rate = decay / (1.0f + 0.6f * static_cast<float>(k));
        const float shrink = std::exp(-1.0f / (rate * kRate));
        const float c = std::cos(step) * shrink, s = std::sin(step) * shrink;
        float x = std::cos(start), y = std::sin(start);
        const float gain = 1.0f / (1.0f + 0.5f * static_cast<float>(k));
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += gain * y;
            // The new x is held in nx because the next line still needs the old one.
            const float nx = x * c - y * s;
            y = x * s + y * c;
            x = nx;
        }
    }
    return out;
}

Buffer burst(float centreHz, float q, float seconds, float decay, std::uint32_t seed) {
    Buffer out = silence(seconds);
    Noise noise(seed);
    BandPass bp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[i] = bp.run(noise.next(), centreHz, q) * envelope(t, 0.002f, 0.0f, decay);
    }
    return out;
}

Buffer thump(float fromHz, float toHz, float seconds) {
    Buffer out = silence(seconds);
    Oscillator o;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float u = t / seconds;
        // The square root makes the pitch drop fastest at the start: going from 130 to 45 Hz, it
        // is already at 87.5 Hz after a quarter of the length.
        out[i] =
            o.sine(glide(fromHz, toHz, std::sqrt(u))) * envelope(t, 0.003f, 0.0f, seconds * 0.8f);
    }
    return out;
}

}  // namespace content::sounds
