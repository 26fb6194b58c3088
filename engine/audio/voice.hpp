#pragma once
// Playback state that a source (main thread) and the mixer (audio thread) share. Whoever touches
// it holds the mixer's mutex; a source without a mixer is only ever touched by the main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class Transform;

struct Voice {
    std::shared_ptr<const AudioClip> clip;
    // Sample frames into the clip.
    std::int64_t position = 0;
    // A one-shot's own volume scale, on top of the source's volume.
    float scale = 1.0f;
};

struct SourceChannel {
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    // The voice that play() restarts; the one-shots overlap it and each other.
    bool mainPlaying = false;
    Voice main;
    std::vector<Voice> shots;
    // A positioned source's place (read by the mixer's frame step, on the main thread), how it
    // fades, and the gain of each ear the step worked out from it and the listener.
    const Transform* position = nullptr;
    float minDistance = 5.0f, maxDistance = 100.0f;
    float left = 1.0f, right = 1.0f;

    bool playing() const { return mainPlaying || !shots.empty(); }
    void stopAll() {
        mainPlaying = false;
        main = Voice{};
        shots.clear();
    }
};

// Moves a voice on by `frames`; false once a voice that does not loop has passed its end.
inline bool advanceVoice(Voice& v, std::int64_t frames, bool loop) {
    const std::int64_t length = v.clip ? v.clip->frames() : 0;
    if (length <= 0) return false;
    v.position += frames;
    if (v.position < length) return true;
    if (!loop) {
        v.position = length;
        return false;
    }
    v.position %= length;
    return true;
}

}  // namespace engine
