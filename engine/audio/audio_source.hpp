#pragma once
// A sound emitter on a game object. play() restarts the source's own voice from the beginning
// (a second trigger of the same cue cuts off the first); playOneShot() adds an overlapping
// voice each call. Volumes above 1 are gains; the mixer's limiter keeps the sum from clipping.
//
// A source plays only while it is active and enabled: disabling it, deactivating its object or
// destroying it stops all its voices (play() on such a source logs a warning and does nothing).
// playOnAwake starts the clip when the component is first enabled. In a running scene a new
// component is enabled before addComponent returns, so give playOnAwake to the constructor
// (Settings); in a scene or prefab being built the setters work too.
//
// State (isPlaying, time) is what the mixer has reached; see audio_mixer.hpp for who moves it
// on. Without an AudioMixer service a source keeps its state but never advances.
#include <memory>
#include <mutex>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/voice.hpp"
#include "engine/core/behaviour.hpp"

namespace engine {

class AudioMixer;

class AudioSource : public Behaviour {
  public:
    const CallTable& callTable() const override;
    struct Settings {
        std::shared_ptr<const AudioClip> clip = nullptr;
        float volume = 1.0f;
        bool loop = false;
        bool playOnAwake = false;
        bool mute = false;
    };

    // One-shots a single source keeps at once; the oldest gives way to a new one.
    static constexpr int kMaxOneShots = 64;

    AudioSource() : AudioSource(Settings{}) {}
    explicit AudioSource(Settings settings);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A different clip stops the source's own voice (one-shots keep theirs).
    void setClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    // Negative or NaN counts as 0.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    // A muted source goes on playing silently.
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Restarts the source's voice at 0, with one of the clip's takes (itself or one of its
    // variations, chosen at random). An empty clip plays nothing (isPlaying stays false).
    void play();
    // An extra voice of `clip` at volume() * volumeScale; never loops.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Stops the source's voice and its one-shots.
    void stop();
    // True while any voice of this source plays (one-shots included).
    bool isPlaying() const;
    // Position of the source's own voice in seconds; 0 when it is not playing.
    float time() const;
    // Moves the source's own voice, if it plays, clamped into the clip.
    void setTime(float seconds);
    // Voices playing now (the source's own and its one-shots).
    int voiceCount() const;

    void onEnable() override;
    void onDisable() override;

  private:
    // Finds the mixer and hands it this source's channel.
    void connect();
    void disconnect();
    std::unique_lock<std::mutex> lock() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_;
    bool loop_;
    bool playOnAwake_;
    bool mute_;
    bool everEnabled_ = false;
    std::shared_ptr<SourceChannel> channel_;
    std::weak_ptr<AudioMixer> mixer_;
};

}  // namespace engine
