#pragma once
// Playable creatures built from simple shapes. The body (tag "Player") carries the rigid body,
// the animator, the controller and the input; its children, in this order: the head ("Head",
// the part that strikes buildings), the success effect (child 1, shown when a level is won),
// the tail ("Tail"), the attack hit volume, the point where attack effects appear, the
// hammer-punch point and the fire-breath effect.
#include <string>

#include "engine/core/scene.hpp"
#include "engine/ui/color.hpp"
#include "game/state/family.hpp"

namespace content {

struct CreatureLook {
    std::string name;
    engine::Color body;
    engine::Color head;
    // Body length along the creature's forward axis, before the level's scale.
    float length = 1.6f;
};

// Builds one creature, inactive, as the level content holders expect them.
engine::GameObject& buildCreature(engine::Scene& scene, game::Family family,
                                  const CreatureLook& look);

// A default look for the i-th creature of a family.
CreatureLook defaultLook(game::Family family, int index);

}  // namespace content
