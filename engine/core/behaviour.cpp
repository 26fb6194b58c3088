/*
 * Connects a behaviour to the engine: its enabled flag, delayed calls by name and timed sequences.
 * Delayed calls are kept by the engine, while running sequences are held in sequences_ until they
 * are forgotten, stopped together or the behaviour dies.
 */
#include "engine/core/behaviour.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

Behaviour::~Behaviour() {
    // Clearing owner first keeps stop() from reaching back through it into an object that is being
    // destroyed.
    for (auto& s : sequences_) {
        s->owner = nullptr;
        s->stop();
    }
}

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (object_) object_->refreshComponent(*this);
}

const CallTable& Behaviour::callTable() const {
    static const CallTable table = CallTable::of<Behaviour>(
        Component::callTable(), {}, {{"enabled", &Behaviour::enabled, &Behaviour::setEnabled}});
    return table;
}

void Behaviour::invoke(std::string_view method, float delaySeconds) {
    const CallTable::Method* m = callTable().find(method);
    if (!m || m->arg != ArgKind::None) {
        // Reported now rather than when it would have fired.
        callByName(method);
        return;
    }
    Engine& e = engine();
    // A negative or NaN delay counts as 0.
    e.delayedCalls().schedule(*this, std::string(method),
                              e.timeExact() + std::max(0.0f, delaySeconds), e.scheduleStamp());
}

void Behaviour::cancelInvoke(std::string_view method) {
    engine().delayedCalls().cancel(*this, method);
}

void Behaviour::cancelInvoke() {
    engine().delayedCalls().cancelAll(*this);
}

bool Behaviour::isInvoking(std::string_view method) const {
    return engine().delayedCalls().isPending(*this, method);
}

void Behaviour::startSequence(Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) return;
    auto state = std::make_shared<SequenceState>();
    state->handle = h;
    state->owner = this;
    h.promise().state = state.get();
    // Only the object's activity is checked, so a disabled behaviour can still start a sequence.
    if (!gameObject().activeInHierarchy()) {
        log().error("timed sequence not started: '{}' is inactive", name());
        state->stop();
        return;
    }
    // Listed before it runs, because a body that finishes at once must already be there for
    // forgetSequence() to remove.
    sequences_.push_back(state);
    resumeSequence(state);
}

void Behaviour::stopAllSequences() {
    // The list is moved out first, so a sequence that is forgotten while stopping cannot disturb
    // this loop.
    auto all = std::move(sequences_);
    sequences_.clear();
    for (auto& s : all) s->stop();
}

int Behaviour::runningSequences() const {
    return static_cast<int>(sequences_.size());
}

void Behaviour::forgetSequence(SequenceState* s, EngineKey) {
    std::erase_if(sequences_,
                  [s](const std::shared_ptr<SequenceState>& p) { return p.get() == s; });
}

}  // namespace engine
