/*
 * Gives each test its own engine with a physics world, helpers that place boxes, balls and a
 * ground slab in the active scene, and a record of the contact hooks that fire. Listeners attached
 * to objects write through a pointer into one journal owned by the fixture. A test builds its
 * scene, steps it with frames(), then reads the journal or queries the world.
 */
#pragma once
// Small scenes for the physics tests, stepped through Engine::frame as the game is.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace engine::test {

// Every contact hook heard, as "<listener>:<hook>:<other object>", in call order; stays are
// only counted.
struct ContactJournal {
    std::vector<std::string> lines;
    // Keyed "<listener>:stay:<other>" or "<listener>:trigger-stay:<other>". Reading with [] gives
    // 0 for a pair that never touched.
    std::map<std::string, int> stays;

    // Compares whole lines, so the listener, hook and other object must all match; 0 means it was
    // never heard.
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

class ContactLog : public Behaviour {
  public:
    ContactLog(ContactJournal& j, std::string id) : journal(&j), id(std::move(id)) {}

    void onCollisionEnter(const Collision& c) override {
        // Only enters are kept here, and a later enter overwrites the earlier one.
        last = c;
        note("enter", c.gameObject->name());
    }
    void onCollisionStay(const Collision& c) override {
        ++journal->stays[id + ":stay:" + c.gameObject->name()];
    }
    void onCollisionExit(const Collision& c) override { note("exit", c.gameObject->name()); }
    void onTriggerEnter(Collider& other) override { note("trigger-enter", other.name()); }
    void onTriggerStay(Collider& other) override {
        ++journal->stays[id + ":trigger-stay:" + other.name()];
    }
    void onTriggerExit(Collider& other) override { note("trigger-exit", other.name()); }

    ContactJournal* journal;
    std::string id;
    Collision last;

  private:
    void note(const char* what, const std::string& other) {
        journal->lines.push_back(id + ":" + what + ":" + other);
    }
};

// Writes a velocity every physics step, as the creature controller does.
class VelocityWriter : public Behaviour {
  public:
    explicit VelocityWriter(Vec3 v) : velocity(v) {}
    void fixedUpdate() override { getComponent<Rigidbody>()->setVelocity(velocity); }
    Vec3 velocity;
};

class PhysicsTest : public ::testing::Test {
  protected:
    Scene& scene() { return engine.activeScene(); }
    PhysicsWorld& world() { return engine.require<PhysicsWorld>(); }

    void frames(int n) {
        // Each frame advances 0.02 s, so 50 frames make one second.
        for (int i = 0; i < n; ++i) engine.frame(0.02f);
    }

    GameObject& object(const std::string& name, const Vec3& position,
                       GameObject* parent = nullptr) {
        GameObject& o = scene().createObject(name, parent);
        // A world position even under a parent: a part placed at x = 10 below a body at x = 10
        // stands at 10, not 20.
        o.transform().setPosition(position);
        return o;
    }
    GameObject& box(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1.0f),
                    GameObject* parent = nullptr) {
        // The object is placed before its collider is added. Without a Rigidbody the box stays put
        // as static ground.
        GameObject& o = object(name, position, parent);
        o.addComponent<BoxCollider>(size);
        return o;
    }
    GameObject& ball(const std::string& name, const Vec3& position, float radius = 0.5f) {
        GameObject& o = object(name, position);
        o.addComponent<SphereCollider>(radius);
        o.addComponent<Rigidbody>();
        return o;
    }
    // A slab whose top face is at height 0.
    GameObject& ground() {
        return box("ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(40.0f, 1.0f, 40.0f));
    }

    ContactLog& listen(GameObject& o, const std::string& id) {
        // The id names the listener in the journal; it need not equal the object's name.
        return o.addComponent<ContactLog>(journal, id);
    }

    // Before the engine: tearing the scene down tells the listeners their last exits.
    ContactJournal journal;
    Engine engine;
    // Must follow the engine, since members are initialised in declaration order and this one
    // calls into it.
    PhysicsWorld& physics = engine.addService<PhysicsWorld>();
};

}  // namespace engine::test
