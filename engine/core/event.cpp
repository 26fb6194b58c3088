/*
 * Firing walks a snapshot of the entries and counts the nested firings of this event, so a loop
 * ends after 16 levels.
 */
#include "engine/core/event.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"

namespace engine {

void Event::invoke() const {
    if (depth_ >= kMaxDepth) {
        const Call* first = nullptr;
        for (const auto& e : entries_)
            if ((first = std::get_if<Call>(&e))) break;
        log().error("an event fired itself {} deep (a call loop{}); the loop is cut", kMaxDepth,
                    first ? ", first call '" + first->method + "'" : std::string());
        return;
    }
    // The destructor lowers the count even when a listener throws.
    struct Depth {
        int& d;
        ~Depth() { --d; }
    } depth{++depth_};
    // A copy: a listener may add or remove listeners.
    const auto copy = entries_;
    // A listener removed during this round still runs in it, and one added waits for a later
    // invoke.
    for (const auto& e : copy) {
        if (const Call* c = std::get_if<Call>(&e)) {
            if (Component* target = c->target.get()) target->callByName(c->method, c->argument);
        } else {
            std::get<Listener>(e)();
        }
    }
}

}  // namespace engine
