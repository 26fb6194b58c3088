#pragma once
// The game's sound effects, one function per cue; `take` picks a variation (pitch, timing and
// the noise all change with it), each normalised and faded at its ends.
#include <cstdint>

#include "content/sounds/synth.hpp"
#include "game/state/family.hpp"

namespace content::sounds {

Buffer roar(game::Family family, int take);
Buffer woodCrash(int take);
Buffer metalCrash(int take);
Buffer treeCreak(int take);
Buffer glassBreak(int take);
Buffer brickCrumble(int take);
Buffer carExplosion(int take);
Buffer gasExplosion(int take);
Buffer buildingRumble(int take);
Buffer cry(bool woman, int take);
Buffer buttonClick(int take);
Buffer carHorn(int take);
Buffer barrelHit(int take);
// A patrol's alarm when it notices the creature: two quick rising sweeps of a siren.
Buffer alarm(int take);
// A loop for the loading screen: seamless when played on repeat.
Buffer loadingLoop();
// Short jingles for a level won and a level lost.
Buffer successJingle();
Buffer failJingle();

}  // namespace content::sounds
