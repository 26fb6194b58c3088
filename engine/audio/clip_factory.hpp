#pragma once
// Clips made in code: the game's content generates its sounds rather than loading files.
// Lengths are rounded to whole sample frames at 48 kHz; a negative or NaN length gives an empty
// clip. Tones and noise are mono; `fadeSeconds` ramps the start and the end linearly so that a
// cue does not click.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

std::shared_ptr<const AudioClip> silenceClip(std::string name, float seconds, int channels = 1);

// A sine at `frequencyHz` with peak `amplitude`.
std::shared_ptr<const AudioClip> toneClip(std::string name, float frequencyHz, float seconds,
                                          float amplitude = 0.5f, float fadeSeconds = 0.0f);

// White noise, uniform in [-amplitude, amplitude]; the same seed gives the same clip everywhere.
std::shared_ptr<const AudioClip> noiseClip(std::string name, float seconds, float amplitude = 0.5f,
                                           std::uint32_t seed = 1, float fadeSeconds = 0.0f);

// A mono clip of samples made elsewhere (a synthesiser), with its other takes.
std::shared_ptr<const AudioClip> sampledClip(
    std::string name, std::vector<float> samples,
    std::vector<std::shared_ptr<const AudioClip>> variations = {});

struct ClipLevels {
    float peak = 0.0f;  // largest absolute sample
    float rms = 0.0f;
    float seconds = 0.0f;
};
ClipLevels levelsOf(const AudioClip& clip);

// Writes the clip as a 16-bit PCM WAV file; false (nothing half-written left) when it cannot.
bool writeWav(const AudioClip& clip, const std::filesystem::path& file);

}  // namespace engine
