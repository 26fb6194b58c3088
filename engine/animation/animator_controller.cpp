/*
 * Fills a controller table through chained add calls and looks for mistakes in it by name. The add
 * calls append whatever they are given without testing it, so a state and the transitions that
 * name it can come in either order; validate() makes the cross-checks once the table is complete.
 * It only reports, and changes nothing.
 */
#include "engine/animation/animator_controller.hpp"

#include <cmath>
#include <set>

namespace engine {

// The last two fields are the float and the bool default; the one that does not fit the kind stays
// at zero or false. Returning the table itself is what lets calls be chained.
AnimatorController& AnimatorController::addFloat(std::string name, float value) {
    parameters.push_back({std::move(name), AnimatorParameterType::Float, value, false});
    return *this;
}

AnimatorController& AnimatorController::addBool(std::string name, bool value) {
    parameters.push_back({std::move(name), AnimatorParameterType::Bool, 0.0f, value});
    return *this;
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
    parameters.push_back({std::move(name), AnimatorParameterType::Trigger, 0.0f, false});
    return *this;
}

AnimatorController& AnimatorController::addState(AnimatorState state) {
    states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::addTransition(AnimatorTransition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

// Linear search, so of two entries with the same name the first wins. The pointer goes into the
// vector and dangles once a later add call makes it reallocate.
const AnimatorParameter* AnimatorController::findParameter(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorState* AnimatorController::findState(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<std::string> AnimatorController::validate() const {
    std::vector<std::string> problems;
    // Holds views into the table's own strings, which works because nothing here changes the
    // table.
    std::set<std::string_view> seen;
    for (const auto& p : parameters)
        if (!seen.insert(p.name).second) problems.push_back("parameter '" + p.name + "' twice");
    seen.clear();
    for (const auto& s : states) {
        if (!seen.insert(s.name).second) problems.push_back("state '" + s.name + "' twice");
        // The negated comparison also reports a NaN length; isfinite adds infinity.
        if (!(s.length > 0.0f) || !std::isfinite(s.length))
            problems.push_back("state '" + s.name + "' has no positive length");
        if (!s.rootMotionParameter.empty()) {
            const AnimatorParameter* p = findParameter(s.rootMotionParameter);
            if (!p || p->type != AnimatorParameterType::Float)
                problems.push_back("state '" + s.name + "' scales its root motion by '" +
                                   s.rootMotionParameter + "', which is no float parameter");
        }
        for (const auto& e : s.events)
            if (e.normalizedTime < 0.0f || e.normalizedTime > 1.0f)
                problems.push_back("state '" + s.name + "' has event '" + e.method +
                                   "' outside 0..1");
    }
    if (states.empty()) problems.push_back("no states");
    if (!defaultState.empty() && !findState(defaultState))
        problems.push_back("default state '" + defaultState + "' is not a state");
    for (const auto& t : transitions) {
        const std::string label =
            "transition '" + (t.from.empty() ? "any" : t.from) + "' -> '" + t.to + "'";
        if (!t.from.empty() && !findState(t.from))
            problems.push_back(label + " leaves a state that is not there");
        if (!findState(t.to)) problems.push_back(label + " goes to a state that is not there");
        if (t.conditions.empty() && !t.exitTime)
            problems.push_back(label + " has neither conditions nor an exit time");
        for (const auto& c : t.conditions) {
            const AnimatorParameter* p = findParameter(c.parameter);
            if (!p) {
                problems.push_back(label + " tests '" + c.parameter + "', which is not there");
                // Without a parameter there is no type to compare, so the kind check below is
                // skipped.
                continue;
            }
            const bool numeric = c.mode == ConditionMode::Greater || c.mode == ConditionMode::Less;
            // Greater and Less need a float, Trigger needs a trigger, and True or False accept a
            // bool or a trigger. For example, isTrue on a trigger passes, while greater on a bool
            // is reported.
            const bool ok = numeric ? p->type == AnimatorParameterType::Float
                            : c.mode == ConditionMode::Trigger
                                ? p->type == AnimatorParameterType::Trigger
                                : p->type != AnimatorParameterType::Float;
            if (!ok) problems.push_back(label + " tests '" + c.parameter + "' the wrong way");
        }
    }
    return problems;
}

}  // namespace engine
