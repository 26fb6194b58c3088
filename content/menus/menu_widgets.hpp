#pragma once
// The look every menu screen shares: one palette, and the pieces the screens are made of
// (canvas, panels, labels, buttons, coin badge, loading panel, dialog box, key and pad
// navigation with its highlight ring).
#include <functional>
#include <memory>
#include <string>

#include "content/hud/hud_builder.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/ui_navigator.hpp"
#include "engine/ui/widgets.hpp"

namespace content::menus {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace palette {
inline constexpr Color kBackdrop{0.06f, 0.08f, 0.14f, 0.88f};
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.65f};
inline constexpr Color kCard{0.13f, 0.16f, 0.26f, 0.95f};
inline constexpr Color kCardEdge{0.25f, 0.3f, 0.45f, 1.0f};
inline constexpr Color kPrimary{0.96f, 0.52f, 0.12f, 1.0f};
inline constexpr Color kSecondary{0.2f, 0.45f, 0.85f, 1.0f};
inline constexpr Color kNeutral{0.3f, 0.32f, 0.4f, 1.0f};
inline constexpr Color kGood{0.22f, 0.66f, 0.3f, 1.0f};
inline constexpr Color kGold{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kMuted{0.7f, 0.74f, 0.85f, 1.0f};
inline constexpr Color kWarn{1.0f, 0.45f, 0.35f, 1.0f};
// The keys' highlight ring: white, where a selection is gold.
inline constexpr Color kFocus{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace palette

inline constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f},
    kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kBottomLeft{0.0f, 0.0f}, kBottomRight{1.0f, 0.0f},
    kLeft{0.0f, 0.5f}, kRight{1.0f, 0.5f};

// The click every menu control plays, on a sound object of its own in the scene.
struct MenuSounds {
    std::shared_ptr<const engine::AudioClip> click;
    std::shared_ptr<const engine::AudioClip> browse;
    GameObject* player = nullptr;
};
MenuSounds addMenuSounds(engine::Scene& scene);

GameObject& menuCanvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);
// A coloured rectangle.
GameObject& box(engine::Scene& scene, GameObject& parent, const std::string& name, Vec2 anchor,
                Vec2 offset, Vec2 size, Color color);
// A rectangle over the whole parent.
GameObject& cover(engine::Scene& scene, GameObject& parent, const std::string& name, Color color);
engine::Text& text(engine::Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& content, float fontSize, Vec2 anchor, Vec2 offset, Vec2 size,
                   Color color = palette::kText,
                   engine::TextAlignment align = engine::TextAlignment::MiddleCenter);

struct ButtonStyle {
    Vec2 size{360, 96};
    Color color = palette::kPrimary;
    float fontSize = 40;
};
// A button with a centred label; `sounds` adds the click for methods that do not play one.
engine::Button& button(engine::Scene& scene, GameObject& parent, const std::string& name,
                       const std::string& label, Vec2 anchor, Vec2 offset,
                       const ButtonStyle& style = {});
// Wires the button to a method of a component's call table.
engine::Button& calls(engine::Button& b, engine::Component& target, const std::string& method);
engine::Button& clicks(engine::Button& b, const MenuSounds& sounds);
engine::Button& then(engine::Button& b, std::function<void()> action);

// The coin balance in the top-right corner; returns its number label.
engine::Text& coinBadge(engine::Scene& scene, GameObject& parent);
// A screen title along the top.
engine::Text& title(engine::Scene& scene, GameObject& parent, const std::string& heading,
                    const std::string& subtitle = "");

struct LoadingPanel {
    GameObject* panel = nullptr;
    engine::Image* bar = nullptr;
};
// A full-screen panel with a heading and a bar, inactive.
LoadingPanel loadingPanel(engine::Scene& scene, GameObject& parent, const std::string& name,
                          const std::string& heading);

// A modal dialog: a dim cover with a centred box, inactive; returns the box.
GameObject& dialog(engine::Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& heading, Vec2 size, GameObject** coverOut);

// Keys and pad for a screen (layer 0) or a dialog (higher), with its highlight ring.
engine::UiNavigator& navigable(engine::Scene& scene, GameObject& screen, int layer,
                               engine::Button* back);

}  // namespace content::menus
