#pragma once
// Small UI pieces for the full-screen panels of the start-up and ad scenes.
#include <functional>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/widgets.hpp"

namespace content::panels {

// A canvas on a new root object, drawn over canvases of a lower order.
engine::GameObject& canvas(engine::Scene& scene, const std::string& name, int sortingOrder);
// A child filling its parent, with a plain colour that catches pointers (it blocks what lies
// below).
engine::Image& backdrop(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                        engine::Color colour);
engine::Image& box(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                   engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size,
                   engine::Color colour);
engine::Text& label(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                    const std::string& text, float size, engine::Vec2 anchor, engine::Vec2 offset,
                    engine::Vec2 box);
// A coloured button with a centred label (returned through `labelOut` when asked).
engine::Button& button(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                       const std::string& text, engine::Vec2 anchor, engine::Vec2 offset,
                       engine::Vec2 size, engine::Color colour, std::function<void()> action,
                       engine::Text** labelOut = nullptr);

}  // namespace content::panels
