/*
 * Turns the names in a controller table into vector indices. build() first copies each state's
 * events and root-motion parameter, then resolves the transitions in table order and files each
 * under its source state or in the any-state list. State indices match the table's, so one index
 * serves both. A transition that fails a check is dropped whole, never kept with some of its
 * conditions missing.
 */
#include "engine/animation/animator_graph.hpp"

#include <algorithm>

namespace engine {

int parameterIndex(const AnimatorController& controller, std::string_view name) {
    const auto& p = controller.parameters;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].name == name) return static_cast<int>(i);
    return -1;
}

int stateIndex(const AnimatorController& controller, std::string_view name) {
    const auto& s = controller.states;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// Fills `out` step by step and may leave it half done when it returns false, so the caller must
// discard it then.
bool resolve(const AnimatorController& c, const AnimatorTransition& t,
             AnimatorGraph::Transition& out) {
    out.to = stateIndex(c, t.to);
    if (out.to < 0) return false;
    out.hasExitTime = t.exitTime.has_value();
    out.exitTime = t.exitTime.value_or(0.0f);
    out.offset = t.offset;
    out.canTransitionToSelf = t.canTransitionToSelf;
    // A transition with nothing to wait for would fire every frame.
    if (t.conditions.empty() && !out.hasExitTime) return false;
    for (const auto& cond : t.conditions) {
        const int p = parameterIndex(c, cond.parameter);
        if (p < 0) return false;
        const auto type = c.parameters[static_cast<std::size_t>(p)].type;
        const bool numeric =
            cond.mode == ConditionMode::Greater || cond.mode == ConditionMode::Less;
        // Fails when only one side is numeric: a float tested with True, or a bool tested with
        // Greater.
        if (numeric != (type == AnimatorParameterType::Float)) return false;
        if (cond.mode == ConditionMode::Trigger && type != AnimatorParameterType::Trigger)
            return false;
        // True on a trigger uses it up just as Trigger does; False leaves it alone.
        const bool consumes =
            type == AnimatorParameterType::Trigger &&
            (cond.mode == ConditionMode::Trigger || cond.mode == ConditionMode::True);
        out.conditions.push_back({p, cond.mode, cond.threshold, consumes});
    }
    return true;
}

}  // namespace

AnimatorGraph AnimatorGraph::build(const AnimatorController& c) {
    AnimatorGraph g;
    g.states.resize(c.states.size());
    for (std::size_t i = 0; i < c.states.size(); ++i) {
        const AnimatorState& s = c.states[i];
        State& gs = g.states[i];
        gs.events = s.events;
        // Stable, so events at the same time keep their table order: A at 0.5, B at 0.2 and C at
        // 0.5 become B, A, C.
        std::stable_sort(gs.events.begin(), gs.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) {
                             return a.normalizedTime < b.normalizedTime;
                         });
        if (!s.rootMotionParameter.empty()) {
            const int p = parameterIndex(c, s.rootMotionParameter);
            if (p >= 0 &&
                c.parameters[static_cast<std::size_t>(p)].type == AnimatorParameterType::Float)
                gs.rootMotionParameter = p;
        }
    }
    for (const auto& t : c.transitions) {
        Transition r;
        if (!resolve(c, t, r)) continue;
        if (t.from.empty()) {
            g.anyState.push_back(std::move(r));
        } else if (const int from = stateIndex(c, t.from); from >= 0) {
            g.states[static_cast<std::size_t>(from)].transitions.push_back(std::move(r));
        }
    }
    if (!c.states.empty()) {
        // An unknown default name falls back to the first state; with no states the index stays at
        // -1.
        const int d = c.defaultState.empty() ? 0 : stateIndex(c, c.defaultState);
        g.defaultState = d < 0 ? 0 : d;
    }
    return g;
}

}  // namespace engine
