// Key and pad navigation of a menu: reading order, wrapping, skipping what cannot be pressed,
// the back button, the dialog on top taking the keys, one action per press.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/ui/ui_navigator.hpp"
#include "ui_fixture.hpp"

namespace engine::test {
namespace {

struct Menu : UiScene {
    Input& input = engine.addService<Input>(engine);
    GameObject& screen = element("Screen", {0, 0}, {1920, 1080}).gameObject();
    // Two rows: A B on top, C below.
    Button& a = button("A", {-200, 100}, {100, 60}, &screen);
    Button& b = button("B", {200, 100}, {100, 60}, &screen);
    Button& c = button("C", {0, -100}, {100, 60}, &screen);
    UiNavigator& nav = screen.addComponent<UiNavigator>();
    int pressedA = 0, pressedB = 0, pressedC = 0;

    Menu() {
        a.onClick.addListener([this] { ++pressedA; });
        b.onClick.addListener([this] { ++pressedB; });
        c.onClick.addListener([this] { ++pressedC; });
        engine.frame(1.0f / 60.0f);
    }
    void key(Key k) {
        input.setKey(k, true);
        engine.frame(1.0f / 60.0f);
        input.setKey(k, false);
        engine.frame(1.0f / 60.0f);
    }
    std::string lit() { return nav.highlighted() ? nav.highlighted()->gameObject().name() : ""; }
};

TEST(UiNavigator, ArrowsWalkTheButtonsInReadingOrderAndWrap) {
    Menu m;
    EXPECT_EQ(m.lit(), "");
    const struct {
        Key key;
        const char* lit;
    } steps[] = {{Key::DownArrow, "A"}, {Key::RightArrow, "B"}, {Key::DownArrow, "C"},
                 {Key::DownArrow, "A"}, {Key::UpArrow, "C"},    {Key::LeftArrow, "B"}};
    for (const auto& s : steps) {
        m.key(s.key);
        EXPECT_EQ(m.lit(), s.lit);
    }
}

TEST(UiNavigator, EnterPressesTheHighlightedOneOnly) {
    Menu m;
    m.key(Key::Enter);
    EXPECT_EQ(m.pressedA, 0) << "the first Enter only shows the highlight";
    EXPECT_EQ(m.lit(), "A");
    m.key(Key::Enter);
    EXPECT_EQ(m.pressedA, 1);
    EXPECT_EQ(m.pressedB + m.pressedC, 0);
}

TEST(UiNavigator, ButtonsThatCannotBePressedAreSkipped) {
    Menu m;
    m.b.interactable = false;
    m.c.gameObject().setActive(false);
    m.key(Key::DownArrow);
    m.key(Key::DownArrow);
    EXPECT_EQ(m.lit(), "A");
}

TEST(UiNavigator, EscapeAndPadBPressTheBackButton) {
    Menu m;
    m.nav.back = m.c;
    m.key(Key::Escape);
    EXPECT_EQ(m.pressedC, 1);
    m.input.setPadButton(PadButton::East, true);
    m.engine.frame(1.0f / 60.0f);
    EXPECT_EQ(m.pressedC, 2);
}

TEST(UiNavigator, ADialogOnTopTakesTheKeysAndAPressActsOnce) {
    Menu m;
    GameObject& dialog = m.element("Dialog", {0, 0}, {600, 400}).gameObject();
    Button& no = m.button("No", {0, 0}, {100, 60}, &dialog);
    int pressedNo = 0;
    no.onClick.addListener([&] { ++pressedNo; });
    auto& dnav = dialog.addComponent<UiNavigator>();
    dnav.layer = 10;
    dnav.back = no;
    dialog.setActive(false);
    // Escape on the screen opens the dialog; the same press must not also answer it.
    m.nav.back = m.a;
    m.a.onClick.addListener([&] { dialog.setActive(true); });
    m.key(Key::Escape);
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_EQ(pressedNo, 0);
    EXPECT_TRUE(dnav.listening());
    EXPECT_FALSE(m.nav.listening());
    // Now Escape answers the dialog, and the screen under it hears nothing.
    no.onClick.addListener([&] { dialog.setActive(false); });
    m.key(Key::Escape);
    EXPECT_EQ(pressedNo, 1);
    EXPECT_EQ(m.pressedA, 1);
    EXPECT_FALSE(dialog.activeSelf());
}

// At a low frame rate (or from a tool that types) a key goes down and up between two frames:
// the frame sees only its edges, never the key held, so the axes alone would miss it.
TEST(UiNavigator, AKeyTappedBetweenTwoFramesStillMovesTheHighlightOnce) {
    const struct {
        Key key;
        const char* lit;
    } taps[] = {{Key::DownArrow, "A"}, {Key::RightArrow, "B"}, {Key::S, "C"},
                {Key::W, "B"},         {Key::A, "A"},          {Key::D, "B"},
                {Key::LeftArrow, "A"}, {Key::UpArrow, "C"}};
    Menu m;
    for (const auto& t : taps) {
        m.input.setKey(t.key, true);
        m.input.setKey(t.key, false);
        m.engine.frame(1.0f / 60.0f);
        EXPECT_EQ(m.lit(), t.lit) << static_cast<int>(t.key);
    }
    // Held over several frames, a key still moves once.
    m.input.setKey(Key::DownArrow, true);
    for (int i = 0; i < 5; ++i) m.engine.frame(1.0f / 60.0f);
    m.input.setKey(Key::DownArrow, false);
    m.engine.frame(1.0f / 60.0f);
    EXPECT_EQ(m.lit(), "A");
}

TEST(UiNavigator, TheStickMovesOncePerPush) {
    Menu m;
    m.input.setPadAxis(PadAxis::LeftY, -1.0f);
    for (int i = 0; i < 10; ++i) m.engine.frame(1.0f / 60.0f);
    EXPECT_EQ(m.lit(), "A") << "held down, it moves once";
    m.input.setPadAxis(PadAxis::LeftY, 0.0f);
    m.engine.frame(1.0f / 60.0f);
    m.input.setPadAxis(PadAxis::LeftY, -1.0f);
    m.engine.frame(1.0f / 60.0f);
    EXPECT_EQ(m.lit(), "B");
}

}  // namespace
}  // namespace engine::test
