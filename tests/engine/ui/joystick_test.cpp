/*
 * Drives an on-screen stick and button with two simultaneous touches and reads them back through
 * Input's named axes and buttons, running an engine frame between each change and the reads that
 * check it.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/ui_input.hpp"
#include "ui_fixture.hpp"

namespace engine::test {
namespace {

TEST(Joystick, TouchesDriveTheNamedAxesAndButtons) {
    UiScene ui;
    Input& input = ui.engine.addService<Input>(ui.engine);
    UiInput& touch = ui.engine.require<UiInput>();
    // At this size one canvas unit is one screen pixel, which at() relies on.
    touch.setScreenSize(1920, 1080);
    RectTransform& area = ui.element("Stick", {-700, -300}, {200, 200});
    area.gameObject().addComponent<Image>();
    auto& stick = area.gameObject().addComponent<Joystick>();
    RectTransform& jump = ui.element("Jump", {700, -300}, {120, 120});
    jump.gameObject().addComponent<Image>();
    jump.gameObject().addComponent<JoystickButton>("Jump");
    input.setKey(Key::A, true);  // the keyboard is overruled while the stick is on screen

    // The stick's radius is half its 200 width, so 50 / 100 gives 0.5 across and 100 / 100 gives 1
    // up.
    touch.pointerDown(1, at(-700, -300).x + 50, at(-700, -300).y - 100);  // right, a rim up
    touch.pointerDown(2, at(700, -300).x, at(700, -300).y);
    ui.engine.frame(0.02f);
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.5f, 1e-5f);
    EXPECT_NEAR(input.getAxis("Vertical"), 1.0f, 1e-5f);
    EXPECT_TRUE(input.getButtonDown("Jump"));

    touch.pointerMove(1, at(-700, -300).x, at(-700, -300).y + 200);  // two radii down
    ui.engine.frame(0.02f);
    EXPECT_NEAR(input.getAxis("Vertical"), -2.0f, 1e-5f) << "past the rim is passed on";
    // The axis reports -2, but the drawn knob stays on the rim.
    EXPECT_NEAR(glm::length(stick.knobOffset()), 1.0f, 1e-5f);
    EXPECT_TRUE(input.getButton("Jump"));
    EXPECT_FALSE(input.getButtonDown("Jump"));

    // Released far from the stick, yet the axis must still return to zero.
    touch.pointerUp(1, 0, 0);
    touch.pointerUp(2, at(700, -300).x, at(700, -300).y);
    ui.engine.frame(0.02f);
    EXPECT_EQ(input.getAxis("Vertical"), 0.0f);
    EXPECT_TRUE(input.getButtonUp("Jump"));

    area.gameObject().setActive(false);  // off screen: the keys answer again
    ui.engine.frame(0.02f);
    // Key A has been held since the start, so its -1 shows through again.
    EXPECT_EQ(input.getAxis("Horizontal"), -1.0f);
}

}  // namespace
}  // namespace engine::test
