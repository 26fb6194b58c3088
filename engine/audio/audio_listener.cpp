/*
 * Hands the mixer this object's position and right axis on every late update and withdraws them on
 * disable; without a mixer service both do nothing.
 */
#include "engine/audio/audio_listener.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void AudioListener::lateUpdate() {
    if (auto* mixer = engine().service<AudioMixer>())
        mixer->setListener(transform().position(), transform().right());
}

void AudioListener::onDisable() {
    if (auto* mixer = engine().service<AudioMixer>()) mixer->clearListener();
}

}  // namespace engine
