#pragma once
// A hostile unit patrolling the streets on its path mover. Catching the creature in its
// trigger volume ends the level: the creature vanishes, the game runs at half speed for 3
// seconds, the unit goes back to "Idle", its own camera circles it for 4 seconds and the
// failure dialog opens. Pedestrians tagged "Male" that walk into it vanish and come back later;
// "Female" ones pass unharmed.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/static_reset.hpp"
#include "game/world/inhabitants/markers.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

class EnemyAI : public engine::Behaviour {
  public:
    std::string checkName;
    MarkerList animals, Pedestrians, Dinos, Players;
    // The unit's own camera, inactive until it catches the creature.
    Handle<GameObject> camera;
    // While set, camera circles the unit at 60 degrees a second.
    bool CompletionCamera = false;
    // Strength of the knock a caught pedestrian's ragdoll gets.
    float knockForce = 300.0f;
    // What the failure dialog says when this unit catches the creature.
    std::string caughtLine = "A hunter robot caught you.";

    // The unit that caught the creature in this level, if one has (the first catch is the only
    // one that acts: the level's one ending is taken by it).
    static inline Handle<EnemyAI> catcher;
    static inline engine::StaticReset staticReset{catcher};

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    // The marker clean-up, scheduled by name.
    void animalsDisable();
    // The failure sequence.
    engine::Sequence Fail();

    const engine::CallTable& callTable() const override;

  private:
    void catchCreature(GameObject& creature);
    void catchPedestrian(GameObject& pedestrian);
    void playState(const char* state);
};

}  // namespace game
