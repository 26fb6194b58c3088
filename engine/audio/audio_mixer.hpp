#pragma once
// The mixer: every playing voice of every active and enabled AudioSource, summed into
// interleaved stereo float frames at 48 kHz, through a limiter, with a master volume and the
// global pause (the game's sound switch).
//
// Who moves the voices on (the clock):
//  - mix(out, frames) renders and advances every voice by `frames`. The window client calls it
//    from its audio thread; tests call it themselves.
//  - Until the first mix() call, each frame's advance step moves every voice on by the frame's
//    unscaled time instead (rounded to whole sample frames, the remainder carried), so a
//    headless run sees clips end and isPlaying() turn false. Unscaled, because sound runs
//    through a time scale of 0 or 0.3. From the first mix() on, only mix() moves voices.
//  - While paused nothing moves: mix() writes silence and every voice keeps its position, so
//    lifting the pause resumes where it stopped. play() while paused starts a voice that waits
//    at 0; playOneShot() while paused is dropped (a click made while the sound is off is never
//    heard later).
//
// Positioned sources (AudioSource::setSpatial) pan between the ears and fade with distance from
// the listener (the AudioListener on the main camera): full volume up to their min distance,
// falling off linearly to silence at their max distance; panned by balance across the
// listener's right axis (the ear away from the source fades, the near one keeps full gain). The
// frame step works the ear gains out, and so does play(), so that a sound moved and restarted
// starts at its new place; with no listener set they play as plain sources.
//
// mix() may run on another thread than the game: every piece of voice state sits behind one
// mutex, which sources take for each change or query.
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/audio/limiter.hpp"
#include "engine/audio/voice.hpp"
#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

namespace engine {

class Engine;

class AudioMixer : public Service, public std::enable_shared_from_this<AudioMixer> {
  public:
    static constexpr int kServiceOrder = serviceOrder::kAudio;
    static constexpr int kSampleRate = AudioClip::kSampleRate;
    static constexpr int kChannels = 2;

    explicit AudioMixer(Engine& engine);
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The global pause: all output stops; voices keep their positions.
    void setPaused(bool paused);
    bool paused() const;
    // Applied to everything before the limiter; negative or NaN counts as 0.
    void setMasterVolume(float volume);
    float masterVolume() const;

    // Writes `frames` interleaved stereo frames (2 * frames floats), each within [-1, 1], and
    // moves the voices on by as many frames.
    void mix(float* out, int frames);
    // True once mix() has been called: from then on only mix() moves the voices.
    bool pulled() const;

    // Voices playing (main voices and one-shots) and sources attached, for tests and tools.
    int voiceCount() const;
    int sourceCount() const;

    // Where the ears are: `right` points from the left ear to the right one.
    void setListener(const Vec3& position, const Vec3& right);
    void clearListener();
    // The ear gains a positioned source at `source` gets, {left, right}. Caller holds the mutex.
    std::pair<float, float> earGains(const Vec3& source, float minDistance,
                                     float maxDistance) const;

    // The frame clock for headless runs (see the top of this file); also works out the ear
    // gains of positioned sources.
    void advance(float deltaTime) override;

    // Internal, for AudioSource.
    std::mutex& mutex() const { return mutex_; }
    // Both take the mutex themselves.
    void attach(std::shared_ptr<SourceChannel> channel);
    void detach(const SourceChannel* channel);
    // Caller holds the mutex.
    bool pausedLocked() const { return paused_; }
    // Works a positioned channel's ear gains out from where it stands now (plain ones are left
    // alone). Caller holds the mutex.
    void placeLocked(SourceChannel& channel) const;

  private:
    Engine& engine_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<SourceChannel>> channels_;
    Limiter limiter_;
    float master_ = 1.0f;
    bool paused_ = false;
    bool pulled_ = false;
    double frameClock_ = 0.0;
    bool hasListener_ = false;
    Vec3 listener_{0.0f};
    Vec3 listenerRight_{1.0f, 0.0f, 0.0f};
};

}  // namespace engine
