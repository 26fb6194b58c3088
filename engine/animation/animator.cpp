/*
 * Plays one controller state at a time and turns its clock into root motion, events and
 * transitions. A frame runs in a fixed order: advance moves the clock, then moves the root, fires
 * events and last tests transitions. Time is counted in plays of the state, so 2.25 in a looping
 * state is a quarter into the third loop. Parameters of every kind are floats in values_, in the
 * order of the controller's list. Handlers may switch the state or replace the controller midway,
 * which epoch_ reveals. A dynamic body without a handler is moved from fixedUpdate instead.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/frame_stamp.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

namespace {

// A state far shorter than a frame would loop without end within one advance.
constexpr double kMinLength = 1e-3;
// Loops walked within one advance when firing events.
constexpr int kMaxLoopsPerFrame = 16;

const char* typeText(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Trigger:
            return "a trigger";
    }
    return "?";
}

// A mark up to kTimeSlack ahead of t counts as reached, so rounding in the summed clock does not
// put it off by a frame.
bool reached(double mark, double t) {
    return mark <= t + kTimeSlack;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    load(std::move(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    load(std::move(controller));
    // Before awake the problems wait in problems_ and awake logs them; later this is the place
    // that reports them.
    if (isAwake())
        for (const auto& p : problems_) logOnce("controller:" + p, "controller: " + p);
}

void Animator::load(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    graph_ = controller_ ? AnimatorGraph::build(*controller_) : AnimatorGraph{};
    problems_ = controller_ ? controller_->validate() : std::vector<std::string>{};
    // Last, because it reads the new graph's default state and the new parameter list.
    reset();
}

void Animator::reset() {
    values_.clear();
    state_ = -1;
    time_ = 0.0;
    deltaPosition_ = Vec3(0.0f);
    needsReset_ = false;
    // Counted here as well as in enter, so that a handler which removes the controller is noticed
    // although no state is entered.
    ++epoch_;
    if (!controller_) return;
    // One value per parameter, in the controller's order, so an index from parameter() or a
    // condition fits directly. Triggers start unset.
    for (const auto& p : controller_->parameters)
        values_.push_back(p.type == AnimatorParameterType::Float                   ? p.defaultFloat
                          : p.type == AnimatorParameterType::Bool && p.defaultBool ? 1.0f
                                                                                   : 0.0f);
    if (graph_.defaultState >= 0) enter(graph_.defaultState, 0.0f);
}

void Animator::enter(int state, float normalizedTime) {
    state_ = state;
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
    // A negative, infinite or NaN start becomes 0. A looping state keeps whole loops, so 2.5 stays
    // 2.5, while a one-shot state is cut to 1, its end.
    const double t = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0;
    time_ = s.loop ? t : std::min(t, 1.0);
    fresh_ = true;
    // Goes up even when the same state is entered again, which comparing state_ alone would miss.
    ++epoch_;
}

// ---------------------------------------------------------------- lifecycle

void Animator::awake() {
    for (const auto& p : problems_) logOnce("controller:" + p, "controller: " + p);
}

void Animator::onEnable() {
    // The reset waits until now, so the last state stays readable while disabled. Parameters set
    // in the meantime are lost with it, unless setController has already started afresh.
    if (needsReset_) reset();
    if (auto* s = engine().service<AnimationService>())
        s->add(*this);
    else
        logOnce("service", "finds no AnimationService; add it at start-up");
}

void Animator::onDisable() {
    if (auto* s = engine().service<AnimationService>()) s->remove(*this);
    // Comes after remove, since the service's list reaches this field through SlotOfAnimator.
    serviceSlot_ = -1;
    if (!keepStateOnDisable) needsReset_ = true;
}

// ---------------------------------------------------------------- parameters

void Animator::logOnce(const std::string& key, const std::string& message) const {
    // The key decides what counts as a repeat, not the message. Keys are kept when the controller
    // changes, so the same key stays quiet under the next one.
    if (!reported_.insert(key).second) return;
    log().error("Animator on '{}' {}", name(), message);
}

int Animator::parameter(std::string_view name, AnimatorParameterType type, bool triggerToo) const {
    if (!controller_) {
        logOnce("controller", "has no controller; the call is ignored");
        return -1;
    }
    const int i = parameterIndex(*controller_, name);
    if (i < 0) {
        logOnce("parameter:" + std::string(name),
                "has no parameter '" + std::string(name) + "'; the call is ignored");
        return -1;
    }
    const auto actual = controller_->parameters[static_cast<std::size_t>(i)].type;
    if (actual == type || (triggerToo && actual == AnimatorParameterType::Trigger)) return i;
    // The wanted type is part of the key: using one name wrongly both as a float and as a trigger
    // logs twice.
    logOnce("type:" + std::string(name) + ":" + typeText(type),
            "parameter '" + std::string(name) + "' is " + typeText(actual) + ", not " +
                typeText(type) + "; the call is ignored");
    return -1;
}

void Animator::setFloat(std::string_view name, float value) {
    const int i = parameter(name, AnimatorParameterType::Float);
    if (i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

void Animator::setFloat(std::string_view name, float target, float dampTime, float deltaTime) {
    const int i = parameter(name, AnimatorParameterType::Float);
    if (i < 0) return;
    float& v = values_[static_cast<std::size_t>(i)];
    const float dt = std::max(0.0f, deltaTime);
    // With value 0, target 6, dampTime 0.1 and deltaTime 0.02 the span is 0.12 and the value moves
    // by 6 * 0.02 / 0.12 = 1. The step is at most the whole way, so it does not overshoot. A zero
    // span would divide by zero, hence the direct assignment.
    const float span = std::max(0.0f, dampTime) + dt;
    if (span <= 0.0f)
        v = target;
    else
        v += (target - v) * dt / span;
}

float Animator::getFloat(std::string_view name) const {
    const int i = parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}

void Animator::setBool(std::string_view name, bool value) {
    const int i = parameter(name, AnimatorParameterType::Bool);
    if (i >= 0) values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) const {
    // Accepts a trigger too; reading it does not use it up.
    const int i = parameter(name, AnimatorParameterType::Bool, true);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}

void Animator::setTrigger(std::string_view name) {
    const int i = parameter(name, AnimatorParameterType::Trigger);
    if (i >= 0) values_[static_cast<std::size_t>(i)] = 1.0f;
}

void Animator::resetTrigger(std::string_view name) {
    const int i = parameter(name, AnimatorParameterType::Trigger);
    if (i >= 0) values_[static_cast<std::size_t>(i)] = 0.0f;
}

bool Animator::hasParameter(std::string_view name) const {
    return controller_ && parameterIndex(*controller_, name) >= 0;
}

// ---------------------------------------------------------------- states

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (layer != -1 && layer != 0) {
        logOnce("layer:" + std::to_string(layer),
                "has layer 0 only; play on layer " + std::to_string(layer) + " is ignored");
        return;
    }
    if (!controller_) {
        logOnce("controller", "has no controller; the call is ignored");
        return;
    }
    const int s = stateIndex(*controller_, state);
    if (s < 0) {
        logOnce("state:" + std::string(state),
                "has no state '" + std::string(state) + "'; the call is ignored");
        return;
    }
    // Takes effect without testing conditions or consuming triggers. Called from a handler during
    // advance, it also ends that frame's pass through the changed epoch_.
    enter(s, normalizedTime);
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    if (layer != 0 || state_ < 0) return {};
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state_)];
    // The name is a view, not a copy, so do not keep it across setController.
    return {s.name, static_cast<float>(time_), s.length, s.loop};
}

std::string_view Animator::currentStateName() const {
    return state_ < 0 ? std::string_view{}
                      : controller_->states[static_cast<std::size_t>(state_)].name;
}

bool Animator::isName(std::string_view state) const {
    // Without the log a misspelt name would look just like another state being played.
    if (controller_ && stateIndex(*controller_, state) < 0)
        logOnce("state:" + std::string(state), "has no state '" + std::string(state) + "'");
    return currentStateInfo().isName(state);
}

// ---------------------------------------------------------------- root motion

void Animator::setRootMotionHandler(Component& owner, std::function<void(const Vec3&)> handler) {
    rootMotionOwner_ = Handle<Component>(owner);
    rootMotionHandler_ = std::move(handler);
}

void Animator::clearRootMotionHandler() {
    rootMotionOwner_.reset();
    rootMotionHandler_ = nullptr;
}

void Animator::moveRoot(const AnimatorState& s, double from, double to) {
    if (s.rootMotionSpeed == 0.0f) return;
    const int p = graph_.states[static_cast<std::size_t>(state_)].rootMotionParameter;
    const double scale = p >= 0 ? values_[static_cast<std::size_t>(p)] : 1.0;
    // Turns the normalised step back into seconds, with the same minimum length as advance. For a
    // length of 2, going from 0.25 to 0.30 is 0.1 s; at speed 3 and scale 0.5 that moves 0.15.
    const double seconds = (to - from) * std::max(static_cast<double>(s.length), kMinLength);
    deltaPosition_ =
        transform().forward() * static_cast<float>(s.rootMotionSpeed * scale * seconds);
    if (!applyRootMotion) return;
    // A handler whose owner is gone is still stored, so the handle is tested as well; the motion
    // then falls to the body or the transform.
    if (rootMotionHandler_ && rootMotionOwner_) {
        // Do not use `s` after this call: the handler may replace the controller that holds it.
        rootMotionHandler_(deltaPosition_);
        return;
    }
    if (drivenBody()) return;  // driveBody moves it, through its velocity
    transform().translate(deltaPosition_, Space::World);
}

Rigidbody* Animator::drivenBody() {
    // The same handler test as in moveRoot, so that just one of handler, body and transform takes
    // the motion. The body is looked up on each call, so adding one or changing its kinematic flag
    // takes effect at once.
    if (!applyRootMotion || (rootMotionHandler_ && rootMotionOwner_)) return nullptr;
    Rigidbody* rb = getComponent<Rigidbody>();
    return rb && !rb->isKinematic() ? rb : nullptr;
}

void Animator::driveBody() {
    Rigidbody* rb = drivenBody();
    if (!rb || state_ < 0) return;
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state_)];
    double metresPerSecond = 0.0;
    // A state that does not loop has no motion left once it has played.
    if (s.rootMotionSpeed != 0.0f && (s.loop || time_ < 1.0)) {
        const int p = graph_.states[static_cast<std::size_t>(state_)].rootMotionParameter;
        const double scale = p >= 0 ? values_[static_cast<std::size_t>(p)] : 1.0;
        // The state's length cancels out here: advance divides by it and moveRoot multiplies by it
        // again. Speed 3 with scale 0.5 and playback at 2 gives 3 metres per second.
        metresPerSecond =
            s.rootMotionSpeed * scale * std::max(0.0f, speed) * std::max(0.0f, s.speed);
    }
    Vec3 forward = transform().forward();
    forward.y = 0.0f;
    // Restores full length after flattening, so a tilted object is not slowed: (0, 0.6, 0.8)
    // becomes (0, 0, 1). Facing straight up or down leaves nothing to normalise.
    if (glm::dot(forward, forward) > 1e-12f) forward = glm::normalize(forward);
    Vec3 v = forward * static_cast<float>(metresPerSecond);
    // Falling and jumping stay the body's own.
    v.y = rb->velocity().y;
    rb->setVelocity(v);
}

// ---------------------------------------------------------------- the frame

void Animator::advance(float deltaTime) {
    deltaPosition_ = Vec3(0.0f);
    // Written this way round, the test also turns away NaN. A frame without time tests no
    // transitions, so triggers stay set.
    if (state_ < 0 || !(deltaTime > 0.0f)) return;
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state_)];
    const double length = std::max(static_cast<double>(s.length), kMinLength);
    const double rate = std::max(0.0f, speed) * std::max(0.0f, s.speed);
    const double from = time_;
    // With deltaTime 0.1, rate 2 and length 0.5 the time grows by 0.4.
    double to = from + deltaTime * rate / length;
    if (!s.loop) to = std::min(to, 1.0);
    // Stored before any handler runs, so handlers read the new time and a state they enter keeps
    // its own start time.
    time_ = to;
    const std::uint64_t epoch = epoch_;
    moveRoot(s, from, to);
    // A root-motion handler may have switched the state.
    if (epoch_ != epoch || !isActiveAndEnabled()) return;
    if (!fireEvents(graph_.states[static_cast<std::size_t>(state_)], s.loop, from, to)) return;
    fresh_ = false;
    // Takes at most one transition, and time left over in the frame is not carried into the new
    // state.
    takeTransition(from, to);
}

void Animator::fixedUpdate() {
    if (!drivenBody() || state_ < 0) return;
    // A controller sets the parameters in its own fixed step, after the frame's pass has
    // checked them: a transition they call for is taken here, so that the body does not go on
    // at the speed of a state it has already left.
    takeTransition(time_, time_);
    // After the transition, so the velocity comes from the state just entered.
    driveBody();
}

bool Animator::fireEvents(const AnimatorGraph::State& state, bool loop, double from, double to) {
    if (state.events.empty()) return true;
    const std::uint64_t epoch = epoch_;
    const bool fresh = fresh_;
    // A mark is the loop number plus the event's time. Going from 1.9 to 2.1 walks loops 1 and 2:
    // an event at 0.95 fires at 1.95 and one at 0.05 fires at 2.05.
    const int first = loop ? static_cast<int>(std::floor(from)) : 0;
    const int last =
        loop ? std::min(static_cast<int>(std::floor(to + kTimeSlack)), first + kMaxLoopsPerFrame)
             : 0;
    for (int k = first; k <= last; ++k) {
        for (const AnimationEvent& e : state.events) {
            const double mark = k + static_cast<double>(e.normalizedTime);
            // Due after `from` and up to `to`. The same test closes this frame and opens the next,
            // so a mark on the border fires once. A fresh state includes its start: entered at
            // 0.5, it fires an event at 0.5 but not one at 0.3.
            const bool due =
                reached(mark, to) && (fresh ? mark >= from - kTimeSlack : !reached(mark, from));
            if (!due) continue;
            callEvent(e.method);
            // A handler may switch the state, or the animator off.
            if (epoch_ != epoch || !isActiveAndEnabled() || state_ < 0) return false;
        }
    }
    return true;
}

// By value: a handler that replaces the controller frees the table the name came from.
void Animator::callEvent(std::string method) {
    // Handles, since a handler may add or remove components.
    std::vector<Handle<Component>> targets;
    for (const auto& c : gameObject().components())
        if (!c->isMarkedForDestroy() && c->callTable().contains(method)) targets.emplace_back(*c);
    if (targets.empty()) {
        logOnce("event:" + method,
                "plays event '" + method + "', but no component of the object has that method");
        return;
    }
    // Every target still alive is called, even if an earlier one switches the state; fireEvents
    // checks for that afterwards.
    for (const auto& h : targets)
        if (Component* c = h.get()) c->callByName(method);
}

bool Animator::holds(const AnimatorGraph::Transition& t, const AnimatorState& s, double from,
                     double to) const {
    if (t.hasExitTime) {
        const double e = t.exitTime;
        if (s.loop && e < 1.0) {
            // Reached in this loop, or passed on the way into the next one.
            const double u = to + kTimeSlack;
            const bool passed = std::floor(u) > std::floor(from + kTimeSlack);
            // With an exit time of 0.75, reaching 1.74 fails and 1.80 holds. A step from 1.70 to
            // 2.10 holds too, because it passed 1.75 on the way.
            if (!passed && u - std::floor(u) < e) return false;
        } else if (!reached(s.loop ? e : std::min(e, 1.0), to)) {
            return false;
        }
    }
    // All conditions must hold; with none, the exit time alone decides.
    for (const auto& c : t.conditions) {
        const float v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::True:
            case ConditionMode::Trigger:
                ok = v != 0.0f;
                break;
            case ConditionMode::False:
                ok = v == 0.0f;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::takeTransition(double from, double to) {
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state_)];
    const AnimatorGraph::Transition* chosen = nullptr;
    for (const auto& t : graph_.anyState) {
        // Otherwise a condition that stays true would restart the state again and again.
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (holds(t, s, from, to)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen)
        for (const auto& t : graph_.states[static_cast<std::size_t>(state_)].transitions)
            if (holds(t, s, from, to)) {
                chosen = &t;
                break;
            }
    if (!chosen) return;
    // Clears just the triggers of the chosen transition; those tested by the others stay set.
    for (const auto& c : chosen->conditions)
        if (c.consumes) values_[static_cast<std::size_t>(c.parameter)] = 0.0f;
    enter(chosen->to, chosen->offset);
}

const CallTable& Animator::callTable() const {
    static const CallTable table =
        CallTable::of<Animator>(Behaviour::callTable(), {},
                                {{"controller", [](const Animator& a) { return a.controller(); },
                                  [](Animator& a, std::shared_ptr<const AnimatorController> c) {
                                      // Goes through setController so that the graph, values and
                                      // state are rebuilt with the new table.
                                      a.setController(std::move(c));
                                  }},
                                 {"speed", &Animator::speed},
                                 {"applyRootMotion", &Animator::applyRootMotion},
                                 {"keepStateOnDisable", &Animator::keepStateOnDisable}});
    return table;
}

}  // namespace engine
