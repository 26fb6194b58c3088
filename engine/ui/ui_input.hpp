#pragma once
// Where pointers and touches enter the UI. The window client (and tests) report each pointer by
// id in screen pixels from the top-left; the UI finds the top-most element under it and tells
// that element's handlers. A click is an up over the same element that took the down.
#include <map>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/input/input_tap.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/ui_layout.hpp"

namespace engine {

class UiRegistry;

class UiInput {
  public:
    // Add it after the UiRegistry, whose canvases it searches.
    explicit UiInput(Engine& engine);

    // The window's size, passed on to every canvas.
    void setScreenSize(int width, int height);

    // Who hears every pointer and size handed to this layer (a journal), or null. The caller
    // keeps it alive while it is set.
    void setTap(InputTap* tap) { tap_ = tap; }

    // A second down for an id that is still held first releases the old press (without a
    // click): a lost up must not leave a button held.
    void pointerDown(int pointerId, float x, float y);
    // Only held pointers matter: their handlers hear the drag.
    void pointerMove(int pointerId, float x, float y);
    void pointerUp(int pointerId, float x, float y);
    // Releases every held pointer without clicks (the window lost focus).
    void cancelAll();

    // The element that catches a pointer at this screen point (top-most canvas first), or
    // null; it may be a plain backdrop that only blocks.
    GameObject* raycast(const Vec2& screen) const;
    // The object whose handlers would hear a press at this point, or null.
    GameObject* receiverAt(const Vec2& screen) const;
    bool isOverUi(const Vec2& screen) const { return raycast(screen) != nullptr; }

    // The object a pointer pressed, while that pointer is held and the object lives.
    GameObject* pressedBy(int pointerId) const;
    // Pointers now down, over the UI or not.
    int heldPointers() const { return static_cast<int>(presses_.size()); }

  private:
    struct Press {
        PointerEvent event;
        Handle<GameObject> target;
        // Exactly the handlers that heard the down hear the up.
        std::vector<Handle<Component>> handlers;
    };

    void release(Press& press, bool allowClick);

    UiRegistry* registry_;
    std::map<int, Press> presses_;
    mutable std::vector<UiNode> scratch_;
    InputTap* tap_ = nullptr;
};

}  // namespace engine
