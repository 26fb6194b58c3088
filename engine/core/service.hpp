#pragma once
// Engine services (physics, animation, navigation, tweens...) plug into the frame here.
//
// A frame service declares where it runs among the others, lowest first, whatever the order
// the application added them in:
//     static constexpr int kServiceOrder = serviceOrder::kPhysics;
// Two frame services of one engine may not share a number.
namespace engine {

class Scene;

namespace serviceOrder {
// Latches the frame's input (if nothing asked yet) before anything else reads it.
inline constexpr int kInput = 100;
inline constexpr int kPhysics = 200;
inline constexpr int kAnimation = 300;
inline constexpr int kTween = 400;
inline constexpr int kParticles = 450;
inline constexpr int kNavigation = 500;
inline constexpr int kAudio = 600;
inline constexpr int kPlatform = 700;
// Writes again the saved progress a failed disk write left in memory.
inline constexpr int kSaveRetry = 750;
// Delivers the ad network's notifications once the frame's other services have run.
inline constexpr int kAds = 800;
}  // namespace serviceOrder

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
