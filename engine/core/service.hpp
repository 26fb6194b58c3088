#pragma once
// Engine services (physics, animation, navigation, tweens...) plug into the frame here.
namespace engine {

class Scene;

class Service {
  public:
    virtual ~Service() = default;
    // Once per fixed step, after every fixedUpdate (the physics step and its contact events).
    virtual void fixedStep(float /*fixedDeltaTime*/) {}
    // Once per frame after delayed calls and sequences (tweens, animators, agents).
    virtual void advance(float /*deltaTime*/) {}
    // After the objects of a scene were destroyed.
    virtual void sceneUnloaded(Scene& /*scene*/) {}
};

}  // namespace engine
