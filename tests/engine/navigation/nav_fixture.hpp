#pragma once
// A small walking world: a 40 m x 40 m floor with a wall across the middle (1 m thick, 3 m
// tall, 16 m long along z, made by scaling a unit box), baked for the default walker.
#include <functional>

#include "engine/core/engine.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_source.hpp"
#include "engine/navigation/navigation_service.hpp"

namespace engine::test {

inline constexpr float kFrame = 1.0f / 30.0f;

// Builds the floor and the wall into `scene`.
inline void buildFloorWithWall(Scene& scene) {
    GameObject& floor = scene.createObject("Floor");
    floor.addComponent<NavMeshSource>(NavMeshShape::quad({40.0f, 40.0f}));
    GameObject& wall = scene.createObject("Wall");
    wall.transform().setPosition({0.0f, 1.5f, 0.0f});
    wall.transform().setLocalScale({1.0f, 3.0f, 16.0f});
    wall.addComponent<NavMeshSource>(NavMeshShape::box({1.0f, 1.0f, 1.0f}), false);
}

// True when p stands inside the wall's footprint grown by `margin`.
inline bool insideWall(const Vec3& p, float margin) {
    return std::abs(p.x) < 0.5f + margin && std::abs(p.z) < 8.0f + margin;
}

struct NavWorld {
    Engine engine;
    NavigationService& nav;
    Scene& scene;

    explicit NavWorld(NavigationService::Settings s = {})
        : nav(engine.addService<NavigationService>(s)), scene(engine.activeScene()) {
        buildFloorWithWall(scene);
        baked = nav.bake(scene);
    }

    NavMeshAgent& spawn(const Vec3& at, NavMeshAgent::Settings s = {}) {
        GameObject& o = scene.createObject("Walker");
        o.transform().setPosition(at);
        return o.addComponent<NavMeshAgent>(s);
    }

    void run(float seconds, float dt = kFrame) {
        for (float t = 0.0f; t < seconds; t += dt) engine.frame(dt);
    }

    // Runs frames until `done` holds (true) or `seconds` have passed (false); `each` sees
    // every frame.
    bool runUntil(const std::function<bool()>& done, float seconds,
                  const std::function<void()>& each = {}) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            engine.frame(kFrame);
            if (each) each();
            if (done()) return true;
        }
        return false;
    }

    bool baked = false;
};

}  // namespace engine::test
