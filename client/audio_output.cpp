#include "client/audio_output.hpp"

#include <cstring>
#include <string>

#include "client/stderr_capture.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"

namespace client {

AudioOutput::AudioOutput(std::shared_ptr<engine::AudioMixer> mixer) : mixer_(std::move(mixer)) {
    if (!mixer_) return;
    // The sound libraries print their own errors while SDL tries them (ALSA without a card
    // writes eight lines); they are kept for the debug log, and the player gets our one line.
    StderrCapture noise;
    const std::string failure = start();
    for (const std::string& line : noise.finish()) engine::log().debug("sound: {}", line);
    if (!failure.empty()) {
        engine::log().warn("{}; the game runs muted", failure);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

std::string AudioOutput::start() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound: ") + SDL_GetError();
    SDL_AudioSpec want{};
    want.freq = engine::AudioMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = engine::AudioMixer::kChannels;
    want.samples = 1024;
    want.callback = &AudioOutput::pull;
    want.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device_ == 0) return std::string("no sound device (") + SDL_GetError() + ")";
    return {};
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
