#pragma once
// On every playable creature: eats the victims (bodies tagged "Male" or "Female") it touches.
// Each meal scores 5, cries for help, plays the creature's "Attack", sends a pedestrian to its
// death, raises the mission counters of the markers its name matches, grows the creature and
// checks the target in the first three challenge levels, refills energy from level 4 on, and
// pushes the victim.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "game/world/inhabitants/markers.hpp"

namespace engine {
class PrefsStore;
}

namespace game {

class Session;
class WorldEvents;

class VictimEater : public engine::Behaviour {
  public:
    enum class ForceDirection { Forward = 0, Up_Farward = 1, Up = 2 };

    // Direction and strength of the push an eaten victim's body gets; the strength also
    // throws a pedestrian's ragdoll.
    ForceDirection forcedirection = ForceDirection::Forward;
    float pushForce = 0.0f;
    // Name of the last victim eaten.
    std::string checkName;
    // Markers named like the victims: animals and Dinos raise animalsCount, Pedestrians
    // pedestriansCount.
    MarkerList animals, Pedestrians, Dinos;

    // Every level starts with the counters at 0.
    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    // The marker clean-up, scheduled by name 2 seconds after each match.
    void animalsDisable();

    const engine::CallTable& callTable() const override;

  private:
    void eat(engine::GameObject& victim);
    // Every marker named like the victim raises its counter and is shown for 2 seconds.
    void countMarkers(WorldEvents* events);
    // Levels 1 to 3: the creature grows, the energy refills, the target is checked.
    void missionGrowth(const Session& run, WorldEvents* events);
    void push(engine::GameObject& victim);
    // Tells the rules the eating target is met, once per level: later meals never end the
    // level again.
    void targetMet(WorldEvents* events);
    // True when this victim was already eaten in its current life (or in this very step).
    bool alreadyEaten(engine::GameObject& victim);

    bool targetRaised_ = false;
    std::uint64_t step_ = 0;
    std::vector<engine::Handle<engine::GameObject>> eatenThisStep_;
};

}  // namespace game
