// Key caps name the key bound to their input and follow the device used last; shortcuts click
// their button on that key while the game runs.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/ui/button_shortcut.hpp"
#include "engine/ui/key_cap.hpp"
#include "engine/ui/ui_navigator.hpp"
#include "ui_fixture.hpp"

namespace engine::test {
namespace {

// Adds an Input service to the UI scene and builds caps out of a plate and a label. Caps and
// shortcuts are brought up to date by frames, so the tests change input or bindings first, then
// run a frame, then read the result.
struct KeyCapScene : UiScene {
    Input& input = engine.addService<Input>(engine);

    // The label is made a child of the plate because label() searches below the cap's object.
    // input and device are set after the component is added, so the cap is only right after a
    // later frame.
    KeyCap& cap(const std::string& name, const std::string& button, const std::string& device) {
        RectTransform& plate = element(name, {0, 0}, {40, 40});
        plate.gameObject().addComponent<Image>();
        element(name + "Label", {0, 0}, {40, 40}, &plate.gameObject())
            .gameObject()
            .addComponent<Text>()
            .fontSize = 26;
        auto& c = plate.gameObject().addComponent<KeyCap>();
        c.input = button;
        c.device = device;
        return c;
    }
    static const Text& label(const KeyCap& c) {
        return *c.gameObject().getComponentInChildren<Text>(true);
    }
    // False as soon as either the plate or the label is hidden.
    static bool shown(const KeyCap& c) {
        return c.getComponent<Image>()->visible() && label(c).visible();
    }
    // One frame sees the key down and one sees it up, so the next tap counts as a new press.
    void tap(Key k) {
        input.setKey(k, true);
        engine.frame(0.02f);
        input.setKey(k, false);
        engine.frame(0.02f);
    }
};

TEST(KeyCap, NamesTheBoundKeyThenThePadButtonAndHidesAfterATouch) {
    KeyCapScene s;
    KeyCap& jump = s.cap("Jump", "Jump", "auto");
    KeyCap& keysOnly = s.cap("JumpKeys", "Jump", "keys");
    KeyCap& padOnly = s.cap("JumpPad", "Jump", "pad");
    KeyCap& fire = s.cap("Fire", "Fire", "auto");
    s.engine.frame(0.02f);
    EXPECT_EQ(KeyCapScene::label(jump).text, "Space");
    EXPECT_EQ(KeyCapScene::label(fire).text, "F");
    EXPECT_EQ(KeyCapScene::label(padOnly).text, "A");
    EXPECT_TRUE(KeyCapScene::shown(jump));
    const float wide = jump.getComponent<RectTransform>()->sizeDelta.x;
    const float narrow = fire.getComponent<RectTransform>()->sizeDelta.x;
    EXPECT_GT(wide, narrow) << "the plate fits its label";
    EXPECT_GE(narrow, 40.0f) << "never narrower than it is high";

    // Rebinding shows in the next frame.
    s.input.bindings().clear("Jump");
    // clear drops the pad button along with the key, so both are bound again; North is what reads
    // "Y" further down.
    s.input.bindings().bindButton("Jump", Key::K);
    s.input.bindings().bindButton("Jump", PadButton::North);
    s.engine.frame(0.02f);
    EXPECT_EQ(KeyCapScene::label(jump).text, "K");

    // East is not bound to Jump here, so a press of another pad button is enough to switch the
    // auto caps. It is still down when W is tapped, which shows that a new key press wins over a
    // held pad button.
    s.input.setPadButton(PadButton::East, true);
    s.engine.frame(0.02f);
    EXPECT_EQ(KeyCapScene::label(jump).text, "Y") << "a pad was used";
    EXPECT_EQ(KeyCapScene::label(fire).text, "X");
    EXPECT_EQ(KeyCapScene::label(keysOnly).text, "K") << "a keys-only cap stays on the key";
    s.tap(Key::W);
    EXPECT_EQ(KeyCapScene::label(jump).text, "K") << "back on the keyboard";

    s.input.noteTouch();
    s.engine.frame(0.02f);
    EXPECT_FALSE(KeyCapScene::shown(jump)) << "a touch player presses the control itself";
    EXPECT_TRUE(KeyCapScene::shown(keysOnly));
    EXPECT_TRUE(KeyCapScene::shown(padOnly));

    // Nothing bound: no empty plate.
    s.input.bindings().clear("Fire");
    // The tap ends the touch state, so Fire is hidden for want of a binding, not by the touch.
    s.tap(Key::W);
    EXPECT_FALSE(KeyCapScene::shown(fire));
    EXPECT_TRUE(KeyCapScene::shown(jump));
}

TEST(ButtonShortcut, ClicksItsButtonOnTheKeyWhileTheGameRuns) {
    KeyCapScene s;
    // Updates before the button: a menu that takes the press first (enabled at the end).
    struct Claim : Behaviour {
        void update() override { UiNavigator::claimFrame(engine()); }
    };
    auto& claim = s.engine.activeScene().createObject("Claimer").addComponent<Claim>();
    claim.setEnabled(false);
    Button& hit = s.button("Hit", {0, 0}, {100, 100});
    // The test binds nothing itself: it relies on Attack already being bound to Q and the right
    // shoulder button.
    hit.gameObject().addComponent<ButtonShortcut>().input = "Attack";
    int clicks = 0;
    hit.onClick.addListener([&clicks] { ++clicks; });
    s.engine.frame(0.02f);

    s.tap(Key::Q);
    EXPECT_EQ(clicks, 1);
    // Held over two frames, the button adds one click, from 1 to 2; a click per frame would give
    // 3.
    s.input.setPadButton(PadButton::RightShoulder, true);
    s.engine.frame(0.02f);
    s.engine.frame(0.02f);
    EXPECT_EQ(clicks, 2) << "once per press, by the pad too";
    s.input.setPadButton(PadButton::RightShoulder, false);

    s.engine.setTimeScale(0.0f);
    s.tap(Key::Q);
    EXPECT_EQ(clicks, 2) << "not while paused";
    s.engine.setTimeScale(1.0f);

    hit.interactable = false;
    s.tap(Key::Q);
    EXPECT_EQ(clicks, 2) << "not while the button cannot be pressed";
    // Usable again and at normal speed, the button has only the claim left to stop its click.
    hit.interactable = true;

    claim.setEnabled(true);
    s.tap(Key::Q);
    EXPECT_EQ(clicks, 2) << "a press a menu already took";
}

}  // namespace
}  // namespace engine::test
