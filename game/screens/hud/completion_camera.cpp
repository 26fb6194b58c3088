/*
 * Circles the chosen creature while cameraCheck is clear; while the flag is set, the orbit is
 * skipped and the camera on this object is turned off. start clears the flag and disables the
 * camera tagged MainCamera, which hands the view over.
 */
#include "game/screens/hud/completion_camera.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

namespace {

constexpr float kDegreesPerSecond = 20.0f * 3.0f;

}  // namespace

void CompletionCamera::start() {
    cameraCheck = false;
    if (GameObject* main = engine().findWithTag("MainCamera"))
        if (auto* camera = main->getComponent<engine::Camera>()) camera->setEnabled(false);
}

void CompletionCamera::update() {
    if (cameraCheck) {
        if (auto* camera = getComponent<engine::Camera>()) camera->setEnabled(false);
        return;
    }
    const Session& run = session(*this);
    for (Family f : kFamilies) {
        if (!run.chosen(f)) continue;
        // The axis runs through the creature's present position, so the orbit follows it if it
        // moves. Without a creature the camera stays still.
        if (GameObject* creature = chosenCreature(engine(), f))
            transform().rotateAround(creature->transform().position(), engine::kUp,
                                     kDegreesPerSecond * engine().deltaTime());
    }
}

}  // namespace game
