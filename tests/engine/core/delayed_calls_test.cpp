#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "recorder.hpp"

namespace engine::test {
namespace {

TEST(DelayedCalls, FireAfterTheirDelayInScaledTime) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    Recorder& r = addRecorder(e.activeScene(), j, "r");
    r.invoke("ping", 1.0f);
    runFrames(e, 59);
    EXPECT_FALSE(j.has("r.ping"));
    EXPECT_TRUE(r.isInvoking("ping"));
    e.frame(kFrame);
    EXPECT_TRUE(j.has("r.ping"));
    EXPECT_FALSE(r.isInvoking("ping"));

    e.setTimeScale(0.0f);
    r.invoke("pong", 0.5f);
    runFrames(e, 120);
    EXPECT_FALSE(j.has("r.pong")) << "time scale 0 freezes delayed calls";
    e.setTimeScale(1.0f);
    runFrames(e, 31);
    EXPECT_TRUE(j.has("r.pong"));
}

TEST(DelayedCalls, DelayZeroRunsInTheNextFramesPass) {
    struct Caller : Behaviour {
        Recorder* target = nullptr;
        bool done = false;
        void update() override {
            if (!done) target->invoke("ping", 0.0f);
            done = true;
        }
    };
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    Recorder& r = addRecorder(e.activeScene(), j, "r");
    e.activeScene().createObject("caller").addComponent<Caller>().target = &r;
    e.frame(kFrame);
    EXPECT_FALSE(j.has("r.ping"));
    j.lines.clear();
    e.frame(kFrame);
    // Delayed calls run after update and before late update.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"r.fixed", "r.update", "r.ping", "r.late"}));
}

TEST(DelayedCalls, FireOnInactiveObjectsAndDisabledBehaviours) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    Recorder& r = addRecorder(e.activeScene(), j, "r");
    r.invoke("ping", 0.1f);
    r.gameObject().setActive(false);
    Recorder& q = addRecorder(e.activeScene(), j, "q");
    q.invoke("ping", 0.1f);
    q.setEnabled(false);
    runFrames(e, 10);
    EXPECT_TRUE(j.has("r.ping"));
    EXPECT_TRUE(j.has("q.ping"));
}

TEST(DelayedCalls, DieWithTheirObjectOrComponent) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    Recorder& r = addRecorder(e.activeScene(), j, "r");
    r.invoke("ping", 0.1f);
    e.destroy(r.gameObject());
    Recorder& q = addRecorder(e.activeScene(), j, "q");
    q.invoke("ping", 0.1f);
    e.destroy(q);
    runFrames(e, 10);
    EXPECT_FALSE(j.has("r.ping"));
    EXPECT_FALSE(j.has("q.ping"));
    EXPECT_EQ(e.delayedCalls().pending(), 0u);
}

TEST(DelayedCalls, RunInDueOrderAndCanBeCancelled) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    Recorder& a = addRecorder(e.activeScene(), j, "a");
    Recorder& b = addRecorder(e.activeScene(), j, "b");
    b.invoke("ping", 0.3f);
    a.invoke("ping", 0.2f);
    b.invoke("pong", 0.2f);  // same due time as a.ping: order of making
    a.invoke("pong", 0.25f);
    a.cancelInvoke("pong");
    runFrames(e, 30);
    std::vector<std::string> calls;
    for (const auto& l : j.lines)
        if (l.ends_with("ping") || l.ends_with("pong")) calls.push_back(l);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.ping", "b.pong", "b.ping"}));

    b.invoke("ping", 0.1f);
    b.invoke("pong", 0.1f);
    b.cancelInvoke();
    runFrames(e, 10);
    EXPECT_EQ(j.count("b.ping"), 1);
}

TEST(DelayedCalls, UnknownNameLogsAndDoesNothing) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    LogCapture log;
    Recorder& r = addRecorder(e.activeScene(), j, "r");
    r.invoke("nosuchmethod", 0.1f);
    EXPECT_TRUE(log.contains("nosuchmethod"));
    EXPECT_FALSE(r.isInvoking("nosuchmethod"));
    EXPECT_FALSE(r.callByName("alsomissing"));
    EXPECT_TRUE(log.contains("alsomissing"));
    EXPECT_TRUE(r.callByName("ping"));
}

}  // namespace
}  // namespace engine::test
