#pragma once
// A game object: name, tag, layer, active flag, transform and components. Objects are created by
// a scene (Scene::createObject) and destroyed through the engine at the end of a frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/owner_list.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Engine;
class Scene;

class GameObject : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Layers are 0 to 31; other values are clamped into that range.
    void setLayer(int layer);

    // Activation runs the hooks at once: awake (first time) and onEnable when the object becomes
    // active in the hierarchy, onDisable when it stops being so. Deactivation also ends the
    // timed sequences of the behaviours below it.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    // Adds a component; in a running scene an active object's new component is awake (and
    // enabled) when this returns.
    template <class T, class... Args>
    T& addComponent(Args&&... args);

    // First component of type T or derived from it, or null.
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // Searches this object and then its descendants, depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // In the order they were added. The object owns them: keep a Handle, not the pointer.
    const std::vector<Component*>& components() const { return components_.items(); }

    bool isMarkedForDestroy() const { return destroyMarked_; }
    // True while building a scene or a prefab: hooks wait until the batch is released.
    bool isHeld() const { return held_; }

  private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Behaviour;

    void attach(std::unique_ptr<Component> c, std::uint32_t hookMask);
    void parentChanged();
    void refreshHierarchy();
    void refreshComponents();
    void refreshComponent(Component& c);
    void stopSequences();
    // Moves this object and its descendants to another scene, keeping creation order.
    void moveSubtreeTo(Scene& to);
    bool running() const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool held_ = false;
    bool destroyMarked_ = false;
    bool dead_ = false;
    Transform transform_;
    OwnerList<Component> components_;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    std::uint32_t mask = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) mask = Behaviour::hooksOf<T>();
    attach(std::move(c), mask);
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (const Transform* child : transform_.children())
        if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (const Transform* child : transform_.children())
        for (T* t : child->gameObject().getComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o;
         o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace engine
