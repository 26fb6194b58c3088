#include "content/menus/showroom_models.hpp"

#include "content/creatures/creature_rig.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/creature/dino_controller.hpp"
#include "game/creature/dino_input.hpp"

namespace content::menus {

std::string creatureName(game::Family family, int index) {
    return defaultLook(family, index).title;
}

engine::GameObject& showroomModel(engine::Scene& s, game::Family family, int index) {
    // The look the level gives the same creature, named by its title.
    CreatureLook look = defaultLook(family, index);
    look.name = look.title;
    engine::GameObject& model = buildCreature(s, family, look);
    // Still life: the rig stands where the showroom puts it.
    if (auto* c = model.getComponent<game::DinoController>()) c->setEnabled(false);
    if (auto* i = model.getComponent<game::DinoInput>()) i->setEnabled(false);
    if (auto* rb = model.getComponent<engine::Rigidbody>()) {
        rb->setIsKinematic(true);
        rb->setUseGravity(false);
    }
    model.setTag("Untagged");
    return model;
}

}  // namespace content::menus
