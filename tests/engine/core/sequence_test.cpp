/*
 * Starts coroutine sequences on a behaviour and steps the engine frame by frame to see when they
 * resume and what ends them. The behaviour notes what it says and in which frame, and the tests
 * compare those notes with the scaled time that has passed. Sequences belong to the behaviour that
 * started them, so the tests also deactivate it, destroy it or stop its sequences.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "recorder.hpp"

namespace engine::test {
namespace {

class Typist : public Behaviour {
  public:
    std::vector<std::string> said;
    std::vector<std::uint64_t> frames;

    // The text is taken by value because the coroutine goes on reading it after the caller's
    // temporary string is gone.
    Sequence type(float step, std::string text) {
        for (char c : text) {
            said.emplace_back(1, c);
            frames.push_back(engine().frameCount());
            co_await seconds(step);
        }
        said.emplace_back("done");
    }
    Sequence everyFrame(int n) {
        for (int i = 0; i < n; ++i) {
            frames.push_back(engine().frameCount());
            co_await nextFrame();
        }
    }
    // Stopping from inside does not cut the running code short; the sequence runs on to its next
    // wait and is not resumed from there, so "after" is never said.
    Sequence stopsItself() {
        said.emplace_back("before");
        stopAllSequences();
        co_await nextFrame();
        said.emplace_back("after");
    }
    // Waits first, so the exception is raised while the engine resumes the sequence and not inside
    // startSequence.
    Sequence throws() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

Typist& makeTypist(Engine& e) {
    return e.activeScene().createObject("typist").addComponent<Typist>();
}

TEST(Sequences, RunToTheFirstWaitAtOnceThenWaitScaledTime) {
    Engine e;
    Typist& t = makeTypist(e);
    e.frame(kFrame);  // frame 0
    t.startSequence(t.type(0.1f, "abc"));
    EXPECT_EQ(t.said, (std::vector<std::string>{"a"}));
    runFrames(e, 5);  // frames 1-5: 0.083 s
    EXPECT_EQ(t.said.size(), 1u);
    e.frame(kFrame);  // frame 6: 0.1 s after the end of frame 0
    EXPECT_EQ(t.said, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(t.frames[1], 6u);
    // Twelve frames are 0.2 s, enough for the wait after "b" and the one after "c".
    runFrames(e, 12);
    EXPECT_EQ(t.said.back(), "done");
    EXPECT_EQ(t.runningSequences(), 0);
}

TEST(Sequences, NextFrameResumesEachFrame) {
    Engine e;
    Typist& t = makeTypist(e);
    t.startSequence(t.everyFrame(3));
    runFrames(e, 4);
    // The first entry is made by startSequence before any frame has run. The next two come from
    // the resumes in frames 0 and 1, and the resume in frame 2 ends the loop.
    EXPECT_EQ(t.frames, (std::vector<std::uint64_t>{0, 0, 1}));
}

TEST(Sequences, TimeScaleZeroHoldsWaits) {
    Engine e;
    Typist& t = makeTypist(e);
    t.startSequence(t.type(0.1f, "ab"));
    e.setTimeScale(0.0f);
    runFrames(e, 100);
    EXPECT_EQ(t.said.size(), 1u);
    e.setTimeScale(1.0f);
    // Seven frames are about 0.117 s, just over the 0.1 s wait, so none of the hundred frames at
    // scale zero may have counted.
    runFrames(e, 7);
    EXPECT_EQ(t.said.size(), 2u);
}

TEST(Sequences, StopOnDeactivationButNotOnDisable) {
    Engine e;
    Typist& t = makeTypist(e);
    t.startSequence(t.type(0.05f, "abcdef"));
    t.setEnabled(false);
    // Four frames are about 0.067 s: the first wait of 0.05 s is over and the second is not, which
    // gives "a" and "b".
    runFrames(e, 4);
    EXPECT_EQ(t.said.size(), 2u) << "a disabled behaviour's sequence goes on";

    GameObject& parent = e.activeScene().createObject("parent");
    t.transform().setParent(&parent.transform());
    parent.setActive(false);  // the typist is inactive through its parent
    EXPECT_EQ(t.runningSequences(), 0);
    parent.setActive(true);
    runFrames(e, 30);
    EXPECT_EQ(t.said.size(), 2u) << "reactivation does not bring it back";
}

TEST(Sequences, StopFromInsideAndFromOutside) {
    Engine e;
    Typist& t = makeTypist(e);
    t.startSequence(t.stopsItself());
    runFrames(e, 3);
    EXPECT_EQ(t.said, (std::vector<std::string>{"before"}));

    // An earlier stop does not bar the behaviour from starting new sequences.
    t.startSequence(t.type(0.1f, "xyz"));
    t.startSequence(t.everyFrame(100));
    EXPECT_EQ(t.runningSequences(), 2);
    t.stopAllSequences();
    runFrames(e, 30);
    EXPECT_EQ(t.said.back(), "x");
}

TEST(Sequences, DieWithTheirObjectAndRefuseInactiveObjects) {
    Engine e;
    LogCapture log;
    Typist& t = makeTypist(e);
    t.startSequence(t.everyFrame(100));
    Handle<Typist> h(t);
    e.destroy(t.gameObject());
    runFrames(e, 3);
    EXPECT_TRUE(h.expired());
    EXPECT_EQ(e.sequences().waiting(), 0u);

    Typist& u = makeTypist(e);
    u.gameObject().setActive(false);
    // A refused sequence does not even run to its first wait, so "q" is not said; the refusal
    // shows up in the log.
    u.startSequence(u.type(0.1f, "q"));
    EXPECT_TRUE(u.said.empty());
    EXPECT_TRUE(log.contains("inactive"));
}

TEST(Sequences, AnExceptionEndsOnlyThatSequence) {
    Engine e;
    LogCapture log;
    Typist& t = makeTypist(e);
    t.startSequence(t.throws());
    t.startSequence(t.everyFrame(3));
    // The throwing sequence fails at its first resume, while its neighbour on the same behaviour
    // still gets all three of its turns.
    runFrames(e, 4);
    EXPECT_TRUE(log.contains("boom"));
    EXPECT_EQ(t.frames.size(), 3u);
    EXPECT_EQ(t.runningSequences(), 0);
}

}  // namespace
}  // namespace engine::test
