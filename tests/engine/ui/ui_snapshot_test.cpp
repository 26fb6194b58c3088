/*
 * Checks the paint items that a snapshot copies out of the UI registry: their kinds, order, screen
 * positions and colours. Each test builds a scene, sets its state, runs a frame so that the
 * components take it in, then calls build and reads the items through itemsOf, which picks one
 * kind, or kinds, which turns the whole list into words. Expected points are screen pixels with y
 * down, on a canvas shown 1:1 at 1920 by 1080, so its centre is (960, 540).
 */
#include <gtest/gtest.h>

#include <variant>

#include "engine/input/input.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/ui_snapshot.hpp"
#include "ui_fixture.hpp"

namespace engine::test {
namespace {

using S = UiSnapshot;

// The pointers lead into snap.items, so they hold only until the snapshot is built again or goes
// away. get_if gives null for an item of another kind, which is skipped, and paint order is kept.
template <class T>
std::vector<const T*> itemsOf(const UiSnapshot& snap) {
    std::vector<const T*> out;
    for (const S::Item& item : snap.items)
        if (const auto* x = std::get_if<T>(&item)) out.push_back(x);
    return out;
}

// A coarse name of each item's kind, in paint order.
std::string kinds(const UiSnapshot& snap) {
    // Indexed by the variant's index(), so the words must stand in the order of the alternatives
    // of S::Item, one for each.
    static const char* const names[] = {"shape", "box", "dot", "label", "map", "arrow"};
    std::string out;
    for (const S::Item& item : snap.items)
        out += std::string(out.empty() ? "" : " ") + names[item.index()];
    return out;
}

// Opaque white, four bytes a pixel: 4 by 4 makes 64 bytes of 255.
std::shared_ptr<const Sprite> picture(int w, int h) {
    auto s = std::make_shared<Sprite>();
    s->width = w;
    s->height = h;
    s->rgba.assign(static_cast<std::size_t>(w * h * 4), 255);
    return s;
}

TEST(UiSnapshot, ListsWhatToPaintInOrderAndKeepsItOnceTaken) {
    UiScene ui;
    // A panel with a label on it, then a slider without a fill element, then a hidden element.
    RectTransform& panel = ui.element("Panel", {0, 0}, {400, 200});
    panel.gameObject().addComponent<Image>().color = {0, 0, 1, 1};
    Text& label = panel.gameObject().addComponent<Text>();
    label.text = "SCORE";
    label.alignment = TextAlignment::MiddleCenter;
    RectTransform& bar = ui.element("Bar", {0, -300}, {200, 20});
    // With no fill element the slider is painted as a box; half of its 200 is the width of 100
    // expected below.
    bar.gameObject().addComponent<Slider>().setValue(0.5f);
    ui.element("Hidden", {0, 300}, {50, 50}).gameObject().addComponent<Image>().setEnabled(false);
    // A second canvas drawn over the first, though it was made earlier in the list of objects.
    GameObject& top = ui.engine.activeScene().createObject("Top");
    top.addComponent<Canvas>().sortingOrder = 5;
    GameObject& arrow = ui.engine.activeScene().createObject("Arrow", &top);
    arrow.addComponent<RectTransform>();
    // The direction has length 3 here and is expected in the snapshot as a unit vector, (0, -1).
    arrow.addComponent<EdgeArrow>().show({100, 200}, {0, -3});
    ui.canvas.sortingOrder = 1;
    ui.engine.frame(0.02f);

    UiSnapshot snap;
    snap.build(ui.registry);
    EXPECT_EQ(kinds(snap), "shape label box arrow");

    const auto shapes = itemsOf<S::Shape>(snap);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->color, (Color{0, 0, 1, 1}));
    EXPECT_FALSE(shapes[0]->picture);
    ASSERT_EQ(shapes[0]->points.size(), 4u);
    // The panel's corners on the screen (y down), its picture's top-left at the top-left.
    for (std::size_t i = 0; i < 4; ++i) {
        // The uv tells which corner a point is, so the check holds whichever corner the list
        // starts with. A panel of 400 by 200 around (960, 540) runs from 760 to 1160 across and
        // from 440 to 640 down.
        const Vec2 p = shapes[0]->points[i], uv = shapes[0]->uvs[i];
        EXPECT_NEAR(p.x, uv.x < 0.5f ? 760.0f : 1160.0f, 1e-3f) << i;
        EXPECT_NEAR(p.y, uv.y < 0.5f ? 440.0f : 640.0f, 1e-3f) << i;
    }
    const auto labels = itemsOf<S::Label>(snap);
    ASSERT_EQ(labels.size(), 1u);
    ASSERT_EQ(labels[0]->runs.size(), 1u);
    EXPECT_EQ(labels[0]->runs[0].text, "SCORE");
    EXPECT_EQ(labels[0]->alignment, TextAlignment::MiddleCenter);
    EXPECT_NEAR(labels[0]->rect.x, 760.0f, 1e-3f);
    const auto boxes = itemsOf<S::Box>(snap);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0]->rect.width, 100.0f, 1e-3f) << "half the slider";
    const auto arrows = itemsOf<S::Arrow>(snap);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->tip, Vec2(100, 200));
    EXPECT_NEAR(arrows[0]->direction.y, -1.0f, 1e-5f);
    EXPECT_NEAR(arrows[0]->length, 64.0f, 1e-3f);

    // The snapshot is a copy: what changes afterwards shows only in the next one.
    label.text = "GAME OVER";
    panel.gameObject().getComponent<Image>()->color = {1, 0, 0, 1};
    EXPECT_EQ(itemsOf<S::Label>(snap)[0]->runs[0].text, "SCORE");
    EXPECT_EQ(itemsOf<S::Shape>(snap)[0]->color, (Color{0, 0, 1, 1}));
    arrow.getComponent<EdgeArrow>()->hide();
    ui.engine.frame(0.02f);
    // This replaces the items of the first build, so shapes, labels, boxes and arrows must not be
    // read past this call; the checks below fetch anew.
    snap.build(ui.registry);
    EXPECT_EQ(kinds(snap), "shape label box") << "a rebuild starts afresh";
    EXPECT_EQ(itemsOf<S::Label>(snap)[0]->runs[0].text, "GAME OVER");
}

TEST(UiSnapshot, ButtonsShowHeldAndUnusableLooks) {
    UiScene ui;
    ui.uiInput.setScreenSize(1920, 1080);
    const Color orange{1, 0.5f, 0, 1};
    Button& held = ui.button("Held", {-300, 0}, {100, 100});
    Button& off = ui.button("Off", {300, 0}, {100, 100});
    Button& plain = ui.button("Plain", {0, 0}, {100, 100});
    // One base colour for all three, so a difference in the snapshot comes from the button's
    // state.
    for (Button* b : {&held, &off, &plain}) b->gameObject().getComponent<Image>()->color = orange;
    off.interactable = false;
    ui.uiInput.pointerDown(1, at(-300, 0).x, at(-300, 0).y);
    ui.engine.frame(0.02f);
    ASSERT_TRUE(held.pressed());

    UiSnapshot snap;
    snap.build(ui.registry);
    const auto shapes = itemsOf<S::Shape>(snap);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0]->color, buttonTint(orange, true, true));
    EXPECT_EQ(shapes[1]->color, buttonTint(orange, false, false));
    EXPECT_EQ(shapes[2]->color, orange);
    // The expected colours above come from buttonTint itself, so these two checks are what shows
    // that it changes the colour at all.
    EXPECT_NE(shapes[0]->color, orange);
    EXPECT_NE(shapes[1]->color, orange);
    ui.uiInput.pointerUp(1, at(-300, 0).x, at(-300, 0).y);
}

TEST(UiSnapshot, ChildrenOfAStickMoveWithItsKnob) {
    UiScene ui;
    ui.engine.addService<Input>(ui.engine);
    ui.uiInput.setScreenSize(1920, 1080);
    RectTransform& area = ui.element("Stick", {0, 0}, {200, 200});
    area.gameObject().addComponent<Image>();
    area.gameObject().addComponent<Joystick>();
    RectTransform& knob = ui.element("Knob", {0, 0}, {40, 40}, &area.gameObject());
    knob.gameObject().addComponent<Image>();
    // At offset 0 the dot shares the knob's centre and can reach (1010, 510) only by moving with
    // it.
    RectTransform& dot = ui.element("Dot", {0, 0}, {10, 10}, &knob.gameObject());
    dot.gameObject().addComponent<Image>();

    // Half a radius to the right and a third of one up: the knob follows the finger.
    ui.uiInput.pointerDown(1, at(0, 0).x + 50, at(0, 0).y - 30);
    ui.engine.frame(0.02f);
    UiSnapshot snap;
    snap.build(ui.registry);
    const auto shapes = itemsOf<S::Shape>(snap);
    ASSERT_EQ(shapes.size(), 3u);
    // points[0] and points[2] are opposite corners, so their mean is the centre of the quad.
    auto centre = [](const S::Shape& s) { return 0.5f * (s.points[0] + s.points[2]); };
    EXPECT_NEAR(centre(*shapes[0]).x, 960.0f, 1e-3f) << "the stick's own area stays";
    for (std::size_t i : {1u, 2u}) {
        EXPECT_NEAR(centre(*shapes[i]).x, 1010.0f, 1e-3f) << i;
        EXPECT_NEAR(centre(*shapes[i]).y, 510.0f, 1e-3f) << i << ": up is y down on the screen";
    }
    ui.uiInput.pointerUp(1, 0, 0);
}

struct MapUi : UiScene {
    GameObject& creature = engine.activeScene().createObject("creature");
    RectTransform& mapRect = element("miniMap", {0, 0}, {200, 200});
    Image& mapImage = mapRect.gameObject().addComponent<Image>();
    Minimap& map = mapRect.gameObject().addComponent<Minimap>();

    // The position is in the world, where x runs east and z north. With keepOnEdge false, a marker
    // out of the map's reach is left out of the snapshot.
    MinimapMarker& marker(const char* name, Vec3 at, bool keepOnEdge) {
        GameObject& o = engine.activeScene().createObject(name);
        o.transform().setPosition(at);
        auto& m = o.addComponent<MinimapMarker>();
        m.keepOnEdge = keepOnEdge;
        return m;
    }
};

TEST(UiSnapshot, AMapOverItsGroundIsOneItemWithTheSoughtMarkersOnTop) {
    MapUi ui;
    ui.map.setTarget(&ui.creature.transform());
    ui.map.round = true;
    ui.map.playerColor = {0, 1, 0, 1};
    ui.map.groundPicture = picture(4, 4);
    ui.map.groundMin = {-100, -100};
    ui.map.groundMax = {100, 100};
    // Made before the patrol yet expected after it among the blips, since the marker with
    // keepOnEdge is painted over the other.
    ui.marker("target", {20, 0, 0}, true).color = {1, 1, 0, 1};
    ui.marker("patrol", {0, 0, 30}, false).color = {1, 0, 0, 1};
    ui.marker("far patrol", {0, 0, 900}, false);
    ui.engine.frame(0.02f);

    UiSnapshot snap;
    snap.build(ui.registry);
    EXPECT_EQ(kinds(snap), "map") << "the ground takes the image's place";
    const S::Map& m = *itemsOf<S::Map>(snap)[0];
    // Compares pointers: the snapshot shares the picture and does not copy its pixels.
    EXPECT_EQ(m.ground, ui.map.groundPicture);
    EXPECT_EQ(m.edge.size(), 48u);
    EXPECT_EQ(m.edgeUv.size(), m.edge.size());
    EXPECT_NEAR(m.centre.x, 960.0f, 1e-3f);
    EXPECT_NEAR(m.centre.y, 540.0f, 1e-3f);
    ASSERT_EQ(m.blips.size(), 2u) << "the far patrol is off the map";
    EXPECT_EQ(m.blips[0].color, (Color{1, 0, 0, 1})) << "the patrol first";
    EXPECT_EQ(m.blips[1].color, (Color{1, 1, 0, 1})) << "the sought target over it";
    // The patrol is at z 30 and the creature at the origin, so at the default scale of one unit
    // per metre it lies 30 above the centre: 540 - 30 = 510.
    EXPECT_NEAR(m.blips[0].at.y, 510.0f, 1e-3f) << "north is up";
    EXPECT_EQ(m.playerColor, (Color{0, 1, 0, 1}));

    // Without a ground picture the image shows, the markers inside as dots, the player last.
    ui.map.groundPicture = nullptr;
    // m refers into the snapshot, so it must not be used after this rebuild.
    snap.build(ui.registry);
    // The far patrol gets no dot here either: target, patrol and player make three.
    EXPECT_EQ(kinds(snap), "shape dot dot dot");
    const auto dots = itemsOf<S::Dot>(snap);
    EXPECT_EQ(dots.back()->color, (Color{0, 1, 0, 1}));
    EXPECT_NEAR(dots.back()->centre.x, 960.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
