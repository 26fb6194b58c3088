/*
 * Builds the level's audio sources and plays them on request. awake() publishes the handler as the
 * shared instance, then turns a table of clips and settings into sources and keeps a handle to
 * each. The cue methods go through restart(), which looks the handle up afresh on every call.
 * callTable() exposes the cues and the clip fields by name, so the clips have to be filled in
 * before awake() reads them.
 */
#include "game/city/audio_handler.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace game {

namespace {

// The handle is resolved at each call, so a cue whose source was never built or is already gone
// does nothing.
void restart(const Source& s) {
    if (engine::AudioSource* a = s.get()) a->play();
}

}  // namespace

// Each call adds one more source component, even for a clip that already has one. The settings are
// complete before addComponent receives them, and the object owns the result; callers who keep it
// should hold a handle, as awake() does.
engine::AudioSource& AudioHandler::getAudioSource(Clip clip, bool loop, bool playAwake, float vol) {
    engine::AudioSource::Settings settings;
    settings.clip = std::move(clip);
    settings.loop = loop;
    settings.playOnAwake = playAwake;
    settings.volume = vol;
    return gameObject().addComponent<engine::AudioSource>(settings);
}

void AudioHandler::awake() {
    instance = engine::Handle<AudioHandler>(*this);
    // A row holds addresses of the handler's own members, so the loop below can read a clip and
    // fill the matching handle without a line of code per sound. The rows are needed only during
    // awake().
    struct Row {
        Source* source;
        const Clip* clip;
        float volume;
        bool loop;
        bool playAwake;
    };
    // Row order is the order in which the sources are built. Volumes are relative gains and may
    // exceed 1: house collisions at 5 are set 25 times as high as the music at 0.2. Music and
    // loading are the two looping sounds, and the music alone asks to play on awake. A new sound
    // needs a clip, a handle and a row here, plus a cue and table entries if it is to be reached
    // by name.
    const Row rows[] = {
        {&DinsaurSoundSource, &DinosaurSound, 2, false, false},
        {&bgMusicAudioSource, &bgMusic, 0.2f, true, true},
        {&buttonClickSource, &buttonClick, 1, false, false},
        {&HornClickSource, &horn, 1, false, false},
        {&FailedClickSource, &Failed, 1, false, false},
        {&CompleteClickSource, &Complete, 1, false, false},
        {&WoodenClipSource, &woodenclip, 1, false, false},
        {&StreetLightSource, &StreetLightsClip, 1, false, false},
        {&BarrelClipSource, &BarrelClip, 1, false, false},
        {&MetalFenceSource, &MetalFenceClip, 3, false, false},
        {&MailBoxSource, &MailBoxClip, 1, false, false},
        {&BrickWallCollisionSource, &BrickWallCollisionClip, 3, false, false},
        {&LoadingSoundSource, &Loading_Sound, 1, true, false},
        {&Gascylindersource, &GasCylinder, 4, false, false},
        {&Treesoundsource, &TreeClip, 2, false, false},
        {&CarsoundSource, &CarCollisonClip, 3, false, false},
        {&HousesoundSource, &HouseCollisionClip, 5, false, false},
        {&PoleSource, &Polesoundclip, 3, false, false},
        {&HelpSource, &Helpsound, 1, false, false},
        {&FemalesoundSource, &SoundFemale, 1, false, false},
    };
    for (const Row& r : rows) *r.source = getAudioSource(*r.clip, r.loop, r.playAwake, r.volume);
    // Runs after the loop because the music's handle is empty until its row has been handled. The
    // explicit start means the music does not hang on the play-on-awake setting alone.
    restart(bgMusicAudioSource);
}

// The number is a command, not an index: -2 stops, -1 plays, and a value such as 0 leaves the
// music as it is. With no live music source every value is ignored.
void AudioHandler::playMusic(int animation) {
    engine::AudioSource* music = bgMusicAudioSource.get();
    if (!music) return;
    if (animation == -2)
        music->stop();
    else if (animation == -1)
        music->play();
}

void AudioHandler::PlayRaorSound() {
    restart(DinsaurSoundSource);
}
// The empty body keeps the name in callTable() valid, so a control bound to this cue still finds
// something to call.
void AudioHandler::playButtonClickSound() {}
void AudioHandler::playHornClickSound() {
    restart(HornClickSource);
}
void AudioHandler::playFailSound() {
    restart(FailedClickSource);
}
void AudioHandler::playCompleteSound() {
    restart(CompleteClickSource);
}
void AudioHandler::playMailBoxSound() {
    restart(MailBoxSource);
}
void AudioHandler::playMetalFenceSound() {
    restart(MetalFenceSource);
}
void AudioHandler::playBarrelClipSound() {
    restart(BarrelClipSource);
}
void AudioHandler::playStreetLightsSound() {
    restart(StreetLightSource);
}
void AudioHandler::playwoodenclipSound() {
    restart(WoodenClipSource);
}
void AudioHandler::playBrickWallCollisionSound() {
    restart(BrickWallCollisionSource);
}
// This source was built with looping on, so a single call keeps sounding until something stops the
// source.
void AudioHandler::playLoadingSound() {
    restart(LoadingSoundSource);
}
void AudioHandler::PlayGasCylinderSound() {
    restart(Gascylindersource);
}
void AudioHandler::PlayTreesound() {
    restart(Treesoundsource);
}
void AudioHandler::PlayCarsounds() {
    restart(CarsoundSource);
}
void AudioHandler::playHousesounds() {
    restart(HousesoundSource);
}
void AudioHandler::PlayPolesound() {
    restart(PoleSource);
}
void AudioHandler::PlayHelp() {
    restart(HelpSource);
}

// The log line is written even when there is no source to restart, so it shows that the cue was
// called, not that a sound was heard.
void AudioHandler::PlayFemaleSound() {
    restart(FemalesoundSource);
    engine::log().info("Play");
}

// The table is built on the first call and then shared by all handlers, which works because it
// holds member pointers and no object state. It extends the Behaviour table, keeping the inherited
// names reachable. The first list holds methods and the second the clip fields. Names are data
// used by scenes and animation events, so their uneven spelling and capitals have to be preserved
// even if a C++ member is renamed.
const engine::CallTable& AudioHandler::callTable() const {
    using H = AudioHandler;
    static const engine::CallTable table =
        engine::CallTable::of<H>(Behaviour::callTable(),
                                 {{"PlayRaorSound", &H::PlayRaorSound},
                                  {"playButtonClickSound", &H::playButtonClickSound},
                                  {"playHornClickSound", &H::playHornClickSound},
                                  {"playFailSound", &H::playFailSound},
                                  {"playCompleteSound", &H::playCompleteSound},
                                  {"playMailBoxSound", &H::playMailBoxSound},
                                  {"playMetalFenceSound", &H::playMetalFenceSound},
                                  {"playBarrelClipSound", &H::playBarrelClipSound},
                                  {"playStreetLightsSound", &H::playStreetLightsSound},
                                  {"playwoodenclipSound", &H::playwoodenclipSound},
                                  {"playBrickWallCollisionSound", &H::playBrickWallCollisionSound},
                                  {"playLoadingSound", &H::playLoadingSound},
                                  {"PlayGasCylinderSound", &H::PlayGasCylinderSound},
                                  {"PlayTreesound", &H::PlayTreesound},
                                  {"PlayCarsounds", &H::PlayCarsounds},
                                  {"playHousesounds", &H::playHousesounds},
                                  {"PlayPolesound", &H::PlayPolesound},
                                  {"PlayHelp", &H::PlayHelp},
                                  {"PlayFemaleSound", &H::PlayFemaleSound},
                                  {"playMusic", &H::playMusic}},
                                 {{"bgMusic", &H::bgMusic},
                                  {"buttonClick", &H::buttonClick},
                                  {"DinosaurSound", &H::DinosaurSound},
                                  {"Loading_Sound", &H::Loading_Sound},
                                  {"Failed", &H::Failed},
                                  {"Complete", &H::Complete},
                                  {"horn", &H::horn},
                                  {"TreeClip", &H::TreeClip},
                                  {"CarCollisonClip", &H::CarCollisonClip},
                                  {"HouseCollisionClip", &H::HouseCollisionClip},
                                  {"BrickWallCollisionClip", &H::BrickWallCollisionClip},
                                  {"MailBoxClip", &H::MailBoxClip},
                                  {"MetalFenceClip", &H::MetalFenceClip},
                                  {"StreetLightsClip", &H::StreetLightsClip},
                                  {"BarrelClip", &H::BarrelClip},
                                  {"woodenclip", &H::woodenclip},
                                  {"GasCylinder", &H::GasCylinder},
                                  {"Polesoundclip", &H::Polesoundclip},
                                  {"Helpsound", &H::Helpsound},
                                  {"SoundFemale", &H::SoundFemale}});
    return table;
}

}  // namespace game
