/*
 * Routes pointers from the window to the handlers of the UI element under them. A down finds its
 * target by hit-testing the canvases and then climbing to an object with accepting handlers; the
 * press is stored by pointer id, and later moves and ups go to that stored list without a new
 * search. The tap, when set, hears each report before the UI acts on it. Handlers may call back
 * into this class, so presses are copied or taken out of the map before handlers run.
 */
#include "engine/ui/ui_input.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine {
namespace {

// The nearest object, from the hit one up to its canvas, whose handlers take pointers.
GameObject* receiverFrom(GameObject* hit) {
    for (GameObject* o = hit; o;) {
        // Tested before the canvas check, so handlers on the canvas object itself can still
        // receive the press.
        if (!acceptingHandlers(*o).empty()) return o;
        if (o->getComponent<Canvas>()) break;
        Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace

UiInput::UiInput(Engine& engine) : registry_(&engine.require<UiRegistry>()) {}

void UiInput::setScreenSize(int width, int height) {
    if (tap_) tap_->screenSize(width, height);
    registry_->setScreenSize(width, height);
}

GameObject* UiInput::raycast(const Vec2& screen) const {
    // Infinite or NaN coordinates hit nothing.
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return nullptr;
    const auto canvases = registry_->canvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        // The scratch list is refilled for each canvas, so its nodes are valid only until the next
        // layout.
        layoutCanvas(**c, scratch_);
        for (auto n = scratch_.rbegin(); n != scratch_.rend(); ++n)
            if (n->catchesPointer && n->rect.contains(screen)) return n->object;
    }
    return nullptr;
}

GameObject* UiInput::receiverAt(const Vec2& screen) const {
    return receiverFrom(raycast(screen));
}

GameObject* UiInput::pressedBy(int pointerId) const {
    auto it = presses_.find(pointerId);
    return it == presses_.end() ? nullptr : it->second.target.get();
}

void UiInput::pointerDown(int pointerId, float x, float y) {
    if (tap_) tap_->pointerDown(pointerId, x, y);
    if (auto old = presses_.find(pointerId); old != presses_.end()) {
        Press p = std::move(old->second);
        // Erased before the handlers run, so they no longer see this pointer as held.
        presses_.erase(old);
        release(p, false);
    }
    Press press;
    press.event = {pointerId, {x, y}, {x, y}};
    GameObject* target = receiverAt(press.event.position);
    if (target) {
        press.target = Handle<GameObject>(target);
        // The list is fixed at this moment: a handler that refuses now hears nothing of this
        // press, even if it starts accepting before the up.
        for (const auto& c : target->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c))
                if (c->isActiveAndEnabled() && h->acceptsPointer()) press.handlers.emplace_back(*c);
    }
    // Held even over nothing, so the up of this pointer is known and ignored cleanly.
    auto& stored = presses_[pointerId] = std::move(press);
    // A handler may start or end other pointers; work from a copy.
    const std::vector<Handle<Component>> handlers = stored.handlers;
    const PointerEvent ev = stored.event;
    // Each handle is resolved just before its call, since an earlier handler may have destroyed
    // the component.
    for (const auto& h : handlers)
        if (Component* c = h.get()) dynamic_cast<PointerHandler*>(c)->pointerDown(ev);
}

void UiInput::pointerMove(int pointerId, float x, float y) {
    if (tap_) tap_->pointerMove(pointerId, x, y);
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    // Only the current position changes; pressPosition keeps the point of the down.
    it->second.event.position = {x, y};
    const std::vector<Handle<Component>> handlers = it->second.handlers;
    const PointerEvent ev = it->second.event;
    for (const auto& h : handlers)
        if (Component* c = h.get()) dynamic_cast<PointerHandler*>(c)->pointerDrag(ev);
}

void UiInput::pointerUp(int pointerId, float x, float y) {
    if (tap_) tap_->pointerUp(pointerId, x, y);
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    Press p = std::move(it->second);
    presses_.erase(it);
    p.event.position = {x, y};
    release(p, true);
}

void UiInput::cancelAll() {
    if (tap_) tap_->cancelPointers();
    auto presses = std::move(presses_);
    // A moved-from map has unspecified contents, so it is emptied explicitly. Presses that
    // handlers start during the release go into the fresh map.
    presses_.clear();
    for (auto& [id, p] : presses) release(p, false);
}

// Every up is delivered before any click, and without asking whether the handler is still enabled,
// so a hold can end on a disabled component. Clicks do ask.
void UiInput::release(Press& press, bool allowClick) {
    for (const auto& h : press.handlers)
        if (Component* c = h.get()) dynamic_cast<PointerHandler*>(c)->pointerUp(press.event);
    GameObject* target = press.target.get();
    // Searched again after the ups, so an element hidden by its own up handler gets no click.
    // Comparing receivers rather than raw hits lets a press on a button's label and an up on its
    // edge count as one click.
    if (!allowClick || !target || receiverAt(press.event.position) != target) return;
    for (const auto& h : press.handlers)
        if (Component* c = h.get())
            if (auto* ph = dynamic_cast<PointerHandler*>(c);
                c->isActiveAndEnabled() && ph->acceptsPointer())
                ph->pointerClick(press.event);
}

}  // namespace engine
