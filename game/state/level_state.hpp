#pragma once
// The state of the level being played: its running score, the challenge counters and targets,
// the next-level counters of the run and two shared world flags.
//
// An engine service rather than a component of the level's scene: the run's level counter and
// spawn-point index must outlive the restart and next-level reloads of the scene, and the props,
// inhabitants and screens of a level all reach one copy without a handle to each other. Nothing
// here is saved; each value is reset by the component that owns that moment (the level's score
// checker, the eating rules, the level screen).
#include "engine/core/component.hpp"

namespace game {

class LevelState {
  public:
    // The score event: props, mission targets and meals raise it with the points they earn.
    // The level's ending credits the whole-number part to the wallet, once.
    void scored(float points) { score_ += points; }
    float score() const { return score_; }
    // A new level starts from nothing; a restart takes back what the abandoned attempt scored.
    void resetScore() { score_ = 0.0f; }
    void takeBack(float points) { score_ -= points; }

    // Challenge counters of the level and their targets.
    int pedestriansEaten = 0;
    int animalsEaten = 0;
    int busesDestroyed = 0;
    int buildingsDestroyed = 0;
    // Target for animalsEaten and busesDestroyed in the current challenge level.
    int animalsOrBusesTarget = 0;
    // Target for pedestriansEaten and buildingsDestroyed in the current challenge level.
    int pedestriansOrBuildingsTarget = 0;
    // The eating objective of challenge levels 1 to 3: raised by the eating rules when it is met,
    // cleared by the score check as it takes the success.
    bool checkTarget = false;
    // The points panel of a building level: points gained and the level's total.
    int points = 0;
    int totalPoints = 0;

    // Level counter of the run: next-level buttons advance it, restart steps it back.
    int runLevel = 1;
    // Rotating index 0..8 of the spawn point, advanced by the next-level buttons.
    int spawnPoint = 0;

    // Shared alarm flag of the pedestrian walkers.
    bool pedestrianAlarm = false;
    // True while the creature is grounded and moving; props ignore contacts otherwise.
    bool creatureMoving = false;

  private:
    float score_ = 0.0f;
};

// The LevelState of the engine `from` belongs to (installed at start-up; missing throws).
LevelState& levelState(const engine::Component& from);

}  // namespace game
