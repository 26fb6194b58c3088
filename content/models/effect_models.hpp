#pragma once
// Meshes of the short-lived effects: the star over a winning creature, the fireball of an
// attack, the shock ring of the gorilla's hammer punch.
#include <memory>

#include "engine/render/mesh.hpp"

namespace content::models {

std::shared_ptr<const engine::Mesh> successStar();
std::shared_ptr<const engine::Mesh> fireball();
std::shared_ptr<const engine::Mesh> shockRing();

}  // namespace content::models
