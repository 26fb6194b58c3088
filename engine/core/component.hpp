#pragma once
// Components live on game objects. Every component hears the lifecycle (awake, onEnable,
// onDisable, onDestroy); behaviours add the enabled flag and the per-frame hooks.
#include <string>
#include <string_view>

#include "engine/core/call_table.hpp"
#include "engine/core/object.hpp"

namespace engine {

class Engine;
class GameObject;
class Scene;
class Transform;

class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    template <class T>
    T* getComponent() const;

    // Plain components are always enabled; behaviours have a flag.
    virtual bool enabledSelf() const { return true; }
    // Enabled, on an object active in the hierarchy of a running scene.
    bool isActiveAndEnabled() const { return live_; }

    // Lifecycle. awake runs once, when the object is first active in a running scene (even if
    // the behaviour is disabled); onEnable/onDisable pair up with each change of
    // isActiveAndEnabled; onDestroy runs once for an awoken component when it is destroyed.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // The methods this class lets others call by name; extend it in derived classes.
    virtual const CallTable& callTable() const;
    // Calls a method of callTable() by name; an unknown name, or an argument of another kind
    // than the method takes, logs an error and returns false.
    bool callByName(std::string_view method);
    bool callByName(std::string_view method, const CallArgument& argument);

    bool isAwake() const { return awoken_; }
    bool isMarkedForDestroy() const { return destroyMarked_; }

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;

    GameObject* object_ = nullptr;
    bool awoken_ = false;
    bool live_ = false;
    bool destroyMarked_ = false;
    bool dead_ = false;
};

}  // namespace engine
