#pragma once
// The sound device: SDL's audio thread pulls 48 kHz stereo float frames straight from the
// engine's mixer. Without a device the game runs muted (and says so once).
#include <memory>
#include <string>

#include <SDL2/SDL.h>

namespace engine {
class AudioMixer;
}

namespace client {

class AudioOutput {
  public:
    // Opens and starts the device; without a mixer or a device it stays silent.
    explicit AudioOutput(std::shared_ptr<engine::AudioMixer> mixer);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool playing() const { return device_ != 0; }

  private:
    // Opens the device; why not, when the game must run muted.
    std::string start();
    static void pull(void* self, Uint8* stream, int bytes);

    std::shared_ptr<engine::AudioMixer> mixer_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace client
