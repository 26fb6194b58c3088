#pragma once
// The data an animator plays: parameters, states and the transitions between them. Content
// builders fill one table per creature kind and share it between every animator of that kind:
//
//   auto c = std::make_shared<AnimatorController>();
//   c->addFloat("Forward").addBool("OnGround", true).addTrigger("Attack");
//   c->addState({.name = "GroundMovment", .length = 1.0f, .loop = true,
//                .rootMotionSpeed = 4.0f, .rootMotionParameter = "Forward"});
//   c->addState({.name = "Attack", .length = 0.8f, .events = {{0.4f, "DinoHitCollider"}}});
//   c->addTransition({.to = "Attack", .conditions = {AnimatorCondition::trigger("Attack")}});
//   c->addTransition({.from = "Attack", .to = "GroundMovment", .exitTime = 1.0f});
//
// An animator reads the table when it is given it; change a table before sharing it, not after.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Float;
    // The starting value: a float's value, or whether a bool is true (triggers start clear).
    float defaultFloat = 0.0f;
    bool defaultBool = false;
};

// A call of a method by name on the object's components when the state's normalised time
// passes `normalizedTime` (0 to 1 within one play of the state; once per loop).
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string method{};
};

struct AnimatorState {
    std::string name{};
    // Seconds of one play at speed 1.
    float length = 1.0f;
    // A looping state starts over at its end; the other kind holds its last pose (time 1).
    bool loop = false;
    // Playback multiplier of this state alone.
    float speed = 1.0f;
    // Root motion: metres per second of play along the object's forward axis, scaled by the
    // float parameter named here if there is one (a walk that follows "Forward").
    float rootMotionSpeed = 0.0f;
    std::string rootMotionParameter{};
    std::vector<AnimationEvent> events{};
};

enum class ConditionMode { Greater, Less, True, False, Trigger };

struct AnimatorCondition {
    std::string parameter{};
    ConditionMode mode = ConditionMode::True;
    float threshold = 0.0f;

    static AnimatorCondition greater(std::string parameter, float threshold) {
        return {std::move(parameter), ConditionMode::Greater, threshold};
    }
    static AnimatorCondition less(std::string parameter, float threshold) {
        return {std::move(parameter), ConditionMode::Less, threshold};
    }
    static AnimatorCondition isTrue(std::string parameter) {
        return {std::move(parameter), ConditionMode::True, 0.0f};
    }
    static AnimatorCondition isFalse(std::string parameter) {
        return {std::move(parameter), ConditionMode::False, 0.0f};
    }
    // Holds while the trigger is set; the transition that fires on it clears it.
    static AnimatorCondition trigger(std::string parameter) {
        return {std::move(parameter), ConditionMode::Trigger, 0.0f};
    }
};

struct AnimatorTransition {
    // The state it leaves; empty means any state.
    std::string from{};
    std::string to{};
    // Every condition must hold.
    std::vector<AnimatorCondition> conditions{};
    // Normalised time of `from` from which the transition may fire. In a looping state a value
    // below 1 is reached again in every loop; a state that does not loop stops at 1.
    std::optional<float> exitTime{};
    // Normalised time at which `to` starts.
    float offset = 0.0f;
    // An any-state transition skips its own target unless this is set.
    bool canTransitionToSelf = false;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorState> states{};
    // Checked in order, any-state transitions before those of the current state; the first
    // that may fire does, and at most one fires per frame.
    std::vector<AnimatorTransition> transitions{};
    // The state an animator starts in; empty means the first state.
    std::string defaultState{};

    AnimatorController& addFloat(std::string name, float value = 0.0f);
    AnimatorController& addBool(std::string name, bool value = false);
    AnimatorController& addTrigger(std::string name);
    AnimatorController& addState(AnimatorState state);
    AnimatorController& addTransition(AnimatorTransition transition);

    const AnimatorParameter* findParameter(std::string_view name) const;
    const AnimatorState* findState(std::string_view name) const;

    // Mistakes in the table, one line each (names that are not there, conditions on the wrong
    // kind of parameter, transitions that would fire every frame); empty when it is sound.
    std::vector<std::string> validate() const;
};

}  // namespace engine
