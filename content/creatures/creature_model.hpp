#pragma once
// The visible model of a creature: the rigid parts of its family on a small skeleton of joints,
// built under the body as its first child, with the pose that moves them.
#include "content/creatures/creature_rig.hpp"
#include "engine/core/game_object.hpp"

namespace content {

// Builds the model under `body` (it becomes the body's next child) and returns it. The joint
// of the visible head is returned in `mouth`, so that the fire breath can sit in its mouth.
engine::GameObject& buildCreatureModel(engine::Scene& scene, engine::GameObject& body,
                                       game::Family family, const CreatureLook& look,
                                       engine::GameObject*& mouth);

}  // namespace content
