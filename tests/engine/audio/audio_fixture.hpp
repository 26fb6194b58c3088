#pragma once
// A running engine with a mixer, and clips whose every sample is known.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace engine::test {

// `frames` frames of one value per channel.
inline std::shared_ptr<const AudioClip> constantClip(std::vector<float> frame, int frames) {
    auto c = std::make_shared<AudioClip>();
    c->name = "constant";
    c->channels = static_cast<int>(frame.size());
    for (int i = 0; i < frames; ++i)
        c->samples.insert(c->samples.end(), frame.begin(), frame.end());
    return c;
}

// Mono, sample i = i / 10000: a position can be read back from the output.
inline std::shared_ptr<const AudioClip> rampClip(int frames) {
    auto c = std::make_shared<AudioClip>();
    c->name = "ramp";
    for (int i = 0; i < frames; ++i) c->samples.push_back(static_cast<float>(i) * 1e-4f);
    return c;
}

class AudioFixture : public ::testing::Test {
  protected:
    Engine engine;
    AudioMixer& mixer = engine.addService<AudioMixer>(engine);

    AudioSource& addSource(AudioSource::Settings s = {}, const char* name = "speaker") {
        return engine.activeScene().createObject(name).addComponent<AudioSource>(std::move(s));
    }
    std::vector<float> mix(int frames) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames), -99.0f);
        mixer.mix(out.data(), frames);
        return out;
    }
};

}  // namespace engine::test
