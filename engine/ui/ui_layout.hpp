#pragma once
// One pass over a canvas: every active element with its screen rectangle, in draw order
// (parents before their children, later siblings after earlier ones, so later is on top).
// The UI snapshot copies the list front to back for the painter; hit-testing reads it back to
// front.
#include <vector>

#include "engine/ui/rect.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class Canvas;
class GameObject;
class PointerHandler;

struct UiNode {
    GameObject* object = nullptr;
    const RectTransform* rectTransform = nullptr;  // null: the object fills its parent
    Rect rect;
    // Screen pixels per reference pixel, along x and y.
    Vec2 scale{1.0f};
    int depth = 0;
    // Takes pointer hits: it has a visible graphic that catches pointers, or a handler that
    // accepts them, and no refusing handler (a button that cannot be used) sits on it or above.
    bool catchesPointer = false;
};

// Clears `out` and fills it. A child object that carries a canvas of its own is a separate
// root and is left out here.
void layoutCanvas(const Canvas& canvas, std::vector<UiNode>& out);

// The handlers on an object that take pointers now (active, enabled, accepting).
std::vector<PointerHandler*> acceptingHandlers(const GameObject& object);

}  // namespace engine
