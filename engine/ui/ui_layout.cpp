/*
 * Flattens a canvas's active objects into a list of nodes with their screen rectangles. visit()
 * goes depth first, adding a parent before its children, so later nodes lie on top. On the way
 * down it passes the parent's frame and whether an object above refused pointers; scan() supplies
 * what it needs from an object's components. acceptingHandlers() applies the same accepting test
 * to a single object.
 */
#include "engine/ui/ui_layout.hpp"

#include <typeinfo>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {
namespace {

// What the layout needs of an object, found in one pass over its components.
struct Scan {
    const RectTransform* rt = nullptr;
    bool canvas = false;
    bool catches = false;
    bool refuses = false;
};

// Bits rather than plain values, because one class can be several of these, such as a Graphic that
// is also a PointerHandler.
enum Kind : unsigned { kRect = 1, kCanvas = 2, kGraphic = 4, kHandler = 8 };

// What a component class is to the layout. It depends on the class alone, so the casts run
// once per class rather than once per component and frame.
unsigned kindOf(const Component& c) {
    // Shared by all calls without a lock, so layouts must stay on one thread. Classes are compared
    // by type_info value, as one class may have more than one type_info object.
    static std::vector<std::pair<const std::type_info*, unsigned>> known;
    const std::type_info* type = &typeid(c);
    for (const auto& [t, k] : known)
        if (*t == *type) return k;
    unsigned k = 0;
    if (dynamic_cast<const RectTransform*>(&c)) k |= kRect;
    if (dynamic_cast<const Canvas*>(&c)) k |= kCanvas;
    if (dynamic_cast<const Graphic*>(&c)) k |= kGraphic;
    if (dynamic_cast<const PointerHandler*>(&c)) k |= kHandler;
    known.emplace_back(type, k);
    return k;
}

Scan scan(const GameObject& o) {
    Scan s;
    bool anyHandler = false, anyAccepting = false;
    for (const auto& c : o.components()) {
        const Component& comp = *c;
        const unsigned k = kindOf(comp);
        // With several RectTransforms the first one counts.
        if ((k & kRect) && !s.rt) s.rt = static_cast<const RectTransform*>(&comp);
        if (k & kCanvas) s.canvas = true;
        if (k & kGraphic) {
            const auto& g = static_cast<const Graphic&>(comp);
            if (g.raycastTarget && g.visible()) s.catches = true;
        }
        if (k & kHandler) {
            anyHandler = true;
            if (comp.isActiveAndEnabled() &&
                dynamic_cast<const PointerHandler*>(&comp)->acceptsPointer())
                anyAccepting = true;
        }
    }
    // An object refuses when it has handlers but none accepts. A button that is not interactable
    // thus catches nothing even with a visible picture, while a picture without handlers still
    // catches and blocks.
    s.refuses = anyHandler && !anyAccepting;
    s.catches = !s.refuses && (s.catches || anyAccepting);
    return s;
}

void visit(GameObject& o, const Scan& self, const UiFrame& frame, int depth, bool refused,
           std::vector<UiNode>& out) {
    // Refusal passes down the tree, so the label on a refusing button does not catch the pointer
    // in its place.
    refused = refused || self.refuses;
    // Nodes that catch nothing are listed too. Without a RectTransform the rectangle is the
    // parent's.
    out.push_back({&o, self.rt, frame.screenRect(), frame.scale, depth, self.catches && !refused});
    for (const Transform* t : o.transform().children()) {
        GameObject& child = t->gameObject();
        if (!child.activeInHierarchy()) continue;
        const Scan cs = scan(child);
        // A nested canvas is skipped with everything below it; it needs its own layoutCanvas()
        // call.
        if (cs.canvas) continue;
        visit(child, cs, frame.child(cs.rt, t->localScale()), depth + 1, refused, out);
    }
}

}  // namespace

void layoutCanvas(const Canvas& canvas, std::vector<UiNode>& out) {
    out.clear();
    // The root gets the whole screen as its frame, whatever its own RectTransform says. An
    // inactive root leaves the list empty.
    GameObject& root = canvas.gameObject();
    if (!root.activeInHierarchy()) return;
    visit(root, scan(root), UiFrame::ofCanvas(canvas), 0, false, out);
}

// Returns handlers in component order. The pointers are borrowed from the object, so they should
// not be kept beyond its components' life.
std::vector<PointerHandler*> acceptingHandlers(const GameObject& object) {
    std::vector<PointerHandler*> out;
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<PointerHandler*>(c))
            if (c->isActiveAndEnabled() && h->acceptsPointer()) out.push_back(h);
    return out;
}

}  // namespace engine
