/*
 * Each start() here only sets work going and returns: SceneTimer books a delayed call by name,
 * while CrateDropper and Countdown start sequences that pause at each co_await. Spinner alone
 * works frame by frame, in update(). The string given to invoke must stay the same as the name
 * SceneTimer's call table maps to Next.
 */
#include "content/demo/demo_behaviours.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace content::demo {

void SceneTimer::start() {
    invoke("Next", delay);
}

void SceneTimer::Next() {
    engine().loadScene(nextScene);
}

const engine::CallTable& SceneTimer::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<SceneTimer>(
        Behaviour::callTable(), {{"Next", &SceneTimer::Next}},
        {{"delay", &SceneTimer::delay, {0, 3600}}, {"nextScene", &SceneTimer::nextScene}});
    return table;
}

// Scaling by the frame's time keeps the turn rate steady at any frame rate: 90 degrees per second
// over a 0.02 s frame gives 1.8 degrees.
void Spinner::update() {
    transform().rotate(engine::kUp, degreesPerSecond * engine().deltaTime(), engine::Space::World);
}

void CrateDropper::start() {
    startSequence(dropLoop());
}

engine::Sequence CrateDropper::dropLoop() {
    // The loop has no end of its own, and the first crate drops before any wait. With an interval
    // of 0.5 s and a lifetime of 2 s, about four crates exist at a time.
    for (;;) {
        const float x = engine().random().range(-5.0f, 5.0f);
        engine::GameObject& c =
            engine().instantiate(crate, {x, 10.0f, 0.0f}, engine::Quat(1, 0, 0, 0));
        engine().destroy(c, crateLifetime);
        ++dropped;
        // This wait hands control back to the engine; without it the loop would never let the
        // frame finish.
        co_await engine::seconds(interval);
    }
}

void Countdown::start() {
    startSequence(count());
}

engine::Sequence Countdown::count() {
    // From 3 this logs 3, 2 and 1 a second apart, and the closing line a second after the 1. A
    // start of zero or less goes straight to the closing line.
    for (int i = from; i > 0; --i) {
        engine::log().debug("countdown {}", i);
        co_await engine::seconds(1.0f);
    }
    engine::log().debug("countdown done");
}

const engine::CallTable& Spinner::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<Spinner>(
        Behaviour::callTable(), {}, {{"degreesPerSecond", &Spinner::degreesPerSecond}});
    return table;
}

const engine::CallTable& CrateDropper::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<CrateDropper>(
        Behaviour::callTable(), {},
        {{"crate", &CrateDropper::crate},
         {"interval", &CrateDropper::interval, {0.01f, 3600}},
         {"crateLifetime", &CrateDropper::crateLifetime, {0, 3600}}});
    return table;
}

const engine::CallTable& Countdown::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<Countdown>(
        Behaviour::callTable(), {}, {{"from", &Countdown::from, {0, 1000}}});
    return table;
}

}  // namespace content::demo
