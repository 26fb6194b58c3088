/*
 * Tests the path of a pointer from a screen point to the object that handles it. The hit tests ask
 * raycast for the topmost object at a point and receiverAt for the one that would get the events.
 * The pointer tests then send down, move and up by pointer id: a down ties the id to the object it
 * lands on, and later events for that id go there wherever the pointer is. Button events are
 * counted through listen(), while HoldButton receives the handler calls directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui_fixture.hpp"

namespace engine {
namespace {

using test::at;
using test::UiScene;

struct Counts {
    int down = 0, up = 0, click = 0;
};

// Each Counts has its own heap allocation, so the references captured by the listeners stay valid
// when the vector grows.
Counts& listen(Button& b) {
    static std::vector<std::unique_ptr<Counts>> all;  // lives past the button's events
    auto& c = *all.emplace_back(std::make_unique<Counts>());
    b.onPointerDown.addListener([&c] { ++c.down; });
    b.onPointerUp.addListener([&c] { ++c.up; });
    b.onClick.addListener([&c] { ++c.click; });
    return c;
}

// A null object becomes an empty name, which is how the tables below say that nothing was found.
std::string nameOf(GameObject* o) {
    return o ? o->name() : "";
}

TEST(UiHitTest, TheTopElementTakesThePointer) {
    // Two overlapping buttons: "back" first, "front" later and so on top, each with a label.
    struct Case {
        const char* what;
        std::function<void(UiScene&)> change;
        Vec2 point;
        // The two can differ: a label is hit itself but passes the events to the button it sits
        // in, and a plain image is hit but has no receiver.
        const char* receiver;
        const char* hit;
    } cases[] = {
        {"overlap", [](UiScene&) {}, at(40, 0), "front", "front"},
        {"only under the back one", [](UiScene&) {}, at(-80, 0), "back", "back"},
        {"label of a button", [](UiScene&) {}, at(-80, 40), "back", "backLabel"},
        {"nothing there", [](UiScene&) {}, at(500, 300), "", ""},
        {"front not interactable",
         [](UiScene& s) { s.engine.find("front")->getComponent<Button>()->interactable = false; },
         at(40, 0), "back", "back"},
        {"front inactive", [](UiScene& s) { s.engine.find("front")->setActive(false); }, at(40, 0),
         "back", "back"},
        {"front disabled",
         [](UiScene& s) { s.engine.find("front")->getComponent<Button>()->setEnabled(false); },
         at(40, 0), "back", "back"},
        {"a backdrop above blocks",
         [](UiScene& s) {
             // Created last, so it lies above both buttons. It takes the hit without handling it,
             // and the search does not go on to the buttons below.
             s.element("backdrop", {0, 0}, {1920, 1080}).gameObject().addComponent<Image>();
         },
         at(40, 0), "", "backdrop"},
        {"an image that lets pointers through",
         [](UiScene& s) {
             auto& img = s.element("glow", {0, 0}, {1920, 1080}).gameObject().addComponent<Image>();
             img.raycastTarget = false;
         },
         at(40, 0), "front", "front"},
        {"canvas disabled", [](UiScene& s) { s.canvas.setEnabled(false); }, at(40, 0), "", ""},
    };
    for (const Case& c : cases) {
        // A new scene for each case, since the changes disable or cover things.
        UiScene s;
        // Back spans x from -150 to 50 and front from -50 to 150, so x = 40 is in both and x = -80
        // only in back. The label's left edge is exactly -80, so that case also needs edges to
        // count as inside.
        Button& back = s.button("back", {-50, 0}, {200, 100});
        s.element("backLabel", {-30, 40}, {100, 20}, &back.gameObject())
            .gameObject()
            .addComponent<Text>();
        s.button("front", {50, 0}, {200, 100});
        // Runs after everything is built, because the changes look objects up by name and rely on
        // new ones landing on top.
        c.change(s);
        UiInput& in = s.engine.require<UiInput>();
        EXPECT_EQ(nameOf(in.receiverAt(c.point)), c.receiver) << c.what;
        EXPECT_EQ(nameOf(in.raycast(c.point)), c.hit) << c.what;
    }
}

TEST(UiHitTest, CanvasesStackBySortingOrderAndTouchesAreInScreenPixels) {
    UiScene s;
    UiInput& in = s.engine.require<UiInput>();
    // Half the reference size in both directions, so the points here are written out in pixels
    // instead of using at(), which assumes full size.
    in.setScreenSize(960, 540);
    s.button("play", {0, 0}, {200, 100});
    // At half scale the 200 x 100 button covers 430..530 x 245..295 on the screen.
    EXPECT_EQ(nameOf(in.receiverAt({431, 246})), "play");
    EXPECT_EQ(nameOf(in.receiverAt({535, 270})), "");

    // A later scene's canvas (an ad on top) starts with the same screen and covers the first.
    GameObject& top = s.engine.activeScene().createObject("AdCanvas");
    auto& adCanvas = top.addComponent<Canvas>();
    EXPECT_EQ(adCanvas.screenWidth(), 960);
    s.button("close", {0, 0}, {200, 100}, &top);
    // Both canvases have the same sorting order here, so the later one wins; raising the first
    // canvas's order then reverses that.
    EXPECT_EQ(nameOf(in.receiverAt({480, 270})), "close");
    s.canvas.sortingOrder = 1;
    EXPECT_EQ(nameOf(in.receiverAt({480, 270})), "play");
}

TEST(UiPointer, ATouchReachesDownUpAndClick) {
    UiScene s;
    Button& b = s.button("jump", {0, 0}, {200, 100});
    Button& other = s.button("fire", {400, 0}, {200, 100});
    Counts& c = listen(b);
    Counts& o = listen(other);
    UiInput& in = s.engine.require<UiInput>();

    in.pointerDown(3, at(10, 10).x, at(10, 10).y);
    EXPECT_EQ(c.down, 1);
    EXPECT_TRUE(b.pressed());
    EXPECT_EQ(in.pressedBy(3), &b.gameObject());
    // Still within the button, so the release that follows counts as a click.
    in.pointerMove(3, at(20, 0).x, at(20, 0).y);
    in.pointerUp(3, at(20, 0).x, at(20, 0).y);
    EXPECT_EQ(c.up, 1);
    EXPECT_EQ(c.click, 1);
    EXPECT_FALSE(b.pressed());

    // Dragged off: the up still comes, the click does not; nor does the other button click.
    in.pointerDown(3, at(0, 0).x, at(0, 0).y);
    // The up goes to the pressed button, not to the one under the pointer.
    in.pointerUp(3, at(400, 0).x, at(400, 0).y);
    EXPECT_EQ(c.up, 2);
    EXPECT_EQ(c.click, 1);
    EXPECT_EQ(o.down + o.up + o.click, 0);

    // Hidden while held: the up is still delivered so nothing stays held; no click.
    in.pointerDown(3, at(0, 0).x, at(0, 0).y);
    b.gameObject().setActive(false);
    // The button stops reporting itself as pressed at once, while the pointer's press lasts until
    // its up arrives.
    EXPECT_FALSE(b.pressed());
    in.pointerUp(3, at(0, 0).x, at(0, 0).y);
    EXPECT_EQ(c.down, 3);
    EXPECT_EQ(c.up, 3);
    EXPECT_EQ(c.click, 1);

    // An up or move of a pointer that never went down is ignored.
    in.pointerMove(9, 0, 0);
    in.pointerUp(9, at(400, 0).x, at(400, 0).y);
    EXPECT_EQ(o.up, 0);
    EXPECT_EQ(in.heldPointers(), 0);
}

TEST(UiPointer, TwoTouchesOnTwoButtonsAtOnce) {
    UiScene s;
    Button& left = s.button("stick", {-400, 0}, {200, 200});
    Button& right = s.button("sprint", {400, 0}, {200, 200});
    Counts& l = listen(left);
    Counts& r = listen(right);
    UiInput& in = s.engine.require<UiInput>();

    in.pointerDown(0, at(-400, 0).x, at(-400, 0).y);
    in.pointerDown(1, at(400, 0).x, at(400, 0).y);
    EXPECT_TRUE(left.pressed());
    EXPECT_TRUE(right.pressed());
    // Only pointer 1 is released, so the press held by pointer 0 must survive.
    in.pointerUp(1, at(410, 10).x, at(410, 10).y);
    EXPECT_TRUE(left.pressed());
    EXPECT_FALSE(right.pressed());
    EXPECT_EQ(r.click, 1);
    EXPECT_EQ(l.click, 0);
    in.pointerUp(0, at(-400, 0).x, at(-400, 0).y);
    EXPECT_EQ(l.down, 1);
    EXPECT_EQ(l.up, 1);
    EXPECT_EQ(l.click, 1);

    // A down again for a held id lets go of the old press first; cancelAll lets go of all.
    in.pointerDown(0, at(-400, 0).x, at(-400, 0).y);
    // The same id lands on the other button without an up in between. The first button gets its
    // missing up, but no click.
    in.pointerDown(0, at(400, 0).x, at(400, 0).y);
    EXPECT_EQ(l.up, 2);
    EXPECT_TRUE(right.pressed());
    in.cancelAll();
    EXPECT_FALSE(right.pressed());
    EXPECT_EQ(r.up, 2);
    // One click on each button from the full presses earlier; neither the replaced press nor the
    // cancelled one adds any.
    EXPECT_EQ(l.click + r.click, 2) << "no clicks from released presses";
}

// A hold button of the game's kind: any component can hear pointers.
struct HoldButton : Behaviour, PointerHandler {
    bool state = false;
    // Number of the frame in which the last press came.
    std::uint64_t lastPressed = 0;
    Vec2 dragged{0.0f};
    void pointerDown(const PointerEvent&) override {
        state = true;
        lastPressed = engine().frameCount();
    }
    // Measured from where the press began, not from the previous move, so it is the total drag so
    // far.
    void pointerDrag(const PointerEvent& e) override { dragged = e.position - e.pressPosition; }
    void pointerUp(const PointerEvent&) override { state = false; }
};

TEST(UiPointer, AnyComponentCanHandlePointers) {
    UiScene s;
    // No Image is added: an enabled handler is enough to make the element receive pointers.
    GameObject& o = s.element("Up", {0, 0}, {100, 100}).gameObject();
    auto& hold = o.addComponent<HoldButton>();
    UiInput& in = s.engine.require<UiInput>();
    // Advances the frame count to 1, so a recorded press can be told from the initial 0.
    s.engine.frame(0.02f);
    in.pointerDown(0, at(0, 0).x, at(0, 0).y);
    EXPECT_TRUE(hold.state);
    EXPECT_EQ(hold.lastPressed, 1u);
    in.pointerMove(0, at(30, -10).x, at(30, -10).y);
    EXPECT_EQ(hold.dragged, Vec2(30, 10)) << "screen pixels, y down";
    // Far outside the element, yet the release must reach it or it would stay held.
    in.pointerUp(0, 0, 0);
    EXPECT_FALSE(hold.state);
    hold.setEnabled(false);
    EXPECT_EQ(in.receiverAt(at(0, 0)), nullptr) << "a disabled handler lets pointers through";
}

}  // namespace
}  // namespace engine
