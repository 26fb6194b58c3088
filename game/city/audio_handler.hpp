#pragma once
// The level's sound-cue player. When created it builds one audio source per sound from the
// clips the scene gives it and starts the music. A cue restarts its own source, so different
// sounds overlap while a second trigger of the same sound cuts off the first.
//
// Interface sounds (music, clicks, loading, fail, complete) sit on the handler's object and
// play flat. Every world sound has a child object of its own carrying its positioned source: a
// cue given a place moves that child there before restarting it, so the sound pans and fades
// from the camera's listener; the same cue without a place (called by name from the scene or
// an animation event) plays at the handler's own place.
#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/static_reset.hpp"

namespace game {

using Clip = std::shared_ptr<const engine::AudioClip>;
using Source = engine::Handle<engine::AudioSource>;

class AudioHandler : public engine::Behaviour {
  public:
    static inline engine::Handle<AudioHandler> instance;
    static inline engine::StaticReset staticReset{instance};

    // Clips, set in the scene. An empty one gives a silent source.
    Clip bgMusic, buttonClick, DinosaurSound, Loading_Sound, Failed, Complete, horn, TreeClip,
        CarCollisonClip, HouseCollisionClip, BrickWallCollisionClip, MailBoxClip, MetalFenceClip,
        StreetLightsClip, BarrelClip, woodenclip, GasCylinder, Polesoundclip, Helpsound,
        SoundFemale;

    // The sources, built in this order when the handler is created. Other components start
    // some of them directly (the creature's attacks, cars, barrels, buildings) through playAt.
    Source DinsaurSoundSource, bgMusicAudioSource, buttonClickSource, HornClickSource,
        FailedClickSource, CompleteClickSource, WoodenClipSource, StreetLightSource,
        BarrelClipSource, MetalFenceSource, MailBoxSource, BrickWallCollisionSource,
        LoadingSoundSource, Gascylindersource, Treesoundsource, CarsoundSource, HousesoundSource,
        PoleSource, HelpSource, FemalesoundSource;

    void awake() override;

    // Adds a source with this clip and settings to the handler's object.
    engine::AudioSource& getAudioSource(Clip clip, bool loop, bool playAwake, float vol);

    // Restarts one of the sources; a world sound first moves to `at`. An interface sound
    // ignores the place and stays flat.
    void playAt(const Source& source, const engine::Vec3& at);

    // -2 stops the music, -1 starts it from the beginning, anything else does nothing.
    void playMusic(int animation);
    void PlayRaorSound();
    void PlayRaorSound(const engine::Vec3& at);
    // Silent on purpose: the click is played by the buttons themselves.
    void playButtonClickSound();
    void playHornClickSound();
    void playHornClickSound(const engine::Vec3& at);
    void playFailSound();
    void playCompleteSound();
    void playMailBoxSound();
    void playMailBoxSound(const engine::Vec3& at);
    void playMetalFenceSound();
    void playMetalFenceSound(const engine::Vec3& at);
    void playBarrelClipSound();
    void playBarrelClipSound(const engine::Vec3& at);
    void playStreetLightsSound();
    void playStreetLightsSound(const engine::Vec3& at);
    void playwoodenclipSound();
    void playwoodenclipSound(const engine::Vec3& at);
    void playBrickWallCollisionSound();
    void playBrickWallCollisionSound(const engine::Vec3& at);
    void playLoadingSound();
    void PlayGasCylinderSound();
    void PlayGasCylinderSound(const engine::Vec3& at);
    void PlayTreesound();
    void PlayTreesound(const engine::Vec3& at);
    void PlayCarsounds();
    void PlayCarsounds(const engine::Vec3& at);
    void playHousesounds();
    void playHousesounds(const engine::Vec3& at);
    void PlayPolesound();
    void PlayPolesound(const engine::Vec3& at);
    void PlayHelp();
    void PlayHelp(const engine::Vec3& at);
    void PlayFemaleSound();
    void PlayFemaleSound(const engine::Vec3& at);

    // The cues, so that controls and animation events can call them by name.
    const engine::CallTable& callTable() const override;

  private:
    // Adds a positioned source with these settings on a new child object named after the sound.
    engine::AudioSource& worldSource(const char* name, engine::AudioSource::Settings settings);
};

}  // namespace game
