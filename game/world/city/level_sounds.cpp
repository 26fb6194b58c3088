/*
 * Builds the level's audio sources and plays them. On waking, the handler publishes itself in
 * LevelCues, then walks a table that pairs each source handle with its clip, volume and reach, and
 * fills the handles that are still empty. Flat sounds become components on the handler itself, the
 * others sit on child objects that playAt moves before playing. Named cues and placed calls end in
 * the same shared sources, and the playing code tests a handle before using it.
 */
#include "game/world/city/level_sounds.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/city/level_cues.hpp"

namespace game {

namespace {

// How far a sound carries, in metres: full volume up to the first, silent from the second. The
// follow camera stays about 15 m from the creature, so what happens at its feet (and its roar)
// plays at full volume; crashes carry across several blocks, people's cries not so far.
struct Reach {
    // Measured from the listener. A maxDistance of 0 marks a sound as flat, so a placed sound
    // needs a value above 0.
    float minDistance, maxDistance;
    // An interface sound: on the handler, not placed.
    bool flat() const { return maxDistance <= 0; }
};
constexpr Reach kFlat{0, 0};
// At 100 m from the listener a kVoice sound is already silent, while kProp, kCrash and kRoar still
// carry.
constexpr Reach kVoice{16, 70};
constexpr Reach kProp{16, 120};
constexpr Reach kCrash{20, 180};
constexpr Reach kRoar{30, 250};

// Plays a source where it is, for sounds that need no place; an empty handle is passed over.
void restart(const Source& s) {
    if (engine::AudioSource* a = s.get()) a->play();
}

}  // namespace

// Builds a flat source: the spatial setting keeps its default and the component goes on the
// handler's own object, next to the other flat ones.
engine::AudioSource& LevelSounds::getAudioSource(Clip clip, bool loop, bool playAwake, float vol) {
    engine::AudioSource::Settings settings;
    settings.clip = std::move(clip);
    settings.loop = loop;
    settings.playOnAwake = playAwake;
    settings.volume = vol;
    return gameObject().addComponent<engine::AudioSource>(settings);
}

engine::AudioSource& LevelSounds::worldSource(const char* name,
                                              engine::AudioSource::Settings settings) {
    // Set here and not by the caller, because playAt moves a source only when it is spatial.
    settings.spatial = true;
    // An object of its own lets each sound be moved without dragging the handler or the other
    // sounds along.
    engine::GameObject& place = scene().createObject(name, &gameObject());
    return place.addComponent<engine::AudioSource>(std::move(settings));
}

void LevelSounds::awake() {
    // Without the service the sources are still built, but levelSounds() finds no player and the
    // props stay silent.
    if (auto* cues = engine().service<LevelCues>())
        cues->sounds = engine::Handle<LevelSounds>(*this);
    // One row per sound. The pointers refer to this handler's own members, so the loop can fill a
    // handle and read a clip without naming either.
    struct Row {
        const char* name;
        Source* source;
        const Clip* clip;
        float volume;
        bool loop;
        bool playAwake;
        Reach reach;
    };
    // The table is not static because its addresses belong to this instance; a static one would go
    // on pointing at the first handler.
    const Row rows[] = {
        {"DinsaurSoundSource", &DinsaurSoundSource, &DinosaurSound, 2, false, false, kRoar},
        {"bgMusicAudioSource", &bgMusicAudioSource, &bgMusic, 0.2f, true, true, kFlat},
        {"buttonClickSource", &buttonClickSource, &buttonClick, 1, false, false, kFlat},
        {"HornClickSource", &HornClickSource, &horn, 1, false, false, kProp},
        {"FailedClickSource", &FailedClickSource, &Failed, 1, false, false, kFlat},
        {"CompleteClickSource", &CompleteClickSource, &Complete, 1, false, false, kFlat},
        {"WoodenClipSource", &WoodenClipSource, &woodenclip, 1, false, false, kProp},
        {"StreetLightSource", &StreetLightSource, &StreetLightsClip, 1, false, false, kProp},
        {"BarrelClipSource", &BarrelClipSource, &BarrelClip, 1, false, false, kProp},
        {"MetalFenceSource", &MetalFenceSource, &MetalFenceClip, 3, false, false, kProp},
        {"MailBoxSource", &MailBoxSource, &MailBoxClip, 1, false, false, kProp},
        {"BrickWallCollisionSource", &BrickWallCollisionSource, &BrickWallCollisionClip, 3, false,
         false, kCrash},
        {"LoadingSoundSource", &LoadingSoundSource, &Loading_Sound, 1, true, false, kFlat},
        {"Gascylindersource", &Gascylindersource, &GasCylinder, 4, false, false, kCrash},
        {"Treesoundsource", &Treesoundsource, &TreeClip, 2, false, false, kProp},
        {"CarsoundSource", &CarsoundSource, &CarCollisonClip, 3, false, false, kCrash},
        {"HousesoundSource", &HousesoundSource, &HouseCollisionClip, 5, false, false, kCrash},
        {"PoleSource", &PoleSource, &Polesoundclip, 3, false, false, kProp},
        {"HelpSource", &HelpSource, &Helpsound, 1, false, false, kVoice},
        {"FemalesoundSource", &FemalesoundSource, &SoundFemale, 1, false, false, kVoice},
    };
    for (const Row& r : rows) {
        // A handler read from a scene file comes with its sources.
        if (r.source->get()) continue;
        // For kFlat, 0 <= 0 holds and the sound stays on the handler; kProp has 120, so the horn
        // gets a child object placed in the world.
        if (r.reach.flat()) {
            *r.source = getAudioSource(*r.clip, r.loop, r.playAwake, r.volume);
            continue;
        }
        *r.source = worldSource(r.name, {.clip = *r.clip,
                                         .volume = r.volume,
                                         .loop = r.loop,
                                         .playOnAwake = r.playAwake,
                                         .minDistance = r.reach.minDistance,
                                         .maxDistance = r.reach.maxDistance});
    }
    // Music switched off in the settings is muted alone: every cue still plays.
    if (const auto* store = engine().service<engine::PrefsStore>())
        if (engine::AudioSource* music = bgMusicAudioSource.get())
            music->setMute(store->getInt(keys::Music) == keys::SwitchedOff);
    // Starts the music explicitly, so a source that came with the scene plays whatever its own
    // settings say. Muting is separate from playing: switched-off music runs on unheard. Without a
    // preferences store the mute state is left as it was.
    restart(bgMusicAudioSource);
}

// The move comes before the play so that the sound starts at its new place. Each source has a
// single position: a second call while it still sounds takes it to the second place and starts it
// over.
void LevelSounds::playAt(const Source& source, const engine::Vec3& at) {
    engine::AudioSource* s = source.get();
    if (!s) return;
    // A flat source shares the handler's object, so moving it would carry the handler away, and
    // with it the child sources and the place where the named cues play.
    if (s->spatial()) s->transform().setPosition(at);
    s->play();
}

// The mute set in awake is not touched here, so starting the music with -1 leaves the player's
// switch in force. Other values, 0 included, pass both tests and change nothing.
void LevelSounds::playMusic(int animation) {
    engine::AudioSource* music = bgMusicAudioSource.get();
    if (!music) return;
    if (animation == -2)
        music->stop();
    else if (animation == -1)
        music->play();
}

// A call by name carries no place, so this and the other world cues pass the handler's position,
// which also brings the shared source back there from wherever it last played.
void LevelSounds::PlayRaorSound() {
    playAt(DinsaurSoundSource, transform().position());
}
// Stays in the call table, so a call by name still finds a method.
void LevelSounds::playButtonClickSound() {}
void LevelSounds::playHornClickSound() {
    playAt(HornClickSource, transform().position());
}
// A flat sound has no place to move to, so restart is enough.
void LevelSounds::playFailSound() {
    restart(FailedClickSource);
}
void LevelSounds::playCompleteSound() {
    restart(CompleteClickSource);
}
void LevelSounds::playMailBoxSound() {
    playAt(MailBoxSource, transform().position());
}
void LevelSounds::playMetalFenceSound() {
    playAt(MetalFenceSource, transform().position());
}
void LevelSounds::playBarrelClipSound() {
    playAt(BarrelClipSource, transform().position());
}
void LevelSounds::playStreetLightsSound() {
    playAt(StreetLightSource, transform().position());
}
void LevelSounds::playwoodenclipSound() {
    playAt(WoodenClipSource, transform().position());
}
void LevelSounds::playBrickWallCollisionSound() {
    playAt(BrickWallCollisionSource, transform().position());
}
// This source is built with loop set, so one call keeps it sounding until something stops it.
void LevelSounds::playLoadingSound() {
    restart(LoadingSoundSource);
}
void LevelSounds::PlayGasCylinderSound() {
    playAt(Gascylindersource, transform().position());
}
void LevelSounds::PlayTreesound() {
    playAt(Treesoundsource, transform().position());
}
void LevelSounds::PlayCarsounds() {
    playAt(CarsoundSource, transform().position());
}
void LevelSounds::playHousesounds() {
    playAt(HousesoundSource, transform().position());
}
void LevelSounds::PlayPolesound() {
    playAt(PoleSource, transform().position());
}
void LevelSounds::PlayHelp() {
    playAt(HelpSource, transform().position());
}

// Goes through the placed overload, which writes the log line, so each call logs once.
void LevelSounds::PlayFemaleSound() {
    PlayFemaleSound(transform().position());
}
void LevelSounds::PlayFemaleSound(const engine::Vec3& at) {
    playAt(FemalesoundSource, at);
    // Written even when the handle is empty and nothing sounds, since playAt simply returns in
    // that case.
    engine::log().debug("Play");
}

namespace {

// Picks the cue without a place out of its overloads, for the table of calls by name.
constexpr auto byName(void (LevelSounds::*cue)()) {
    // The parameter type settles which overload is meant; &H::PlayFemaleSound alone would be
    // ambiguous inside the table's braces.
    return cue;
}

}  // namespace

// Extends the Behaviour table with the cues as callable names, then with the clips and sources as
// named fields. A new cue, clip or source has to be entered here as well before this table can
// find it by name, and changing a string breaks whatever still uses the old one.
const engine::CallTable& LevelSounds::callTable() const {
    using H = LevelSounds;
    // Built at the first call and shared by all handlers, which works because it holds member
    // pointers and not addresses inside one instance.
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
                                  {"PlayFemaleSound", byName(&H::PlayFemaleSound)},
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
                                  {"SoundFemale", &H::SoundFemale},
                                  {"DinsaurSoundSource", &H::DinsaurSoundSource},
                                  {"bgMusicAudioSource", &H::bgMusicAudioSource},
                                  {"buttonClickSource", &H::buttonClickSource},
                                  {"HornClickSource", &H::HornClickSource},
                                  {"FailedClickSource", &H::FailedClickSource},
                                  {"CompleteClickSource", &H::CompleteClickSource},
                                  {"WoodenClipSource", &H::WoodenClipSource},
                                  {"StreetLightSource", &H::StreetLightSource},
                                  {"BarrelClipSource", &H::BarrelClipSource},
                                  {"MetalFenceSource", &H::MetalFenceSource},
                                  {"MailBoxSource", &H::MailBoxSource},
                                  {"BrickWallCollisionSource", &H::BrickWallCollisionSource},
                                  {"LoadingSoundSource", &H::LoadingSoundSource},
                                  {"Gascylindersource", &H::Gascylindersource},
                                  {"Treesoundsource", &H::Treesoundsource},
                                  {"CarsoundSource", &H::CarsoundSource},
                                  {"HousesoundSource", &H::HousesoundSource},
                                  {"PoleSource", &H::PoleSource},
                                  {"HelpSource", &H::HelpSource},
                                  {"FemalesoundSource", &H::FemalesoundSource}});
    return table;
}

}  // namespace game
