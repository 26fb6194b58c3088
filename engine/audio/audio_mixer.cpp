/*
 * Sums the voices of the attached channels into stereo floats and moves their positions on. The
 * frame step refreshes the ear gains; mix() multiplies them with volume and master, renders each
 * voice, drops ended one-shots and limits the sum. Both paths write the same positions, so pulled_
 * decides between them: the first mix() call turns the frame step's clock off for good. The one
 * mutex is not recursive, so code that already holds it must keep to placeLocked(), earGains() and
 * pausedLocked().
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"

namespace engine {

namespace {

// Adds `frames` frames of a voice into `out`; false once a voice that does not loop has ended.
bool renderVoice(Voice& v, bool loop, float gainL, float gainR, float* out, int frames) {
    if (!v.clip) return false;
    const AudioClip& clip = *v.clip;
    const std::int64_t length = clip.frames();
    if (length <= 0) return false;
    const std::int16_t* s = clip.samples.data();
    const int channels = clip.channels;
    // The clip's scale goes into the gains: a sample costs one conversion and one multiply.
    gainL *= clip.scale;
    gainR *= clip.scale;
    int done = 0;
    while (done < frames) {
        // Each pass runs to the nearer of the buffer's end and the clip's end. A looping voice at
        // 90 of a 100-frame clip, asked for 30 frames, renders 10, wraps to 0 and renders 20 more
        // without a gap.
        const int n = static_cast<int>(std::min<std::int64_t>(frames - done, length - v.position));
        // Zero gain skips only the summing. The position below still moves, so an unmuted voice is
        // heard from where it would have been.
        if (gainL != 0.0f || gainR != 0.0f) {
            float* o = out + 2 * done;
            const std::int16_t* in = s + v.position * channels;
            if (channels == 1) {
                for (int i = 0; i < n; ++i) {
                    const auto x = static_cast<float>(in[i]);
                    o[2 * i] += x * gainL;
                    o[2 * i + 1] += x * gainR;
                }
            } else {
                // Clips with more than two channels give their first two.
                for (int i = 0; i < n; ++i) {
                    o[2 * i] += static_cast<float>(in[i * channels]) * gainL;
                    o[2 * i + 1] += static_cast<float>(in[i * channels + 1]) * gainR;
                }
            }
        }
        v.position += n;
        done += n;
        // Tested even when the buffer is full, so a voice ending exactly with it is reported now
        // and a looping one starts the next call at 0.
        if (v.position >= length) {
            if (!loop) return false;
            v.position = 0;
        }
    }
    return true;
}

// A thousandth of a sample: float frame times summed in double must not lose the last sample.
constexpr double kClockSlack = 1e-3;

}  // namespace

AudioMixer::AudioMixer(Engine& engine) : engine_(engine) {}

AudioMixer::~AudioMixer() = default;

void AudioMixer::setPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool AudioMixer::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void AudioMixer::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    // Infinity counts as 0 too: multiplied by a zero sample it would put NaN into the sum.
    master_ = std::isfinite(volume) ? std::max(volume, 0.0f) : 0.0f;
}

float AudioMixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

bool AudioMixer::pulled() const {
    std::lock_guard lock(mutex_);
    return pulled_;
}

int AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& c : channels_)
        n += (c->mainPlaying ? 1 : 0) + static_cast<int>(c->shots.size());
    return n;
}

int AudioMixer::sourceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(channels_.size());
}

void AudioMixer::attach(std::shared_ptr<SourceChannel> channel) {
    std::lock_guard lock(mutex_);
    // A channel listed twice would be rendered twice per block, each time moving its voices on.
    if (std::find(channels_.begin(), channels_.end(), channel) == channels_.end())
        channels_.push_back(std::move(channel));
}

void AudioMixer::detach(const SourceChannel* channel) {
    std::lock_guard lock(mutex_);
    std::erase_if(channels_, [channel](const auto& c) { return c.get() == channel; });
}

void AudioMixer::mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    // Voices are added into the buffer, so it must start at zero; clearing ahead of the pause test
    // also makes a paused call yield silence.
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    std::lock_guard lock(mutex_);
    // Set before the pause test, so even a paused call takes the clock over from advance().
    pulled_ = true;
    if (paused_) return;
    for (const auto& c : channels_) {
        const float gain = c->mute ? 0.0f : master_ * c->volume;
        const float l = gain * c->left, r = gain * c->right;
        if (c->mainPlaying) c->mainPlaying = renderVoice(c->main, c->loop, l, r, out, frames);
        // The predicate does the rendering; erase_if calls it once per shot, so a shot's last
        // frames are mixed before it is removed.
        std::erase_if(c->shots, [&](Voice& v) {
            return !renderVoice(v, false, l * v.scale, r * v.scale, out, frames);
        });
    }
    limiter_.process(out, frames);
}

void AudioMixer::setListener(const Vec3& position, const Vec3& right) {
    std::lock_guard lock(mutex_);
    hasListener_ = true;
    listener_ = position;
    const float len = glm::length(right);
    // A right vector of almost no length cannot be normalised; the x axis stands in for it.
    listenerRight_ = len > 1e-6f ? right / len : Vec3(1.0f, 0.0f, 0.0f);
}

void AudioMixer::clearListener() {
    std::lock_guard lock(mutex_);
    hasListener_ = false;
}

std::pair<float, float> AudioMixer::earGains(const Vec3& source, float minDistance,
                                             float maxDistance) const {
    if (!hasListener_) return {1.0f, 1.0f};
    const Vec3 to = source - listener_;
    const float d = glm::length(to);
    // Holding hi above lo lets equal distances, say 5 and 5, give a steep drop instead of a
    // division by zero.
    const float lo = std::max(minDistance, 0.0f), hi = std::max(maxDistance, lo + 1e-3f);
    const float fade = std::clamp(1.0f - (d - lo) / (hi - lo), 0.0f, 1.0f);
    // -1 hard left, +1 hard right; a source on the listener is in the middle. A balance law:
    // the middle keeps both ears at full gain, and no side is ever louder than a plain source.
    const float side = d > 1e-4f ? std::clamp(glm::dot(to / d, listenerRight_), -1.0f, 1.0f) : 0.0f;
    // With distances 2 and 10, a source 4 away has fade 0.75; at side 0.5 the left ear gets 0.375
    // and the right 0.75.
    return {fade * std::min(1.0f, 1.0f - side), fade * std::min(1.0f, 1.0f + side)};
}

void AudioMixer::placeLocked(SourceChannel& c) const {
    if (!c.position) return;
    const auto [l, r] = earGains(c.position->position(), c.minDistance, c.maxDistance);
    c.left = l;
    c.right = r;
}

void AudioMixer::advance(float /*deltaTime*/) {
    std::lock_guard lock(mutex_);
    // Comes before the early return, because mix() uses these gains but does not work them out
    // itself.
    for (const auto& c : channels_) placeLocked(*c);
    if (pulled_ || paused_) return;
    frameClock_ += static_cast<double>(engine_.unscaledDeltaTime()) * kSampleRate;
    // A frame of 1/144 s is 333.33 sample frames: 333 are played and the third is carried. A sum
    // just short of 800 still counts as 800, leaving a tiny negative remainder.
    const auto frames = static_cast<std::int64_t>(std::floor(frameClock_ + kClockSlack));
    if (frames <= 0) return;
    frameClock_ -= static_cast<double>(frames);
    for (const auto& c : channels_) {
        if (c->mainPlaying) c->mainPlaying = advanceVoice(c->main, frames, c->loop);
        std::erase_if(c->shots, [&](Voice& v) { return !advanceVoice(v, frames, false); });
    }
}

}  // namespace engine
