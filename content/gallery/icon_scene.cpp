/*
 * Sets up a still view of the first dinosaur look: the model at the origin, one light and a close
 * camera with a plain background colour. Without a ground or other objects, that colour fills
 * everything around the creature.
 */
#include "content/gallery/icon_scene.hpp"

#include "content/creatures/creature_animator.hpp"
#include "content/creatures/creature_model.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"

namespace content::gallery {

void buildIcon(engine::Scene& s) {
    const CreatureLook look = defaultLook(game::Family::Dino, 0);
    engine::GameObject& o = s.createObject(look.name);
    // Turned a little towards the camera, so both eyes and the jaw show.
    o.transform().setEulerAngles({0, 215, 0});
    // No Performer is added as in the gallery, so nothing here sets the animator's parameters.
    o.addComponent<engine::Animator>(creatureAnimator());
    engine::GameObject* mouth = nullptr;
    buildCreatureModel(s, o, game::Family::Dino, look, mouth);
    engine::GameObject& sun = s.createObject("Sun");
    sun.transform().setEulerAngles({40, -20, 0});
    sun.addComponent<engine::Light>();
    engine::GameObject& camera = s.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({-1.25f, 2.1f, -3.0f});
    // The aim point is 0.65 below the camera, so the view tilts slightly down.
    camera.transform().lookAt({-0.35f, 1.45f, 0});
    auto& c = camera.addComponent<engine::Camera>();
    c.backgroundColor = {1.0f, 0.62f, 0.2f, 1};
}

void registerIcon(engine::SceneList& list) {
    list.add(kIconNumber, kIconName, buildIcon);
}

}  // namespace content::gallery
