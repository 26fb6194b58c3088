#pragma once
// What the player sees of the interface this frame: every active element of every canvas with
// its rectangle on the screen, found by its name (and, to tell two "PlayButton"s apart, by the
// name of a panel it sits in), the words it shows, and whether a press on it would reach it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/ui_layout.hpp"

namespace bot {

struct Seen {
    engine::GameObject* object = nullptr;
    engine::Rect rect;
    explicit operator bool() const { return object != nullptr; }
};

class ScreenView {
  public:
    explicit ScreenView(engine::Engine& engine) : engine_(engine) {}

    // Reads the canvases again; call once per frame before asking.
    void look();

    // The first active element called `name` below an element called `under` (anywhere when
    // empty), searched top-most canvas first.
    Seen find(std::string_view name, std::string_view under = {}) const;
    bool shown(std::string_view name, std::string_view under = {}) const {
        return static_cast<bool>(find(name, under));
    }
    // The words on an element: its own text, else the first text below it. Empty when none.
    std::string label(std::string_view name, std::string_view under = {}) const;
    static std::string wordsOn(const engine::GameObject& object);
    // A button that can be used now, on top at its centre (nothing covers it).
    bool pressable(const Seen& seen) const;
    Seen pressableButton(std::string_view name, std::string_view under = {}) const {
        Seen s = find(name, under);
        return pressable(s) ? s : Seen{};
    }

    const std::string& sceneName() const { return engine_.activeScene().name(); }
    engine::Engine& engine() const { return engine_; }
    // Every element seen, top-most canvas first, each canvas in paint order.
    const std::vector<engine::UiNode>& elements() const { return nodes_; }

  private:
    engine::Engine& engine_;
    std::vector<engine::UiNode> nodes_;
    std::vector<engine::UiNode> scratch_;
};

// Whether `object` sits below (or is) an object called `name`.
bool isUnder(const engine::GameObject& object, std::string_view name);

}  // namespace bot
