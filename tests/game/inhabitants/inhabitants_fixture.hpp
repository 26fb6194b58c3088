#pragma once
// A small level with inhabitants: the creature's level (ground, screen, holder, creature) with
// the ground baked into a navigation mesh, a sound-cue player with the cries, and helpers for
// victims, pedestrians on their waypoints, markers and the creature's eating.
#include <string>
#include <vector>

#include "content/inhabitants/inhabitant_rigs.hpp"
#include "creature/creature_fixture.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/navigation/nav_mesh_source.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/world/city/level_sounds.hpp"
#include "game/world/inhabitants/nav_mesh_movement.hpp"
#include "game/world/inhabitants/victim_eater.hpp"
#include "run_state_access.hpp"

namespace game::test {

class InhabitantsTest : public CreatureTest {
  protected:
    LevelSounds* audio = nullptr;
    VictimEater* eater = nullptr;

    void level(Options o = {}) {
        build(o);
        GameObject* ground = engine.find("Ground");
        ground->addComponent<engine::NavMeshSource>(engine::NavMeshShape::box({1, 1, 1}));
        ASSERT_TRUE(engine.service<engine::NavigationService>()->bake(scene()));
        // Held, so that its sources are made from the clips.
        auto hold = engine.holdHooks();
        auto& a = scene().createObject("AudioHandler").addComponent<LevelSounds>();
        a.Helpsound = engine::toneClip("help", 880.0f, 5.0f);
        a.SoundFemale = engine::toneClip("female", 990.0f, 5.0f);
        hold.end();
        audio = &a;
        energy->setFillAmount(0.5f);
        // A level past the eating missions, unless the test says otherwise.
        setLevel(5);
    }

    // The creature's eating, with empty marker arrays until the test fills them.
    VictimEater& eating(float push = 800.0f) {
        eater = &creature->addComponent<VictimEater>();
        eater->pushForce = push;
        return *eater;
    }

    GameObject& marker(const std::string& name, MarkerList& into) {
        GameObject& m = scene().createObject(name);
        m.setActive(false);
        into.emplace_back(m);
        return m;
    }

    // A victim that is no pedestrian: a box with a body (kinematic unless told otherwise).
    GameObject& victim(const std::string& name, const char* tag, const Vec3& at,
                       bool kinematic = true, const Vec3& size = Vec3(0.6f, 1.2f, 0.6f)) {
        GameObject& v = scene().createObject(name);
        v.setTag(tag);
        v.transform().setPosition(at);
        v.addComponent<engine::BoxCollider>(size, Vec3(0, size.y * 0.5f, 0));
        auto& body = v.addComponent<engine::Rigidbody>();
        body.setIsKinematic(kinematic);
        body.setMass(50.0f);
        return v;
    }

    // Waypoints under one parent.
    GameObject& route(const std::vector<Vec3>& points) {
        GameObject& parent = scene().createObject("Route");
        for (const Vec3& p : points)
            scene().createObject("Waypoint", &parent).transform().setPosition(p);
        return parent;
    }

    // A pedestrian of the game's own rig on the given waypoints (none: no MovingPoints).
    NavMeshMovement& pedestrian(const Vec3& at, const std::vector<Vec3>& waypoints,
                                bool female = false, float lookRadius = 10.0f) {
        content::inhabitants::WalkerSetup setup;
        setup.female = female;
        setup.position = at;
        setup.lookRadius = lookRadius;
        setup.soundDelay = 1.0f;
        if (!waypoints.empty()) setup.movingPoints = &route(waypoints);
        auto hold = engine.holdHooks();
        auto p = content::inhabitants::buildPedestrian(scene(), setup);
        hold.end();
        return *p.walker->getComponent<NavMeshMovement>();
    }

    void setLevel(int level) { store.setInt(keys::CurrentLevel, level); }
    bool helpPlaying() const { return audio->HelpSource->isPlaying(); }
    bool femalePlaying() const { return audio->FemalesoundSource->isPlaying(); }
};

}  // namespace game::test
