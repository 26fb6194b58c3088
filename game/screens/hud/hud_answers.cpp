/*
 * Installs the screens' answer to a request for an alert arrow, which places the arrow for a world
 * point.
 */
#include "game/screens/hud/hud_answers.hpp"

#include "engine/ui/edge_arrow.hpp"
#include "game/rules/world_rules.hpp"
#include "game/screens/hud/screen_pointer.hpp"
#include "game/state/world_events.hpp"

namespace game {

WorldEvents& installHudAnswers(engine::Engine& engine) {
    WorldEvents& events = installWorldEvents(engine);
    // Installed from more than one start-up path (the game's services, the tests' fixture).
    if (events.alertArrowAsked.ruleCount() > 0) return events;
    engine::Engine* e = &engine;
    events.alertArrowAsked.addRule([e](AlertArrowAsked& ask) {
        if (!ask.arrow || !ask.camera) return;
        const engine::Vec2 screen = screenSizeOf(*e);
        // The margin is meant for a screen 1080 high and scales with the height: 54 becomes 36 at
        // 720.
        if (pointToward(*ask.arrow, *ask.camera, screen, ask.world,
                        ask.margin * screen.y / 1080.0f)) {
            // When pointToward returns true, the arrow goes to the point's own screen place with
            // no margin and a fixed direction.
            const ScreenPlace p = screenPlaceOf(*ask.camera, screen, ask.world, 0.0f);
            ask.arrow->show(p.point, {0, 1});
        }
    });
    return events;
}

}  // namespace game
