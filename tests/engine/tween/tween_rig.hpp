/*
 * Steps an engine with a fixed frame time, so tests can count in frames: 30 of them make half a
 * second.
 */
#pragma once
// A running engine with the tween service, for the tween tests.
#include <string>

#include "engine/core/engine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_service.hpp"

namespace engine::test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct TweenRig {
    Engine engine;
    // Must stay below engine, because members are initialised in the order they are declared and
    // this one uses it.
    TweenService& service = engine.addService<TweenService>(engine);

    GameObject& object(const std::string& name = "button", const Vec3& at = Vec3(0.0f)) {
        GameObject& o = engine.activeScene().createObject(name);
        o.transform().setLocalPosition(at);
        return o;
    }
    void run(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine.frame(dt);
    }
};

}  // namespace engine::test
