#pragma once
// Every sound of the game, synthesised on first use and kept for the run: the effects (each
// with a few takes, see AudioClip::variations) in one go, each music loop on its own when a
// scene first asks for it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "game/state/family.hpp"
#include "game/world/city/level_sounds.hpp"

namespace content::sounds {

using Clip = std::shared_ptr<const engine::AudioClip>;

struct Effects {
    Clip roar[3];  // by family
    Clip woodCrash, metalCrash, treeCreak, glassBreak, brickCrumble, carExplosion, gasExplosion,
        buildingRumble, maleCry, femaleCry, buttonClick, carHorn, barrelHit, loadingLoop, success,
        fail, alarm;
    // Wall-clock seconds the synthesis took, for the start-up log.
    double synthesisSeconds = 0.0;
};

// Takes made of each effect.
inline constexpr int kTakes = 3;

const Effects& effects();
Clip menuMusic();
// 1: the first city, 2: the second.
Clip cityMusic(int city);

// A sound already made under `name` ("roar-1", "city2-music"), or null; nothing is made.
Clip madeClip(std::string_view name);
// The name of `clip` when it is one this library made, else empty.
std::string madeClipName(const void* clip);

// Hands the level's cue player its clips: the roar of `family` and the music of `city`.
void giveClips(game::LevelSounds& handler, game::Family family, int city);

}  // namespace content::sounds
