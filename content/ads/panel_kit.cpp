#include "content/ads/panel_kit.hpp"

#include "content/hud/hud_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace content::panels {

using engine::GameObject;

GameObject& canvas(engine::Scene& s, const std::string& name, int sortingOrder) {
    GameObject& o = s.createObject(name);
    o.addComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return o;
}

engine::Image& backdrop(engine::Scene& s, GameObject& parent, const std::string& name,
                        engine::Color colour) {
    engine::RectTransform& rt = uiElement(s, parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt.stretch();
    auto& img = rt.gameObject().addComponent<engine::Image>();
    img.color = colour;
    return img;
}

engine::Image& box(engine::Scene& s, GameObject& parent, const std::string& name,
                   engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size,
                   engine::Color colour) {
    GameObject& o = uiElement(s, parent, name, anchor, offset, size).gameObject();
    auto& img = o.addComponent<engine::Image>();
    img.color = colour;
    return img;
}

engine::Text& label(engine::Scene& s, GameObject& parent, const std::string& name,
                    const std::string& text, float size, engine::Vec2 anchor, engine::Vec2 offset,
                    engine::Vec2 boxSize) {
    GameObject& o = uiElement(s, parent, name, anchor, offset, boxSize).gameObject();
    auto& t = o.addComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = engine::TextAlignment::MiddleCenter;
    t.raycastTarget = false;
    return t;
}

engine::Button& button(engine::Scene& s, GameObject& parent, const std::string& name,
                       const std::string& text, engine::Vec2 anchor, engine::Vec2 offset,
                       engine::Vec2 size, engine::Color colour, std::function<void()> action,
                       engine::Text** labelOut) {
    engine::Image& img = box(s, parent, name, anchor, offset, size, colour);
    engine::Text& t = label(s, img.gameObject(), name + "Label", text, size.y * 0.42f, {0.5f, 0.5f},
                            {0, 0}, size);
    if (labelOut) *labelOut = &t;
    auto& b = img.gameObject().addComponent<engine::Button>();
    b.onClick.addListener(std::move(action));
    return b;
}

}  // namespace content::panels
