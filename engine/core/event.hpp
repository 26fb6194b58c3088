#pragma once
// A list of listeners fired together: button clicks, pointer events, and calls wired in the
// scenes to a component's method by name.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class Event {
  public:
    using Listener = std::function<void()>;

    void addListener(Listener l) { listeners_.push_back(std::move(l)); }
    // Calls `method` of the component's call table; a gone target is skipped, an unknown
    // method is reported when the event fires.
    void addCall(Component& target, std::string method) {
        Handle<Component> h(target);
        listeners_.push_back([h, method = std::move(method)] {
            if (Component* c = h.get()) c->callByName(method);
        });
    }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void invoke() const {
        // A copy: a listener may add or remove listeners.
        const auto copy = listeners_;
        for (const auto& l : copy) l();
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
