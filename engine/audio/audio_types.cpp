/*
 * Ties each audio component type to the string by which the registry knows it.
 */
#include "engine/audio/audio_types.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"

namespace engine {

void registerAudioTypes(TypeRegistry& r) {
    r.add<AudioSource>("AudioSource");
    r.add<AudioListener>("AudioListener");
}

}  // namespace engine
