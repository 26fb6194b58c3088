#pragma once
// The animator: plays a shared controller table on one object. Parameters are set by name;
// each frame (AnimationService) the current state's time runs on, its events call methods by
// name on the object's components, its root motion moves the object, and the first transition
// whose conditions hold switches the state. Only layer 0 exists.
//
// A name the controller lacks is logged once per animator and name, and the call is ignored.
// Deactivating the object (or disabling the animator) starts it afresh from the default state
// and default parameters when it comes back, unless keepStateOnDisable is set.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/animator_graph.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Rigidbody;

// What GetCurrentState-style queries answer for layer 0.
struct AnimatorStateInfo {
    std::string_view name;
    // Loops completed plus the fraction of the current one; a state that does not loop stops
    // at 1.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    bool isName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public Behaviour {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Playback multiplier for every state (2 plays twice as fast; below 0 counts as 0).
    float speed = 1.0f;
    // Whether the states' root motion takes effect; see rootMotionHandler for who applies it.
    // On an object with a dynamic rigid body (and no handler) root motion is the body's
    // velocity along the ground: at the start of each physics step (fixedUpdate, so before the
    // components added after the animator) its horizontal velocity is set to the current
    // state's root-motion speed, its vertical velocity left alone. A state without root motion,
    // or a one-shot state that has played, holds the body still; a controller added after the
    // animator that writes the velocity in its own fixed step has the last word while it does.
    bool applyRootMotion = false;
    bool keepStateOnDisable = false;

    // Replaces the table and starts from its default state with default parameters.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void setFloat(std::string_view name, float value);
    // Moves the value towards `target` by dt / (dampTime + dt) of the way (smoothing over
    // roughly dampTime seconds).
    void setFloat(std::string_view name, float target, float dampTime, float deltaTime);
    float getFloat(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    // A bool's value, or whether a trigger is set.
    bool getBool(std::string_view name) const;
    // Stays set until a transition that tests it fires, or resetTrigger.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool hasParameter(std::string_view name) const;

    // Switches to a state at once, at the given normalised time. Layer -1 means layer 0.
    void play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);

    AnimatorStateInfo currentStateInfo(int layer = 0) const;
    // Empty without a controller.
    std::string_view currentStateName() const;
    float normalizedTime() const { return static_cast<float>(time_); }
    bool isName(std::string_view state) const;

    // Root motion of the last frame, in world space, whether applied or not.
    const Vec3& deltaPosition() const { return deltaPosition_; }
    // Instead of moving the transform, hands each frame's root motion (while applyRootMotion is
    // set) to `handler`, as long as `owner` lives: for controllers that move the body
    // themselves.
    void setRootMotionHandler(Component& owner, std::function<void(const Vec3& delta)> handler);
    void clearRootMotionHandler();

    // One frame of play; the AnimationService calls it with the scaled frame time.
    void advance(float deltaTime);

    const CallTable& callTable() const override;

    void awake() override;
    void fixedUpdate() override;
    void onEnable() override;
    void onDisable() override;

  private:
    friend class AnimationService;

    void load(std::shared_ptr<const AnimatorController> controller);
    void reset();
    void enter(int state, float normalizedTime);
    // Index of a parameter of the given kind, or -1 after logging once.
    int parameter(std::string_view name, AnimatorParameterType type, bool triggerToo = false) const;
    void logOnce(const std::string& key, const std::string& message) const;
    void moveRoot(const AnimatorState& state, double from, double to);
    // The rigid body that root motion drives now, or null.
    Rigidbody* drivenBody();
    void driveBody();
    // False when the events switched the state or switched the animator off.
    bool fireEvents(const AnimatorGraph::State& state, bool loop, double from, double to);
    void callEvent(std::string method);
    void takeTransition(double from, double to);
    bool holds(const AnimatorGraph::Transition& t, const AnimatorState& s, double from,
               double to) const;

    std::shared_ptr<const AnimatorController> controller_;
    AnimatorGraph graph_;
    std::vector<std::string> problems_;
    std::vector<float> values_;
    int state_ = -1;
    double time_ = 0.0;
    // Set on entering a state: events at the entry time still fire.
    bool fresh_ = true;
    // Counts state changes, so event handlers that switch states are noticed.
    std::uint64_t epoch_ = 0;
    bool needsReset_ = false;
    Vec3 deltaPosition_{0.0f};
    Handle<Component> rootMotionOwner_;
    std::function<void(const Vec3&)> rootMotionHandler_;
    mutable std::set<std::string, std::less<>> reported_;
    std::int32_t serviceSlot_ = -1;
};

}  // namespace engine
