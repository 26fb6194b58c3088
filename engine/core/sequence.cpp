/*
 * Runs timed sequences as coroutines that a scheduler resumes. An await files a wait with a due
 * time and a frame stamp; run picks out the waits that are ready and resumes them in order, and
 * resumeSequence frees a coroutine that has finished or been stopped. The scheduler refers to
 * sequences weakly, so a pending wait does not keep one alive.
 */
#include "engine/core/sequence.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/frame_stamp.hpp"
#include "engine/core/log.hpp"

namespace engine {

void SequenceState::stop() {
    stopped = true;
    // A coroutine may be destroyed only while suspended. One that stops itself is just flagged,
    // and resumeSequence destroys it once it gives up control.
    if (!running && handle) {
        handle.destroy();
        handle = nullptr;
    }
}

SequenceState::~SequenceState() {
    if (handle) handle.destroy();
}

void Sequence::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        log().error("timed sequence on '{}' ended by an exception: {}",
                    state && state->owner ? state->owner->name() : std::string("?"), e.what());
    } catch (...) {
        log().error("timed sequence ended by an unknown exception");
    }
}

namespace {

void suspendUntil(Sequence::Handle h, double delay) {
    SequenceState* st = h.promise().state;
    Engine& e = st->owner->engine();
    // With a delay of 0 or less the time is already due, so the stamp alone decides the frame.
    e.sequences().wait(st->shared_from_this(), e.timeExact() + std::max(0.0, delay),
                       e.scheduleStamp());
}

}  // namespace

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    suspendUntil(h, seconds);
}

void WaitNextFrame::await_suspend(Sequence::Handle h) const {
    suspendUntil(h, 0.0);
}

void resumeSequence(const std::shared_ptr<SequenceState>& s) {
    if (s->stopped || !s->handle) return;
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->stopped || s->handle.done()) {
        s->handle.destroy();
        s->handle = nullptr;
        const bool wasStopped = s->stopped;
        s->stopped = true;
        // A stopped sequence was already dropped by its owner.
        if (!wasStopped && s->owner) s->owner->forgetSequence(s.get(), EngineKey());
    }
}

void SequenceScheduler::wait(const std::shared_ptr<SequenceState>& s, double due,
                             std::int64_t frame) {
    waits_.push_back(Wait{due, nextOrder_++, frame, s});
}

void SequenceScheduler::run(double now, std::int64_t frame) {
    std::vector<Wait> due, keep;
    keep.reserve(waits_.size());
    for (Wait& w : waits_) {
        if (w.state.expired()) continue;
        // At time 1.4999995 a wait due at 1.5 is ready, since the slack lifts the limit to
        // 1.5000005.
        if (w.frame < frame && w.due <= now + kTimeSlack)
            due.push_back(std::move(w));
        else
            keep.push_back(std::move(w));
    }
    // Put back before any sequence resumes, so that waits filed by resumed sequences join the list
    // and are left for a later pass.
    waits_ = std::move(keep);
    std::sort(due.begin(), due.end(), [](const Wait& a, const Wait& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Wait& w : due)
        if (auto s = w.state.lock()) resumeSequence(s);
}

}  // namespace engine
