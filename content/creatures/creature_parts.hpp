#pragma once
// The rigid parts of the creatures' models, one mesh per part and look (cached, so the left and
// right leg, or every segment of a snake, share one mesh and one draw batch). Part space: +z
// forward, +y up, the joint at the origin; sizes in metres before the look's size.
#include <memory>

#include "content/creatures/creature_rig.hpp"
#include "engine/render/mesh.hpp"

namespace content::creature_parts {

using MeshPtr = std::shared_ptr<const engine::Mesh>;

// Dinosaur: the body from the tail's root to the neck (pelvis joint), the neck, the head with
// its upper teeth, the lower jaw, a tail segment (0 at the root to 3 at the tip), the thigh,
// the shin with its foot, a small arm.
MeshPtr dinoBody(const CreatureLook& look);
MeshPtr dinoNeck(const CreatureLook& look);
MeshPtr dinoHead(const CreatureLook& look);
MeshPtr dinoJaw(const CreatureLook& look);
MeshPtr dinoTail(const CreatureLook& look, int segment);
MeshPtr dinoThigh(const CreatureLook& look);
MeshPtr dinoShin(const CreatureLook& look);
MeshPtr dinoArm(const CreatureLook& look);

// Gorilla: the torso (belly and the heavy chest), the head, the jaw, the upper arm, the
// forearm with its fist, the thigh and the shin with its foot.
MeshPtr gorillaTorso(const CreatureLook& look);
MeshPtr gorillaHead(const CreatureLook& look);
MeshPtr gorillaJaw(const CreatureLook& look);
MeshPtr gorillaUpperArm(const CreatureLook& look);
MeshPtr gorillaForearm(const CreatureLook& look);
MeshPtr gorillaThigh(const CreatureLook& look);
MeshPtr gorillaShin(const CreatureLook& look);

// Snake: the head, the jaw, and one body segment of unit radius and unit length along z
// (scaled per segment), `tip` for the last one.
MeshPtr snakeHead(const CreatureLook& look);
MeshPtr snakeJaw(const CreatureLook& look);
MeshPtr snakeSegment(const CreatureLook& look, bool tip);

// The flame of the fire breath: a cone along +z from the mouth.
MeshPtr flame();

}  // namespace content::creature_parts
