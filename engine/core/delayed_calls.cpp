/*
 * Keeps pending calls in a binary heap ordered by due time, then by order of creation. run pops
 * due entries and either executes them or parks those made in the current frame in deferred_,
 * which goes back into the heap at the end. Cancelling only flags an entry, which leaves the heap
 * order intact; flagged entries are dropped when popped or purged.
 */
#include "engine/core/delayed_calls.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/frame_stamp.hpp"

namespace engine {

// The standard heap functions put the greatest element in front, so "later" counts as smaller
// priority: of two calls due at 2.0 with orders 3 and 5, order 3 comes out first.
bool DelayedCalls::later(const Entry& a, const Entry& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.order > b.order;
}

void DelayedCalls::push(Entry e) {
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::schedule(Component& target, std::string method, double due, std::int64_t frame) {
    push(Entry{due, nextOrder_++, frame, Handle<Object>(target), std::move(method), {}, false});
}

void DelayedCalls::scheduleAction(Object& owner, std::function<void()> action, double due,
                                  std::int64_t frame) {
    push(Entry{due, nextOrder_++, frame, Handle<Object>(owner), {}, std::move(action), false});
}

// Both lists are searched because a call executed by run may cancel one that is already parked.
// Entries with an action are skipped, so delayed destruction is not cancelled here.
void DelayedCalls::cancel(const Component& target, std::string_view method) {
    for (auto* list : {&heap_, &deferred_})
        for (Entry& e : *list)
            if (e.owner.address() == static_cast<const Object*>(&target) && !e.action &&
                e.method == method)
                e.cancelled = true;
}

void DelayedCalls::cancelAll(const Component& target) {
    for (auto* list : {&heap_, &deferred_})
        for (Entry& e : *list)
            if (e.owner.address() == static_cast<const Object*>(&target) && !e.action)
                e.cancelled = true;
}

bool DelayedCalls::isPending(const Component& target, std::string_view method) const {
    for (const auto* list : {&heap_, &deferred_})
        for (const Entry& e : *list)
            if (!e.cancelled && e.owner.address() == static_cast<const Object*>(&target) &&
                !e.action && e.method == method && !e.owner.expired())
                return true;
    return false;
}

std::size_t DelayedCalls::pending() const {
    std::size_t n = 0;
    for (const auto* list : {&heap_, &deferred_})
        for (const Entry& e : *list)
            if (!e.cancelled && !e.owner.expired()) ++n;
    return n;
}

// Erasing from the middle breaks the heap order, hence the rebuild.
void DelayedCalls::purgeExpired() {
    const auto gone = [](const Entry& e) { return e.cancelled || e.owner.expired(); };
    std::erase_if(heap_, gone);
    std::make_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::run(double now, std::int64_t frame) {
    while (!heap_.empty() && heap_.front().due <= now + kTimeSlack) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        // The entry leaves the heap before it executes, since the call may schedule others and
        // reallocate the vector.
        Entry e = std::move(heap_.back());
        heap_.pop_back();
        if (e.cancelled) continue;
        Object* owner = e.owner.get();
        if (!owner) continue;
        // Parking the entry also ends the loop: pushed straight back, it would still be due and be
        // popped again forever.
        if (e.frame >= frame) {
            // Made during this frame: its earliest pass is the next frame's.
            deferred_.push_back(std::move(e));
            continue;
        }
        if (e.action)
            e.action();
        else
            static_cast<Component&>(*owner).callByName(e.method);
    }
    for (Entry& e : deferred_) push(std::move(e));
    deferred_.clear();
}

}  // namespace engine
