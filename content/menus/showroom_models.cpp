#include "content/menus/showroom_models.hpp"

#include <array>
#include <cmath>

#include "content/creatures/creature_rig.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/creature/dino_controller.hpp"
#include "game/creature/dino_input.hpp"

namespace content::menus {

namespace {

using Names = std::array<const char*, kCreaturesPerFamily>;
constexpr Names kDinoNames{"Rexy",    "Raptor", "Spike",   "Trike", "Crest",
                           "Stomper", "Frill",  "Thunder", "Ember", "Titan"};
constexpr Names kGorillaNames{"Kong",  "Silverback", "Bruiser", "Granite", "Jungle King",
                              "Frost", "Magma",      "Shadow",  "Boulder", "Colossus"};
constexpr Names kSnakeNames{"Slither", "Cobra", "Viper", "Python", "Mamba",
                            "Adder",   "Krait", "Boa",   "Taipan", "Leviathan"};

// A colour around the hue wheel, bright enough under the menu light.
engine::Color hue(float turn, float saturation, float value) {
    const float h = std::fmod(turn, 1.0f) * 6.0f;
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

std::string creatureName(game::Family family, int index) {
    const int i = ((index % kCreaturesPerFamily) + kCreaturesPerFamily) % kCreaturesPerFamily;
    switch (family) {
        case game::Family::Gorilla:
            return kGorillaNames[static_cast<std::size_t>(i)];
        case game::Family::Snake:
            return kSnakeNames[static_cast<std::size_t>(i)];
        case game::Family::Dino:
            break;
    }
    return kDinoNames[static_cast<std::size_t>(i)];
}

engine::GameObject& showroomModel(engine::Scene& s, game::Family family, int index) {
    CreatureLook look = defaultLook(family, index);
    const float base = family == game::Family::Dino      ? 0.33f
                       : family == game::Family::Gorilla ? 0.08f
                                                         : 0.22f;
    const float turn = base + 0.1f * static_cast<float>(index);
    look.name = creatureName(family, index);
    look.body = hue(turn, family == game::Family::Gorilla ? 0.35f : 0.6f, 0.75f);
    look.head = hue(turn + 0.5f, 0.7f, 0.9f);
    look.length *= 1.0f + 0.04f * static_cast<float>(index);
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
