#pragma once
// A running engine with the animation service and a helper that puts an animator on a new
// object, for the animation tests.
#include <memory>
#include <string>

#include "engine/animation/animation_service.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"

namespace engine::test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct AnimationRig {
    Engine engine;
    AnimationService& service = engine.addService<AnimationService>();

    Animator& animator(std::shared_ptr<const AnimatorController> controller,
                       const std::string& name = "creature") {
        return engine.activeScene().createObject(name).addComponent<Animator>(
            std::move(controller));
    }
    void run(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine.frame(dt);
    }
};

}  // namespace engine::test
