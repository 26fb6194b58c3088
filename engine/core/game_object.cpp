/*
 * Turns changes in an object's activity, parent and components into component hooks. A new flag or
 * parent recomputes the object's activity and, if that differs, the change spreads down the
 * subtree; a new component is checked on its own. Both paths end in refreshComponent, which
 * compares what a component should be with what it already is, so a repeated check calls no hook
 * twice.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {
    assignCreationOrder();
}

GameObject::~GameObject() {
    // Components go first, in reverse order of addition, while the object is still whole.
    components_.clear();
}

Engine& GameObject::engine() const {
    return scene_->engine();
}

void GameObject::setLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshHierarchy();
}

bool GameObject::running() const {
    return !held_ && !dead_ && scene_->isLoaded() && activeInHierarchy_;
}

void GameObject::attach(std::unique_ptr<Component> c, std::uint32_t hookMask) {
    c->object_ = this;
    c->assignCreationOrder();
    Component& ref = components_.push(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(&ref)) {
        b->hookMask_ = hookMask;
        engine().registerHooks(*b, EngineKey());
    }
    // Comes last, since awake may run in here and needs its object, creation order and
    // registration in place.
    refreshComponent(ref);
}

void GameObject::refreshComponent(Component& c) {
    if (c.dead_) return;
    if (running() && !c.awoken_) {
        // Set before the call: if awake changes the object's state and leads back here, it must
        // not run a second time.
        c.awoken_ = true;
        c.awake();
    }
    // Hooks may have changed the state; decide afresh after each.
    const bool shouldLive = running() && c.enabledSelf();
    if (shouldLive && !c.live_) {
        c.live_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->started_)
            engine().queueStart(*b, EngineKey());
        c.onEnable();
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        c.onDisable();
    }
}

void GameObject::refreshComponents() {
    // By index: awake and onEnable may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) refreshComponent(*components_[i]);
}

void GameObject::stopSequences() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i])) b->stopAllSequences();
}

void GameObject::refreshHierarchy() {
    const Transform* p = transform_.parent();
    const bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    // Children depend on this object only through this flag, so an unchanged value ends the walk.
    // Switching on a child of an inactive parent, for instance, leaves it false and calls no hook.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now) stopSequences();
    refreshComponents();
    // Loop over a copy, because hooks run in the loop may add or move children.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) child->gameObject().refreshHierarchy();
}

void GameObject::parentChanged() {
    Transform* p = transform_.parent();
    // A child lives in its parent's scene.
    if (p && &p->gameObject().scene() != scene_) moveSubtreeTo(p->gameObject().scene());
    refreshHierarchy();
}

void GameObject::moveSubtreeTo(Scene& to) {
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (Transform* c : o->transform_.children()) stack.push_back(&c->gameObject());
        if (o->scene_ == &to) continue;
        // Null when the old scene does not list the object; then only its scene pointer changes.
        auto owned = o->scene_->release(*o);
        o->scene_ = &to;
        if (owned) to.adopt(std::move(owned));
    }
}

}  // namespace engine
