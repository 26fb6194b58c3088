#pragma once
// A sound as PCM samples at 48 kHz, interleaved, 16 bits each: half the memory of floats (the
// game's synthesised sounds run to megabytes). Each clip has its own scale, set from its
// loudest sample, so a quiet clip keeps its detail and a loud one (a blast may pass 1) is not
// clipped; the mixer turns samples into floats as it mixes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr int kSampleRate = 48000;

    std::string name;
    int channels = 1;
    std::vector<std::int16_t> samples;
    // The value a sample of 1 stands for.
    float scale = 0.0f;
    // Other takes of the same cue: a source's play() picks one of this clip and these at
    // random (the engine's random source), so that repeats do not sound the same.
    std::vector<std::shared_ptr<const AudioClip>> variations;

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    float lengthSeconds() const { return static_cast<float>(frames()) / kSampleRate; }

    float value(std::size_t i) const { return static_cast<float>(samples[i]) * scale; }
    // Stores these values, each within half a step (the loudest over 32767) of what it was;
    // values that are not finite become silence.
    void setValues(std::span<const float> values);
    std::vector<float> values() const;
};

}  // namespace engine
