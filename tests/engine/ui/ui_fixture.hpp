#pragma once
// Small UI scenes for the tests: a canvas and elements placed by centre and size.
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_registry.hpp"
#include "engine/ui/widgets.hpp"

namespace engine::test {

struct UiScene {
    Engine engine;
    UiRegistry& registry = engine.addService<UiRegistry>();
    UiInput& uiInput = engine.addService<UiInput>(engine);
    GameObject& canvasObject = engine.activeScene().createObject("Canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();

    // An element anchored at its parent's centre; `center` is the offset from it, y up.
    RectTransform& element(const std::string& name, Vec2 center, Vec2 size,
                           GameObject* parent = nullptr) {
        GameObject& o = engine.activeScene().createObject(name, parent ? parent : &canvasObject);
        auto& rt = o.addComponent<RectTransform>();
        rt.sizeDelta = size;
        rt.setAnchoredPosition(center);
        return rt;
    }

    Button& button(const std::string& name, Vec2 center, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = element(name, center, size, parent).gameObject();
        o.addComponent<Image>();
        return o.addComponent<Button>();
    }
};

// Screen point of a canvas point given from the screen centre, y up (reference pixels at 1:1).
inline Vec2 at(float x, float y) {
    return {960.0f + x, 540.0f - y};
}

}  // namespace engine::test
