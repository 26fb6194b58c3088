/*
 * Replaces a barrel that breaks loose with a cylinder and a short-lived fire at the same place and
 * rotation.
 */
#include "game/world/city/barrel.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace game {

void Barrel::playCue() {
    playSource(&LevelSounds::Gascylindersource);
}

void Barrel::brokeLoose() {
    const engine::Vec3 at = transform().position();
    const engine::Quat turn = transform().rotation();
    engine::GameObject* cylinder =
        GasCyclinder ? &engine().instantiate(GasCyclinder, at, turn) : nullptr;
    if (fire) {
        // The flames become the cylinder's child and move with it; without a cylinder they get no
        // parent.
        engine::GameObject& flames =
            engine().instantiate(fire, at, turn, cylinder ? &cylinder->transform() : nullptr);
        engine().destroy(flames, kFireLifetime);
    }
    gameObject().setActive(false);
}

}  // namespace game
