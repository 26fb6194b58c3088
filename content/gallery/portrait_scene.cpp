/*
 * Builds a fixed side view of the first look of each creature family, with a capsule above each
 * for comparing sizes. Nothing here drives the animators, and the level camera and flat backdrop
 * keep the picture simple to measure. Registering passes on the build function without running it.
 */
#include "content/gallery/portrait_scene.hpp"

#include "content/creatures/creature_animator.hpp"
#include "content/creatures/creature_model.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content::gallery {

void buildPortrait(engine::Scene& s) {
    const game::Family families[] = {game::Family::Dino, game::Family::Gorilla,
                                     game::Family::Snake};
    for (int i = 0; i < 3; ++i) {
        // Gives -9, 0 and 9, so the middle family is on the camera's axis.
        const float x = 9.0f * static_cast<float>(i - 1);
        const CreatureLook look = defaultLook(families[i], 0);
        engine::GameObject& o = s.createObject(look.name);
        o.transform().setPosition({x, 0, 0});
        // Facing right across the picture.
        o.transform().setEulerAngles({0, 90, 0});
        o.addComponent<engine::Animator>(creatureAnimator());
        engine::GameObject* mouth = nullptr;
        buildCreatureModel(s, o, families[i], look, mouth);
        // The body's capsule (0.45 m radius, 1.4 m long with its caps), lying along the
        // creature's length, drawn above it at the same distance from the camera.
        engine::GameObject& capsule = s.createObject(look.name + "Capsule");
        // With a radius of 0.45, the lying capsule covers heights 4.0 to 4.9.
        capsule.transform().setPosition({x, 4.45f, 0});
        // The quarter turn about z lays the upright capsule along x, the way the creature faces.
        capsule.transform().setEulerAngles({0, 0, 90});
        // The primitive has radius 0.5 and length 2, so 0.9 across gives 0.45 and 0.7 along gives
        // 1.4.
        capsule.transform().setLocalScale({0.9f, 0.7f, 0.9f});
        capsule.addComponent<engine::MeshRenderer>(
            engine::primitiveMesh(engine::PrimitiveShape::Capsule), engine::Color{1, 0, 1, 1});
    }
    engine::GameObject& sun = s.createObject("Sun");
    sun.transform().setEulerAngles({50, -30, 0});
    sun.addComponent<engine::Light>();
    engine::GameObject& camera = s.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 2.5f, -15});
    // Same height as the camera, so the view is level and neither creature nor capsule is seen
    // from above or below.
    camera.transform().lookAt({0, 2.5f, 0});
    auto& c = camera.addComponent<engine::Camera>();
    // Pure blue stands well apart from the magenta capsules when pixels are sorted by colour.
    c.backgroundColor = {0, 0, 1, 1};
}

void registerPortrait(engine::SceneList& list) {
    list.add(kPortraitNumber, kPortraitName, buildPortrait);
}

}  // namespace content::gallery
