// What the key caps and the controls card read: the labels of the keys and pad buttons bound
// to a name, and which device the player used last.
#include <gtest/gtest.h>

#include "engine/input/control_labels.hpp"
#include "input_fixture.hpp"

namespace engine::test {
namespace {

// Touch has no label for any of these names, and a name with nothing bound gives an empty text,
// not an error.
TEST(ControlLabels, TheDefaultControlsNameTheirFirstKeyAndPadButton) {
    const InputBindings b = InputBindings::defaults();
    struct Case {
        const char* name;
        const char* key;
        const char* pad;
    };
    const Case cases[] = {
        {"Jump", "Space", "A"}, {"Fire", "F", "X"},    {"Sprint", "Shift", "LB"}, {"Up", "E", "Y"},
        {"Attack", "Q", "RB"},  {"Camera", "C", "R3"}, {"Nothing", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(buttonLabel(b, c.name, InputDevice::Keyboard), c.key) << c.name;
        EXPECT_EQ(buttonLabel(b, c.name, InputDevice::Pad), c.pad) << c.name;
        EXPECT_EQ(buttonLabel(b, c.name, InputDevice::Touch), "") << c.name;
    }
    // The four keys read in the order up, left, down, right.
    EXPECT_EQ(stickLabel(b, "Horizontal", "Vertical", InputDevice::Keyboard), "WASD");
    EXPECT_EQ(stickLabel(b, "Horizontal", "Vertical", InputDevice::Pad), "L stick");
    // On the keyboard both axes need keys; with only one of them bound there is no label.
    EXPECT_EQ(stickLabel(b, "Horizontal", "Nothing", InputDevice::Keyboard), "");
}

TEST(ControlLabels, LabelsFollowTheBindings) {
    // Starts empty, unlike the defaults above, so each label comes from a binding made here.
    InputBindings b;
    b.bindButton("Jump", Key::K);
    b.bindButton("Jump", Key::Space);
    b.bindButton("Jump", PadButton::RightShoulder);
    // Of several keys on one name the first one bound is shown: K, not Space.
    EXPECT_EQ(buttonLabel(b, "Jump", InputDevice::Keyboard), "K");
    EXPECT_EQ(buttonLabel(b, "Jump", InputDevice::Pad), "RB");
    // Drops the keys and the pad button together, which leaves only the South button bound next.
    b.clear("Jump");
    b.bindButton("Jump", PadButton::South);
    EXPECT_EQ(buttonLabel(b, "Jump", InputDevice::Keyboard), "") << "no key bound";
    EXPECT_EQ(buttonLabel(b, "Jump", InputDevice::Pad), "A");

    // Arrows only: no one-letter set, so the four arrows in up-left-down-right order.
    b.bindAxis("Horizontal", Key::LeftArrow, Key::RightArrow);
    // The negative key comes first, so down is given before up, though the label reads up first.
    b.bindAxis("Vertical", Key::DownArrow, Key::UpArrow);
    b.bindAxis("Horizontal", PadAxis::RightX);
    EXPECT_EQ(stickLabel(b, "Horizontal", "Vertical", InputDevice::Keyboard), "Up Left Down Right");
    // Only Horizontal has a pad axis here, and that is enough to name the stick.
    EXPECT_EQ(stickLabel(b, "Horizontal", "Vertical", InputDevice::Pad), "R stick");
    b.bindAxis("Horizontal", Key::J, Key::L);
    b.bindAxis("Vertical", Key::K, Key::I);
    // Up is I, left J, down K and right L; single letters are joined without spaces.
    EXPECT_EQ(stickLabel(b, "Horizontal", "Vertical", InputDevice::Keyboard), "IJKL");
}

using LastDevice = InputFixture;

// State set on the input shows after the next engine frame, so each step sets something, runs a
// frame and then checks. The steps carry over: the device stays as it was until another one is
// used.
TEST_F(LastDevice, FollowsTheKeyboardThePadAndTouches) {
    engine.frame(kFrame);
    EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard) << "a desktop starts with keys";
    EXPECT_FALSE(input.anyButtonDown());

    input.setPadButton(PadButton::South, true);
    engine.frame(kFrame);
    EXPECT_EQ(input.lastDevice(), InputDevice::Pad);
    EXPECT_TRUE(input.anyButtonDown());
    input.setPadButton(PadButton::South, false);
    engine.frame(kFrame);
    EXPECT_FALSE(input.anyButtonDown()) << "a release is not a press";

    input.setKey(Key::F, true);
    engine.frame(kFrame);
    EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard);
    EXPECT_TRUE(input.anyButtonDown());
    engine.frame(kFrame);
    EXPECT_FALSE(input.anyButtonDown()) << "a held key went down only once";

    // A stick resting just off centre stays within the dead zone: the keyboard keeps it.
    input.setPadAxis(PadAxis::LeftX, 0.1f);
    engine.frame(kFrame);
    EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard);
    input.setPadAxis(PadAxis::LeftX, 0.8f);
    engine.frame(kFrame);
    EXPECT_EQ(input.lastDevice(), InputDevice::Pad) << "the stick pushed out of its dead zone";
    // A stick held out while the player goes back to the keys does not take them back.
    input.setKey(Key::F, false);
    // A fresh press is needed here, since letting go of F is not one; the stick is still out at
    // 0.8.
    input.setKey(Key::W, true);
    engine.frame(kFrame);
    EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard);
    // A second frame with the stick still held out and no new key: the held stick must not win the
    // device back.
    engine.frame(kFrame);
    EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard);

    input.noteTouch();
    EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard) << "a touch shows from the next frame";
    engine.frame(kFrame);
    EXPECT_EQ(input.lastDevice(), InputDevice::Touch);
}

TEST_F(LastDevice, AScriptedButtonPressCountsAsInput) {
    InputScript script;
    // Script frames count from 0, so an entry for frame 1 takes effect in the second frame run
    // after playScript, and the first one must show no press.
    script.atFrame(1, InputControl::ofButton("Submit"), 1.0f);
    input.playScript(script);
    engine.frame(kFrame);
    EXPECT_FALSE(input.anyButtonDown());
    engine.frame(kFrame);
    EXPECT_TRUE(input.anyButtonDown());
}

}  // namespace
}  // namespace engine::test
