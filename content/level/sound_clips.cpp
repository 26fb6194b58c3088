#include "content/level/sound_clips.hpp"

#include "engine/audio/clip_factory.hpp"
#include "engine/core/game_object.hpp"
#include "game/city/audio_handler.hpp"

namespace content {

void addSoundCuePlayer(engine::Scene& s) {
    auto& audio = s.createObject("AudioHandler").addComponent<game::AudioHandler>();
    audio.bgMusic = engine::toneClip("music", 110.0f, 4.0f, 0.15f, 0.5f);
    audio.DinosaurSound = engine::noiseClip("roar", 0.8f, 0.6f, 7, 0.3f);
    audio.MetalFenceClip = engine::toneClip("fence", 660.0f, 0.3f, 0.4f, 0.2f);
    audio.TreeClip = engine::noiseClip("tree", 0.5f, 0.4f, 3, 0.3f);
    audio.Polesoundclip = engine::toneClip("pole", 330.0f, 0.4f, 0.4f, 0.3f);
    audio.GasCylinder = engine::noiseClip("gas", 0.7f, 0.5f, 11, 0.5f);
    audio.CarCollisonClip = engine::noiseClip("car", 0.9f, 0.6f, 13, 0.6f);
    audio.HouseCollisionClip = engine::noiseClip("house", 1.5f, 0.7f, 17, 1.0f);
    audio.BrickWallCollisionClip = engine::noiseClip("bricks", 0.4f, 0.5f, 19, 0.3f);
    audio.horn = engine::toneClip("horn", 440.0f, 0.5f, 0.3f, 0.1f);
}

}  // namespace content
