#pragma once
// The mission targets of challenge levels 4 to 10: a signal bus (MissionTargetBus) or a signal
// building (MissionTargetBuilding) withstands four blows of the creature's head, wobbling at each,
// and collapses at the fifth: it scores 100, raises its counter, ends the level when the mission
// is done and vanishes in an explosion 3 seconds later.
//
// Sibling components, each used only if present: a rotation tween (the wobble), a rigid body
// (kinematic while the target stands) and a mesh collider (off once it collapses).
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/prefab.hpp"

namespace game {

// When the level's mission counters have reached their targets, takes the level's ending as a
// success and raises LevelWon (the completion follows 3 seconds later); true when it did.
bool endIfMissionDone(const engine::Component& from);

class MissionTarget : public engine::Behaviour {
  public:
    // Head blows received.
    int AttackingHit = 0;
    // The explosion shown where the target collapses.
    engine::Prefab BuildingExplosionEffect;

    void onCollisionEnter(const engine::Collision& collision) override;

    // The wobble: the rotation tween runs for a second.
    void BuildingRotation();
    void OFFRotation();
    // Asks the screens for the completion step (by name, from a scene's delayed call).
    void success();
    // The collapse's sound: the city's house sound, heard where the target stands.
    void playCollapseSound();

    // Blows a target takes before it collapses.
    static constexpr int kBlowsToCollapse = 5;

  protected:
    enum class Kind { Bus, Building };
    explicit MissionTarget(Kind kind) : kind_(kind) {}

    const engine::CallTable& targetCallTable() const;

  private:
    void collapse();
    Kind kind_;
};

// A radiation-signal bus: raises levelState(*this).busesDestroyed.
class MissionTargetBus : public MissionTarget {
  public:
    MissionTargetBus() : MissionTarget(Kind::Bus) {}
    const engine::CallTable& callTable() const override;
};

// A radiation-signal building: raises levelState(*this).buildingsDestroyed.
class MissionTargetBuilding : public MissionTarget {
  public:
    MissionTargetBuilding() : MissionTarget(Kind::Building) {}
    const engine::CallTable& callTable() const override;
};

}  // namespace game
