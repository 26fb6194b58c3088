#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "input_fixture.hpp"

namespace engine::test {
namespace {

using InputService = InputFixture;

TEST_F(InputService, AxesFallBackToKeysAndPad) {
    struct Case {
        std::vector<Key> keys;
        float padX, padY;
        float horizontal, vertical;
    };
    // The pad rows fit a dead zone of 0.15: 0.1 falls inside and gives 0, and 0.575 gives (0.575 -
    // 0.15) / 0.85 = 0.5. A raw 2.0 is capped at 1. Opposite keys cancel to 0, and in the last row
    // the key's 1 replaces the pad's value instead of adding to it.
    const Case cases[] = {
        {{}, 0.0f, 0.0f, 0.0f, 0.0f},
        {{Key::RightArrow}, 0.0f, 0.0f, 1.0f, 0.0f},
        {{Key::A, Key::W}, 0.0f, 0.0f, -1.0f, 1.0f},
        {{Key::LeftArrow, Key::RightArrow, Key::DownArrow}, 0.0f, 0.0f, 0.0f, -1.0f},
        {{}, 0.1f, -1.0f, 0.0f, -1.0f},  // inside the dead zone
        {{}, 0.575f, 2.0f, 0.5f, 1.0f},  // past it, rescaled to reach 1
        {{Key::D}, -0.5f, 0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Keys held for the previous row would leak into this one. The pad needs no reset, since
        // both axes are written again for each row.
        input.releaseAll();
        for (Key k : c.keys) input.setKey(k, true);
        input.setPadAxis(PadAxis::LeftX, c.padX);
        input.setPadAxis(PadAxis::LeftY, c.padY);
        engine.frame(kFrame);
        EXPECT_NEAR(input.getAxis("Horizontal"), c.horizontal, 1e-5f) << c.keys.size() << c.padX;
        EXPECT_NEAR(input.getAxis("Vertical"), c.vertical, 1e-5f) << c.keys.size() << c.padY;
    }
}

TEST_F(InputService, OnScreenStickWinsWhileItLivesAndPassesLongValues) {
    input.setKey(Key::RightArrow, true);
    input.setKey(Key::UpArrow, true);
    // The handle decides how long the stick answers: the keys pressed above stay down throughout
    // but are heard only once the stick no longer claims their axis.
    auto stick = input.registerStick("Horizontal", "Vertical");
    EXPECT_TRUE(input.hasOnScreenControl("Vertical"));
    stick->setValue(0.3f, -0.4f);
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.3f);
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), -0.4f);

    // Past the rim: the game normalises, not the layer.
    stick->setValue(3.0f, -2.0f);
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 3.0f);
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), -2.0f);

    // Released, it still answers (0); gone, the keys answer again.
    stick->release();
    engine.frame(kFrame);
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
    // Covers both ways to give up an axis: Vertical by name while the stick still exists,
    // Horizontal by dropping the handle.
    input.unregister("Vertical");
    stick.reset();
    engine.frame(kFrame);
    EXPECT_FALSE(input.hasOnScreenControl("Horizontal"));
    EXPECT_EQ(input.getAxis("Horizontal"), 1.0f);
    EXPECT_EQ(input.getAxis("Vertical"), 1.0f);
}

// One button is driven by a key and the other by an on-screen control, and both must leave the
// same record. At kFrame each frame has one physics step, so each hook writes once per line.
TEST_F(InputService, ButtonEdgesLastExactlyOneFrameInEveryHook) {
    auto onScreen = input.registerButton("Fire");
    auto& jump = engine.activeScene().createObject("j").addComponent<ButtonWatcher>(input, "Jump");
    auto& fire = engine.activeScene().createObject("f").addComponent<ButtonWatcher>(input, "Fire");

    input.setKey(Key::Space, true);
    onScreen->press();
    engine.frame(kFrame);
    engine.frame(kFrame);
    input.setKey(Key::Space, false);
    onScreen->release();
    engine.frame(kFrame);
    engine.frame(kFrame);
    // A tap between two frames still gives that frame both edges.
    input.setKey(Key::Space, true);
    input.setKey(Key::Space, false);
    onScreen->press();
    onScreen->release();
    engine.frame(kFrame);
    engine.frame(kFrame);

    // In the tap frame the button is already up again when the frame begins, so it reads down and
    // up but not held.
    const std::vector<std::string> expected = {
        "fixed:dh update:dh late:dh", "fixed:h update:h late:h",    "fixed:u update:u late:u",
        "fixed:- update:- late:-",    "fixed:du update:du late:du", "fixed:- update:- late:-",
    };
    EXPECT_EQ(jump.frames, expected);
    EXPECT_EQ(fire.frames, expected);
}

struct MidFramePresser : Behaviour {
    Input* input = nullptr;
    std::vector<bool> downInLate;
    void update() override {
        // Frame numbers start at 0, so this presses in the second frame, after that frame's input
        // state was fixed.
        if (engine().frameCount() == 1) input->setKey(Key::LeftArrow, true);
    }
    void lateUpdate() override { downInLate.push_back(input->getKeyDown(Key::LeftArrow)); }
};

TEST_F(InputService, ChangesDuringAFrameShowFromTheNextOne) {
    auto& p = engine.activeScene().createObject("p").addComponent<MidFramePresser>();
    // Must be set before the first frame, as lateUpdate reads through the pointer each time.
    p.input = &input;
    for (int i = 0; i < 4; ++i) engine.frame(kFrame);
    // Pressed in frame 1, the down edge appears in frame 2 and is over by frame 3.
    EXPECT_EQ(p.downInLate, (std::vector<bool>{false, false, true, false}));
    // Between frames the last frame's state is what reads answer.
    input.setKey(Key::LeftArrow, false);
    EXPECT_TRUE(input.getKey(Key::LeftArrow));
    engine.frame(kFrame);
    EXPECT_TRUE(input.getKeyUp(Key::LeftArrow));
}

// The creature input's jump latch: a press is kept from update until a physics step takes it.
struct JumpLatch : Behaviour {
    Input* input = nullptr;
    bool waiting = false;
    std::vector<std::uint64_t> deliveredInFrame;
    void update() override {
        // Without the check, a second frame with no physics step would overwrite a waiting press
        // with false and lose it.
        if (!waiting) waiting = input->getButtonDown("Jump");
    }
    void fixedUpdate() override {
        if (waiting) deliveredInFrame.push_back(engine().frameCount());
        // Cleared on each step, so a second step in the same frame cannot deliver the press again.
        waiting = false;
    }
};

TEST_F(InputService, AJumpPressInAFrameWithoutAStepReachesTheNextStepOnce) {
    auto& latch = engine.activeScene().createObject("creature").addComponent<JumpLatch>();
    latch.input = &input;
    input.setKey(Key::Space, true);
    // Half-step frames: frame 0 has no physics step, frame 1 has one.
    for (int i = 0; i < 6; ++i) engine.frame(0.01f);
    // The press is latched in frame 0's update and taken by frame 1's step. Space stays down, but
    // its edge is over, so the steps in frames 3 and 5 find nothing waiting.
    EXPECT_EQ(latch.deliveredInFrame, (std::vector<std::uint64_t>{1}));
}

TEST_F(InputService, ScriptsPlayByFrameAndTimeAheadOfOtherSources) {
    auto stick = input.registerStick("Horizontal", "Vertical");
    auto& jump = engine.activeScene().createObject("j").addComponent<ButtonWatcher>(input, "Jump");
    engine.frame(kFrame);
    // The script's frame 0 is engine frame 1. The watcher indexes by engine frame, so after the
    // clear entry 0 comes back as an empty string, which the comparison below skips.
    jump.frames.clear();

    InputScript script;
    // Held for two frames from script frame 1, Jump is down in 1 and 2 and gives its up edge in 3.
    // Times count from the script's start: frames begin at 0, 0.02, 0.04 and 0.06 s, so 0.05 s
    // first takes effect in the fourth.
    script.holdFrames(1, InputControl::ofButton("Jump"), 2)
        .atFrame(0, InputControl::ofAxis("Vertical"), 0.75f)
        .atTime(0.05, InputControl::ofKey(Key::Q), 1.0f)  // frame starting at 0.06 s
        .atTime(0.0, InputControl::ofPadAxis(PadAxis::RightX), -1.0f);
    input.playScript(script);
    stick->setValue(0.0f, -1.0f);
    EXPECT_TRUE(input.scriptRunning());

    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        engine.frame(kFrame);
        seen.push_back(std::to_string(input.getAxis("Vertical")).substr(0, 5) +
                       (input.getKeyDown(Key::Q) ? " Q" : ""));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0.750", "0.750", "0.750", "0.750 Q", "0.750"}));
    // The script has run out, yet its last axis value still hides the stick's -1 until stopScript
    // is called.
    EXPECT_FALSE(input.scriptRunning());
    const auto f = static_cast<std::size_t>(engine.frameCount());
    const std::vector<std::string> jumpFrames(jump.frames.begin() + 1, jump.frames.begin() + f);
    EXPECT_EQ(jumpFrames,
              (std::vector<std::string>{"fixed:- update:- late:-", "fixed:dh update:dh late:dh",
                                        "fixed:h update:h late:h", "fixed:u update:u late:u",
                                        "fixed:- update:- late:-"}));

    // Stopped, the names go back to the on-screen stick from the next frame.
    input.stopScript();
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0.75f);
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), -1.0f);
}

// Hands a script over in its update of frame 1 and writes what each late update read.
class ScriptStarter : public Behaviour {
  public:
    explicit ScriptStarter(Input& input) : input_(input) {}
    std::vector<float> vertical;
    void update() override {
        if (engine().frameCount() == 1)
            input_.playScript(InputScript().atFrame(0, InputControl::ofAxis("Vertical"), 1.0f));
    }
    void lateUpdate() override { vertical.push_back(input_.getAxis("Vertical")); }

  private:
    Input& input_;
};

TEST_F(InputService, AScriptHandedOverDuringAFrameStartsInTheNext) {
    // As every other change does: what a frame reads is fixed before its hooks run, so a
    // replay that hands the same script over between frames sees it in the same frame.
    auto& starter = engine.activeScene().createObject("s").addComponent<ScriptStarter>(input);
    for (int i = 0; i < 3; ++i) engine.frame(kFrame);
    EXPECT_EQ(starter.vertical, (std::vector<float>{0.0f, 0.0f, 1.0f}));
}

TEST_F(InputService, UnknownNamesAnswerNothingAndAreLoggedOnce) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        engine.frame(kFrame);
        EXPECT_EQ(input.getAxis("Throttle"), 0.0f);
        EXPECT_FALSE(input.getButtonDown("Throttle"));
    }
    // Three frames ask for both kinds, six reads in all, but each kind is reported a single time.
    EXPECT_EQ(log.count("'Throttle'"), 2);  // once as an axis, once as a button

    // A name already reported as unknown can still be bound later and then works from the next
    // frame.
    input.bindings().bindButton("Throttle", Key::T);
    input.setKey(Key::T, true);
    engine.frame(kFrame);
    EXPECT_TRUE(input.getButtonDown("Throttle"));
}

}  // namespace
}  // namespace engine::test
