/*
 * Keeps a source's settings on the main thread and mirrors them into a SourceChannel shared with
 * the mixer. Setters such as setVolume() store their own copy first, then write the channel under
 * the mixer's mutex. Enabling or playing attaches the channel through connect(); disabling stops
 * the voices and detaches it. play() and playOneShot() only fill in voices, which the mixer then
 * moves on.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

// Infinity counts as 0 too, not only NaN and negatives. Distances and one-shot scales pass through
// here as well.
float cleanVolume(float v) {
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

bool playable(const std::shared_ptr<const AudioClip>& clip) {
    return clip && clip->frames() > 0;
}

}  // namespace

AudioSource::AudioSource(Settings s)
    : clip_(std::move(s.clip)),
      volume_(cleanVolume(s.volume)),
      loop_(s.loop),
      playOnAwake_(s.playOnAwake),
      mute_(s.mute),
      spatial_(s.spatial),
      channel_(std::make_shared<SourceChannel>()) {
    // Not connected yet: this only cleans the distances into the channel.
    setDistances(s.minDistance, s.maxDistance);
    channel_->volume = volume_;
    channel_->loop = loop_;
    channel_->mute = mute_;
}

AudioSource::~AudioSource() {
    disconnect();
}

// Gives an empty lock when no mixer is connected, as then only the main thread touches the
// channel. The mutex is a plain std::mutex, so a caller holding this lock must not call another
// method that locks.
std::unique_lock<std::mutex> AudioSource::lock() const {
    // The engine owns the mixer and destroys it only after every scene, so the mutex outlives
    // this call even though the shared pointer is dropped here.
    if (auto m = mixer_.lock()) return std::unique_lock(m->mutex());
    return {};
}

void AudioSource::connect() {
    // A connected source is not attached twice, while one whose mixer has gone can attach to a new
    // one.
    if (!mixer_.expired()) return;
    AudioMixer* m = engine().service<AudioMixer>();
    if (!m) return;
    // The mixer reads the place only while the channel is attached, which ends before the
    // object (and its transform) goes.
    channel_->position = spatial_ ? &transform() : nullptr;
    mixer_ = m->weak_from_this();
    m->attach(channel_);
}

void AudioSource::disconnect() {
    if (auto m = mixer_.lock()) m->detach(channel_.get());
    mixer_.reset();
}

void AudioSource::setSpatial(bool on) {
    spatial_ = on;
    auto l = lock();
    channel_->position = on ? &transform() : nullptr;
    // Without a place, gains left over from the last position would go on favouring one ear.
    if (!on) channel_->left = channel_->right = 1.0f;
}

void AudioSource::setDistances(float minDistance, float maxDistance) {
    auto l = lock();
    channel_->minDistance = cleanVolume(minDistance);
    // The far distance is never below the near one: 10 and 4 become 10 and 10.
    channel_->maxDistance = std::max(cleanVolume(maxDistance), channel_->minDistance);
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    auto l = lock();
    channel_->mainPlaying = false;
    channel_->main = Voice{};
}

void AudioSource::setVolume(float volume) {
    volume_ = cleanVolume(volume);
    auto l = lock();
    channel_->volume = volume_;
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    auto l = lock();
    channel_->loop = loop_;
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    auto l = lock();
    channel_->mute = mute_;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        log().warn("AudioSource on '{}' cannot play while disabled or inactive", name());
        return;
    }
    connect();
    std::shared_ptr<const AudioClip> take = clip_;
    if (take && !take->variations.empty()) {
        // Pick 0 is the clip itself. With 3 variations n is 4, and pick 2 takes variations[1]; the
        // pick must stay below n.
        const int n = static_cast<int>(take->variations.size()) + 1;
        const int pick = engine().random().range(0, n);
        if (pick > 0) take = take->variations[static_cast<std::size_t>(pick - 1)];
    }
    // Declared before the lock and so released after it: the mixer cannot go while its mutex is
    // held.
    auto m = mixer_.lock();
    auto l = lock();
    // An unplayable take still replaces the old voice, so the earlier sound stops rather than
    // going on.
    channel_->mainPlaying = playable(take);
    channel_->main = Voice{channel_->mainPlaying ? take : nullptr, 0, 1.0f};
    // Moved since the last frame step: heard from where it stands now, not where it stood.
    if (m) m->placeLocked(*channel_);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        log().warn("AudioSource on '{}' cannot play a one-shot while disabled or inactive", name());
        return;
    }
    if (!playable(clip)) return;
    connect();
    auto m = mixer_.lock();
    auto l = lock();
    // A one-shot asked for while the mixer is paused is dropped, not kept for later.
    if (m && m->pausedLocked()) return;
    auto& shots = channel_->shots;
    if (static_cast<int>(shots.size()) >= kMaxOneShots) shots.erase(shots.begin());
    shots.push_back(Voice{std::move(clip), 0, cleanVolume(volumeScale)});
}

void AudioSource::stop() {
    auto l = lock();
    channel_->stopAll();
}

bool AudioSource::isPlaying() const {
    auto l = lock();
    return channel_->playing();
}

float AudioSource::time() const {
    auto l = lock();
    if (!channel_->mainPlaying) return 0.0f;
    return static_cast<float>(channel_->main.position) / AudioClip::kSampleRate;
}

void AudioSource::setTime(float seconds) {
    auto l = lock();
    if (!channel_->mainPlaying || !channel_->main.clip) return;
    // The last frame, not the length, is the limit: in a one-second clip of 48000 frames,
    // setTime(5) lands on 47999.
    const std::int64_t last = channel_->main.clip->frames() - 1;
    const double frames = std::isfinite(seconds) ? seconds * double{AudioClip::kSampleRate} : 0.0;
    channel_->main.position =
        std::clamp(static_cast<std::int64_t>(std::llround(frames)), std::int64_t{0}, last);
}

int AudioSource::voiceCount() const {
    auto l = lock();
    return (channel_->mainPlaying ? 1 : 0) + static_cast<int>(channel_->shots.size());
}

void AudioSource::onEnable() {
    connect();
    // playOnAwake counts once in the source's life; a source enabled again stays silent until
    // play().
    if (everEnabled_) return;
    everEnabled_ = true;
    if (playOnAwake_) play();
}

void AudioSource::onDisable() {
    {
        // The block drops the lock before disconnect(), so detach() is not called with the mutex
        // held.
        auto l = lock();
        channel_->stopAll();
    }
    disconnect();
}

const CallTable& AudioSource::callTable() const {
    static const CallTable table = CallTable::of<AudioSource>(
        Behaviour::callTable(), {{"play", &AudioSource::play}, {"stop", &AudioSource::stop}},
        {{"clip", &AudioSource::clip, &AudioSource::setClip},
         {"volume", &AudioSource::volume, &AudioSource::setVolume},
         {"loop", &AudioSource::loop, &AudioSource::setLoop},
         {"mute", &AudioSource::mute, &AudioSource::setMute},
         {"playOnAwake", &AudioSource::playOnAwake, &AudioSource::setPlayOnAwake}});
    return table;
}

}  // namespace engine
