#include "client/audio_output.hpp"

#include <cstring>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"

namespace client {

AudioOutput::AudioOutput(std::shared_ptr<engine::AudioMixer> mixer) : mixer_(std::move(mixer)) {
    if (!mixer_) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log().warn("no sound: {}; the game runs muted", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = engine::AudioMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = engine::AudioMixer::kChannels;
    want.samples = 1024;
    want.callback = &AudioOutput::pull;
    want.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device_ == 0) {
        engine::log().warn("no sound device ({}); the game runs muted", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    // Closing waits for the callback to finish, so the mixer is not used after this.
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::pull(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float) * engine::AudioMixer::kChannels);
    if (!out->mixer_ || frames <= 0) {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    out->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace client
