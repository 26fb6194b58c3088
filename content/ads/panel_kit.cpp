/*
 * Wraps the menu helpers so that callers get the Image, Text or Button itself instead of the
 * object carrying it. Canvas, backdrop, box and label forward to menus, while button is put
 * together here from box and label.
 */
#include "content/ads/panel_kit.hpp"

#include "content/menus/menu_widgets.hpp"
#include "engine/core/game_object.hpp"

namespace content::panels {

using engine::GameObject;

// The menus' pieces, returning what the panels keep: the image or the text.
GameObject& canvas(engine::Scene& s, const std::string& name, int sortingOrder) {
    return menus::menuCanvas(s, name, sortingOrder);
}

engine::Image& backdrop(engine::Scene& s, GameObject& parent, const std::string& name,
                        engine::Color colour) {
    // The component is dereferenced unchecked: this relies on menus::cover giving its object an
    // Image, as box() below relies on menus::box.
    return *menus::cover(s, parent, name, colour).getComponent<engine::Image>();
}

engine::Image& box(engine::Scene& s, GameObject& parent, const std::string& name,
                   engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size,
                   engine::Color colour) {
    return *menus::box(s, parent, name, anchor, offset, size, colour).getComponent<engine::Image>();
}

engine::Text& label(engine::Scene& s, GameObject& parent, const std::string& name,
                    const std::string& text, float size, engine::Vec2 anchor, engine::Vec2 offset,
                    engine::Vec2 boxSize) {
    return menus::text(s, parent, name, text, size, anchor, offset, boxSize);
}

engine::Button& button(engine::Scene& s, GameObject& parent, const std::string& name,
                       const std::string& text, engine::Vec2 anchor, engine::Vec2 offset,
                       engine::Vec2 size, engine::Color colour, std::function<void()> action,
                       engine::Text** labelOut) {
    // The image's object also carries the Button, and the label is its child with the same box
    // size. Text is 0.42 of the height: a button 100 high gets size 42.
    engine::Image& img = box(s, parent, name, anchor, offset, size, colour);
    engine::Text& t = label(s, img.gameObject(), name + "Label", text, size.y * 0.42f, {0.5f, 0.5f},
                            {0, 0}, size);
    if (labelOut) *labelOut = &t;
    auto& b = img.gameObject().addComponent<engine::Button>();
    // The action is moved into the listener, so `action` must not be used after this.
    b.onClick.addListener(std::move(action));
    return b;
}

}  // namespace content::panels
