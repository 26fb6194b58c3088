#pragma once
// Key caps on the in-level screen's controls: each on-screen button, the stick and the pause
// and camera buttons name their key (or pad button, once a pad is used); the attack buttons
// also answer theirs (the follow view reads the camera key itself).
#include <string>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/scenefile/scene_file.hpp"

namespace content {

struct KeyCapLook {
    explicit KeyCapLook(std::string buttonOrHorizontal, std::string verticalAxis = {})
        : input(std::move(buttonOrHorizontal)), vertical(std::move(verticalAxis)) {}
    KeyCapLook& at(engine::Vec2 a, engine::Vec2 o) {
        anchor = a;
        offset = o;
        return *this;
    }
    KeyCapLook& sized(float h) {
        height = h;
        return *this;
    }
    KeyCapLook& showing(std::string d) {
        device = std::move(d);
        return *this;
    }

    // The named button, or a stick's horizontal axis with `vertical` set.
    std::string input;
    std::string vertical;
    // "auto" (the device used last), "keys" or "pad".
    std::string device = "auto";
    // Where on the control the plate sits: an anchor of the control, offset in reference pixels.
    engine::Vec2 anchor{0.5f, 0.0f};
    engine::Vec2 offset{0.0f, 12.0f};
    float height = 40.0f;
};

// A plate with its label under `parent`; returns the plate.
engine::GameObject& addKeyCap(engine::Scene& scene, engine::GameObject& parent,
                              const KeyCapLook& look);

// The caps of the controls in scenes/hud.toml.
void addHudKeyCaps(engine::Scene& scene, const engine::LoadedNodes& hud);

// One attack button's cap and key.
void addAttackKey(engine::Scene& scene, engine::GameObject& attackButton);

}  // namespace content
