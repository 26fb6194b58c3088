/*
 * Builds creatures as still models for the menus and works out which one was chosen last. The
 * choice comes from the session's family flags first, then from a static that rememberChosenFamily
 * fills while a flag is still set, so that call has to come before the flags are cleared.
 */
#include "content/menus/showroom_models.hpp"

#include <algorithm>

#include "content/creatures/creature_rig.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"
#include "game/world/creature/creature_controller.hpp"
#include "game/world/creature/creature_input.hpp"

namespace content::menus {

namespace {

// Static, so it outlasts the scene that set it; -1 means no family remembered yet.
struct LastFamily {
    static inline int family = -1;
    static inline engine::StaticReset staticReset{family};
};

// The family whose key reads 1, or -1.
int savedFamily(const engine::Scene& s) {
    const auto* run = s.engine().service<game::Session>();
    if (!run) return -1;
    // With several families flagged, the first in kFamilies order wins.
    for (std::size_t i = 0; i < game::kFamilies.size(); ++i)
        if (run->chosen(game::kFamilies[i])) return static_cast<int>(i);
    return -1;
}

}  // namespace

ChosenCreature lastChosenCreature(const engine::Scene& s) {
    int f = savedFamily(s);
    if (f < 0) f = LastFamily::family;
    if (f < 0 || f >= static_cast<int>(game::kFamilies.size())) return {};
    ChosenCreature c;
    c.family = game::kFamilies[static_cast<std::size_t>(f)];
    const auto* run = s.engine().service<game::Session>();
    c.index = std::clamp(run ? run->creature(c.family) : 0, 0, kCreaturesPerFamily - 1);
    return c;
}

void rememberChosenFamily(const engine::Scene& s) {
    // A result of -1 is not stored, so cleared flags leave the earlier family in place.
    if (const int f = savedFamily(s); f >= 0) LastFamily::family = f;
}

std::string creatureName(game::Family family, int index) {
    return defaultLook(family, index).title;
}

engine::GameObject& showroomModel(engine::Scene& s, game::Family family, int index) {
    // The look the level gives the same creature, named by its title.
    CreatureLook look = defaultLook(family, index);
    look.name = look.title;
    engine::GameObject& model = buildCreature(s, family, look);
    // Still life: the rig stands where the showroom puts it.
    if (auto* c = model.getComponent<game::CreatureController>()) c->setEnabled(false);
    if (auto* i = model.getComponent<game::CreatureInput>()) i->setEnabled(false);
    if (auto* rb = model.getComponent<engine::Rigidbody>()) {
        // Without a controller to hold it up, a dynamic body would fall off its stand.
        rb->setIsKinematic(true);
        rb->setUseGravity(false);
    }
    // Drops whatever tag the rig was built with, so a search by tag does not find a model on show.
    model.setTag("Untagged");
    return model;
}

}  // namespace content::menus
