#pragma once
// A list of listeners fired together: button clicks, pointer events, and calls wired in the
// scenes to a component's method by name. Calls by name are kept as data (target, method,
// argument) so that the scene writer can dump them; code listeners are plain functions.
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/binding_value.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class Event {
  public:
    using Listener = std::function<void()>;

    // A call wired by name: `Target.Method(argument)` in a scene file.
    struct Call {
        Handle<Component> target;
        std::string method;
        CallArgument argument;
    };

    void addListener(Listener l) { entries_.emplace_back(std::move(l)); }
    // Calls `method` of the component's call table; a gone target is skipped, an unknown
    // method (or an argument of the wrong kind) is reported when the event fires.
    void addCall(Component& target, std::string method, CallArgument argument = {}) {
        entries_.emplace_back(
            Call{Handle<Component>(target), std::move(method), std::move(argument)});
    }
    void removeAllListeners() { entries_.clear(); }
    // Removes the calls wired by name (to wire others: the debug console); listeners added in
    // code stay.
    void removeCalls() {
        std::erase_if(entries_, [](const auto& e) { return std::holds_alternative<Call>(e); });
    }
    std::size_t listenerCount() const { return entries_.size(); }
    // The calls wired by name, in order.
    std::vector<Call> calls() const {
        std::vector<Call> out;
        for (const auto& e : entries_)
            if (const Call* c = std::get_if<Call>(&e)) out.push_back(*c);
        return out;
    }

    // In the order they were added. An event fired from its own listeners more than
    // kMaxDepth deep is a call loop (a button wired to click itself): it is logged and cut.
    static constexpr int kMaxDepth = 16;
    void invoke() const;

  private:
    std::vector<std::variant<Listener, Call>> entries_;
    mutable int depth_ = 0;
};

}  // namespace engine
