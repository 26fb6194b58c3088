#pragma once
// A small scene for the props: a ground, a sound-cue player with clips, a pop-up pool of four
// labels, and strikers standing in for the creature.
#include <string>

#include "content/engine_services.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/text.hpp"
#include "game/world/city/level_sounds.hpp"
#include "game/world/city/score_popup.hpp"
#include "game/world/city/score_popups.hpp"
#include "game_fixture.hpp"

namespace game::test {

class PropScene : public GameTest {
  protected:
    static constexpr float kStep = 0.02f;

    PropScene() {
        content::installEngineServices(engine);
        engine.random().seed(11);
        ground = &scene().createObject("Ground");
        ground->setTag("Ground");
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<engine::BoxCollider>(engine::Vec3(60, 1, 60));

        // Held, as a scene build is: the clips are set before the handler's creation step, and
        // the labels are off before theirs.
        auto hold = engine.holdHooks();
        audio = &scene().createObject("AudioHandler").addComponent<LevelSounds>();
        for (Clip* c : {&audio->MetalFenceClip, &audio->TreeClip, &audio->GasCylinder,
                        &audio->CarCollisonClip, &audio->HouseCollisionClip,
                        &audio->BrickWallCollisionClip, &audio->Polesoundclip})
            *c = engine::toneClip("cue", 440, 2.0f);

        engine::GameObject& spawner = scene().createObject("FloatingPoints");
        popups = &spawner.addComponent<ScorePopups>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& o = scene().createObject("Label" + std::to_string(i), &spawner);
            o.transform().setLocalPosition({0, 100, 0});
            popups->floatingText.emplace_back(o.addComponent<engine::Text>());
            o.addComponent<ScorePopup>().DestroyTime = 1.0f;
            o.setActive(false);
        }
        hold.end();
        steps(1);
    }

    // One fixed step per frame.
    void steps(int n) { frames(n, kStep); }
    void seconds(float s) { steps(static_cast<int>(s / kStep + 0.5f)); }

    // A prop of class P standing at `at`, facing +z, with a 1 m box collider.
    template <class P>
    P& prop(const engine::Vec3& at = {0, 0, 0}, const engine::Vec3& size = {1, 1, 1}) {
        engine::GameObject& o = scene().createObject("Prop");
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(size, engine::Vec3(0, size.y * 0.5f, 0));
        return o.addComponent<P>();
    }

    // A body tagged `tag` gliding along +z without gravity.
    engine::GameObject& striker(const char* tag, const engine::Vec3& at, float speed) {
        engine::GameObject& o = scene().createObject(tag);
        o.setTag(tag);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(engine::Vec3(1.0f));
        auto& rb = o.addComponent<engine::Rigidbody>();
        rb.setMass(200.0f);
        rb.setUseGravity(false);
        rb.setVelocity({0, 0, speed});
        return o;
    }

    // A contact as the prop hears it, from `other` (a collider's object).
    static engine::Collision contact(engine::GameObject& other, engine::Rigidbody* body = nullptr) {
        engine::Collision c;
        c.gameObject = &other;
        c.rigidbody = body;
        return c;
    }

    engine::GameObject& tagged(const char* tag) {
        engine::GameObject& o = scene().createObject(tag);
        o.setTag(tag);
        return o;
    }

    int activeLabels() const {
        int n = 0;
        for (const auto& t : popups->floatingText)
            if (t && t->gameObject().activeSelf()) ++n;
        return n;
    }

    LevelSounds* audio = nullptr;
    ScorePopups* popups = nullptr;
    engine::GameObject* ground = nullptr;
};

}  // namespace game::test
