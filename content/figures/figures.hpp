#pragma once
// The city's moving figures as models: people in varied clothes, farm animals, dogs, small
// dinosaurs, the armoured hunter robots with their searchlight, and the pulsing radiation
// beacon of a mission target. Each builder adds a child "Figure" to `parent` (the object that
// moves: a pedestrian's agent, an enemy unit) and returns it; the figure's own motion component
// walks, runs, sweeps or pulses by itself, from how fast `parent` moves.
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/color.hpp"

namespace content::figures {

struct PersonLook {
    engine::Color skin, hair, top, bottom, shoes;
    bool woman = false;
    bool skirt = false;
    bool hat = false;
    engine::Color hatColor{0.3f, 0.3f, 0.35f, 1};
    // Height over the standard 1.75 m.
    float height = 1.0f;
};
// The i-th of a crowd of varied people (men and women, skin, hair, clothes, hats).
PersonLook personLook(int index);
engine::GameObject& buildPerson(engine::Scene& scene, engine::GameObject& parent,
                                const PersonLook& look);

enum class AnimalKind { Cow, Pig, Sheep, Chicken, Dog, SmallDino };
// `variant` picks among a few coats (a dog's colour, a small dinosaur's skin).
engine::GameObject& buildAnimal(engine::Scene& scene, engine::GameObject& parent, AnimalKind kind,
                                int variant = 0);

// A three-legged armoured walker with a red eye and a searchlight sweeping ahead of it.
engine::GameObject& buildHunterRobot(engine::Scene& scene, engine::GameObject& parent);

// A post with the radiation sign turning on top, a glowing core and a pulsing halo.
engine::GameObject& buildBeacon(engine::Scene& scene, engine::GameObject& parent);

}  // namespace content::figures
