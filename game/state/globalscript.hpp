#pragma once
// Process-wide state of a run: the running level score, the challenge counters and targets, the
// next-level counters and a few flags. Never instantiated and never saved; switching scenes
// keeps every value, so each reset happens in the component that owns that moment.
//
// Every field registers its start-up value with engine::StaticReset, so tests can put it back.

#include "engine/core/static_reset.hpp"

namespace game {

struct Globalscript {
    Globalscript() = delete;

    // Running score of the level being played; fractional prop scores add up here.
    static inline float Score = 0.0f;
    // Level counter of the run: next-level buttons advance it, restart steps it back.
    static inline int currentlevel = 1;
    // Rotating index 0..8, advanced by the next-level buttons.
    static inline int spawnPonits = 0;
    static inline int pedestriansCount = 0;
    static inline int animalsCount = 0;
    static inline int busesCount = 0;
    static inline int buildingsCount = 0;
    // Target for animalsCount and busesCount in the current challenge level.
    static inline int totalTarget = 0;
    // Target for pedestriansCount and buildingsCount in the current challenge level.
    static inline int totalTarget1 = 0;
    static inline int points = 0;
    static inline int totalPoints = 0;
    // Shared alarm flag of the pedestrian walkers.
    static inline bool Civilliansound = false;
    // True while the creature is grounded and moving; props ignore contacts otherwise.
    static inline bool checkMovement = false;
    static inline engine::StaticReset staticReset{
        Score,       currentlevel,   spawnPonits,  pedestriansCount, animalsCount,
        busesCount,  buildingsCount, totalTarget,  totalTarget1,     points,
        totalPoints, Civilliansound, checkMovement};
};

}  // namespace game
