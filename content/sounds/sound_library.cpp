/*
 * Builds the game's clips from synthesised or cached buffers and hands them out by field, by name
 * or as a level's set. The first call to effects() starts one task per multi-take cue, makes the
 * single sounds on the calling thread meanwhile, then waits for all of them; each music loop is
 * made separately on its first request. Every finished clip passes through keep(), which enters it
 * in a mutex-guarded map that the lookups by name and by address search.
 */
#include "content/sounds/sound_library.hpp"

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>

#include "content/sounds/cues.hpp"
#include "content/sounds/music.hpp"
#include "content/sounds/sound_cache.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/log.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace content::sounds {

namespace {

// Made once per synthesiser version and kept in the user's cache folder between runs.
const SoundCache& cache() {
    static const SoundCache c(SoundCache::userFolder(), STOMPTOWN_SYNTH_VERSION);
    return c;
}

// Every sound made so far by name, for scene files that name them.
std::mutex& madeMutex() {
    static std::mutex m;
    return m;
}
// The transparent comparison lets find() take a string_view without building a string. Hold
// madeMutex() while using the map.
std::map<std::string, Clip, std::less<>>& madeClips() {
    static std::map<std::string, Clip, std::less<>> m;
    return m;
}
// Called from several threads at once during makeEffects(), hence the lock. The map shares
// ownership, so a kept clip stays alive for the run; a name already present keeps its first clip.
Clip keep(Clip c) {
    const std::lock_guard lock(madeMutex());
    madeClips().emplace(c->name, c);
    return c;
}

// Take 0 becomes the main clip and carries the others as variations: "wood" holds "wood1" and
// "wood2". Only the main clip is entered in the map.
Clip takes(const std::string& name, const std::function<Buffer(int)>& make) {
    std::vector<Buffer> made = cache().obtain(name, kTakes, make);
    std::vector<Clip> others;
    for (int t = 1; t < kTakes; ++t)
        others.push_back(engine::sampledClip(name + std::to_string(t), std::move(made[t])));
    return keep(engine::sampledClip(name, std::move(made[0]), std::move(others)));
}

Clip single(const std::string& name, const std::function<Buffer()>& make) {
    std::vector<Buffer> made = cache().obtain(name, 1, [&make](int) { return make(); });
    return keep(engine::sampledClip(name, std::move(made[0])));
}

// Jobs hold pointers to fields of the local e, so each result must be collected before e is
// returned.
Effects makeEffects() {
    const auto started = std::chrono::steady_clock::now();
    Effects e;
    // Each cue on its own thread: they share nothing, and start-up waits for the slowest.
    std::vector<std::pair<Clip*, std::future<Clip>>> jobs;
    auto job = [&jobs](Clip& into, std::string name, std::function<Buffer(int)> make) {
        jobs.emplace_back(
            &into, std::async(std::launch::async, [name = std::move(name), make = std::move(make)] {
                return takes(name, make);
            }));
    };
    for (game::Family f : game::kFamilies)
        job(e.roar[static_cast<int>(f)], "roar-" + std::to_string(static_cast<int>(f)),
            [f](int t) { return roar(f, t); });
    job(e.woodCrash, "wood", woodCrash);
    job(e.metalCrash, "metal", metalCrash);
    job(e.treeCreak, "tree", treeCreak);
    job(e.glassBreak, "glass", glassBreak);
    job(e.brickCrumble, "brick", brickCrumble);
    job(e.carExplosion, "car-explosion", carExplosion);
    job(e.gasExplosion, "gas-explosion", gasExplosion);
    job(e.buildingRumble, "rumble", buildingRumble);
    job(e.maleCry, "cry-man", [](int t) { return cry(false, t); });
    job(e.femaleCry, "cry-woman", [](int t) { return cry(true, t); });
    job(e.buttonClick, "click", buttonClick);
    job(e.carHorn, "horn", carHorn);
    job(e.barrelHit, "barrel", barrelHit);
    job(e.alarm, "alarm", alarm);
    // These run on the calling thread while the jobs above are at work.
    e.loadingLoop = single("loading", loadingLoop);
    e.success = single("success", successJingle);
    e.fail = single("fail", failJingle);
    // Waits for each job in turn and stores its clip from this thread; an exception thrown in a
    // job comes out here.
    for (auto& [into, result] : jobs) *into = result.get();
#if defined(__GLIBC__)
    // Each job freed its floats on its own thread's heap, which keeps the pages: give them back.
    malloc_trim(0);
#endif
    // Includes the time spent reading the cache, so a start with stored sounds gives a small
    // figure.
    e.synthesisSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    engine::log().debug("sounds: effects made in {:.0f} ms", e.synthesisSeconds * 1000.0);
    return e;
}

Clip timed(const char* name, const std::function<Buffer()>& make) {
    const auto started = std::chrono::steady_clock::now();
    Clip c = single(name, make);
    engine::log().debug(
        "sounds: {} made in {:.0f} ms", name,
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() * 1000.0);
    return c;
}

}  // namespace

const Effects& effects() {
    // Initialisation of a local static runs once; other threads that call meanwhile wait for it to
    // finish.
    static const Effects e = makeEffects();
    return e;
}

Clip menuMusic() {
    static const Clip c = timed("menu-music", [] { return renderMenuMusic(); });
    return c;
}

Clip cityMusic(int city) {
    // Two separate statics, so asking for one city's music does not make the other's. Zero and
    // negative numbers get the first loop, anything above 1 the second.
    if (city <= 1) {
        static const Clip first = timed("city1-music", [] { return renderCityMusic(1); });
        return first;
    }
    static const Clip second = timed("city2-music", [] { return renderCityMusic(2); });
    return second;
}

Clip madeClip(std::string_view name) {
    const std::lock_guard lock(madeMutex());
    const auto it = madeClips().find(name);
    return it == madeClips().end() ? nullptr : it->second;
}

// Compares addresses one by one. Null gives an empty name, and so does a variation such as
// "wood1", as only main clips are in the map.
std::string madeClipName(const void* clip) {
    const std::lock_guard lock(madeMutex());
    for (const auto& [name, c] : madeClips())
        if (c.get() == clip) return name;
    return {};
}

// The first call may take long, as it makes whatever effects and music are not there yet. Several
// cues share one clip: mailbox and metal fence both get the metal crash, poles and wooden things
// the wood crash.
void giveClips(game::LevelSounds& h, game::Family family, int city) {
    const Effects& e = effects();
    h.bgMusic = cityMusic(city);
    h.buttonClick = e.buttonClick;
    h.DinosaurSound = e.roar[static_cast<int>(family)];
    h.Loading_Sound = e.loadingLoop;
    h.Failed = e.fail;
    h.Complete = e.success;
    h.horn = e.carHorn;
    h.TreeClip = e.treeCreak;
    h.CarCollisonClip = e.carExplosion;
    h.HouseCollisionClip = e.buildingRumble;
    h.BrickWallCollisionClip = e.brickCrumble;
    h.MailBoxClip = e.metalCrash;
    h.MetalFenceClip = e.metalCrash;
    h.StreetLightsClip = e.glassBreak;
    h.BarrelClip = e.barrelHit;
    h.woodenclip = e.woodCrash;
    h.GasCylinder = e.gasExplosion;
    h.Polesoundclip = e.woodCrash;
    h.Helpsound = e.maleCry;
    h.SoundFemale = e.femaleCry;
}

}  // namespace content::sounds
