#pragma once
// The level's sound-cue player. When created it builds one audio source per sound from the
// clips the scene gives it and starts the music (muted when the player switched the music off
// in the settings; the cues play all the same). A cue restarts its own source, so different
// sounds overlap while a second trigger of the same sound cuts off the first.
//
// Interface sounds (music, clicks, loading, fail, complete) sit on the handler's object and
// play flat. Every world sound has a child object of its own carrying its positioned source:
// playAt moves that child to the place before restarting it, so the sound pans and fades from
// the camera's listener; the named cues (called by name from the scene or an animation event)
// play at the handler's own place.
#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {

using Clip = std::shared_ptr<const engine::AudioClip>;
using Source = engine::Handle<engine::AudioSource>;

class LevelSounds : public engine::Behaviour {
  public:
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
    // Silent on purpose: the click is played by the buttons themselves.
    void playButtonClickSound();
    void playHornClickSound();
    void playFailSound();
    void playCompleteSound();
    void playMailBoxSound();
    void playMetalFenceSound();
    void playBarrelClipSound();
    void playStreetLightsSound();
    void playwoodenclipSound();
    void playBrickWallCollisionSound();
    void playLoadingSound();
    void PlayGasCylinderSound();
    void PlayTreesound();
    void PlayCarsounds();
    void playHousesounds();
    void PlayPolesound();
    void PlayHelp();
    void PlayFemaleSound();
    // At a place; it writes its log line too, as the named cue does.
    void PlayFemaleSound(const engine::Vec3& at);

    // The cues, so that controls and animation events can call them by name.
    const engine::CallTable& callTable() const override;

  private:
    // Adds a positioned source with these settings on a new child object named after the sound.
    engine::AudioSource& worldSource(const char* name, engine::AudioSource::Settings settings);
};

}  // namespace game
