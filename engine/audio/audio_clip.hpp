#pragma once
// A sound as PCM samples: interleaved floats at 48 kHz.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr int kSampleRate = 48000;

    std::string name;
    int channels = 1;
    std::vector<float> samples;
    // Other takes of the same cue: a source's play() picks one of this clip and these at
    // random (the engine's random source), so that repeats do not sound the same.
    std::vector<std::shared_ptr<const AudioClip>> variations;

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    float lengthSeconds() const { return static_cast<float>(frames()) / kSampleRate; }
};

}  // namespace engine
