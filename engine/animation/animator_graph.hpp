#pragma once
// A controller table turned into indices once, so that a frame's transition checks compare
// numbers instead of names. Entries that name something the table lacks are left out (the
// table's validate() says which).
#include <vector>

#include "engine/animation/animator_controller.hpp"

namespace engine {

struct AnimatorGraph {
    struct Condition {
        int parameter;
        ConditionMode mode;
        float threshold;
        // A trigger the transition clears when it fires.
        bool consumes;
    };
    struct Transition {
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float offset;
        bool canTransitionToSelf;
    };
    struct State {
        std::vector<Transition> transitions;
        // Events sorted by time.
        std::vector<AnimationEvent> events;
        // Float parameter scaling the root motion, or -1.
        int rootMotionParameter = -1;
    };

    std::vector<State> states;
    std::vector<Transition> anyState;
    int defaultState = -1;

    static AnimatorGraph build(const AnimatorController& controller);
};

// Index of a parameter or state by name, or -1.
int parameterIndex(const AnimatorController& controller, std::string_view name);
int stateIndex(const AnimatorController& controller, std::string_view name);

}  // namespace engine
