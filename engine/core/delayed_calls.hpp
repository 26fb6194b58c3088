#pragma once
// Delayed calls of methods by name, in scaled time. A call made during frame N runs at the
// earliest in frame N+1, once the engine's time has reached its due time; due calls run in due
// order, ties in the order they were made.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {

class Component;

class DelayedCalls {
  public:
    // A call of `method` from the target's call table; the name is checked when it runs.
    void schedule(Component& target, std::string method, double due, std::int64_t frame);
    // An engine-internal action tied to the life of `owner` (delayed destruction).
    void scheduleAction(Object& owner, std::function<void()> action, double due,
                        std::int64_t frame);

    void cancel(const Component& target, std::string_view method);
    void cancelAll(const Component& target);
    bool isPending(const Component& target, std::string_view method) const;
    std::size_t pending() const;

    // Runs every call due at `now` that was made before `frame`.
    void run(double now, std::int64_t frame);
    // Drops calls whose target is gone (after a scene was unloaded).
    void purgeExpired();

  private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::int64_t frame;
        Handle<Object> owner;
        std::string method;
        std::function<void()> action;
        bool cancelled = false;
    };
    static bool later(const Entry& a, const Entry& b);
    void push(Entry e);

    std::vector<Entry> heap_;
    std::vector<Entry> deferred_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
