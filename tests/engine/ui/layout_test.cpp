#include <gtest/gtest.h>

#include <cmath>

#include "ui_fixture.hpp"

namespace engine {
namespace {

using test::UiScene;

void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

TEST(UiLayout, ExpandKeepsTheWholeReferenceScreenInView) {
    struct Case {
        int w, h;
        float scale;
        Vec2 size;
    } cases[] = {
        {1920, 1080, 1.0f, {1920, 1080}},
        {2560, 1440, 4.0f / 3.0f, {1920, 1080}},
        // Short and wide: the height sets the scale, the canvas grows sideways.
        {1280, 400, 400.0f / 1080.0f, {1280.0f * 1080.0f / 400.0f, 1080}},
        {2560, 1080, 1.0f, {2560, 1080}},
        // Narrow: the width sets it, the canvas grows upwards.
        {1024, 768, 1024.0f / 1920.0f, {1920, 1440}},
    };
    UiScene s;
    for (const Case& c : cases) {
        s.canvas.setScreenSize(c.w, c.h);
        EXPECT_NEAR(s.canvas.scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.canvas.size().x, c.size.x, 0.05f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.canvas.size().y, c.size.y, 0.05f) << c.w << "x" << c.h;
    }
}

TEST(UiLayout, ScaleFactorBlendsWidthAndHeightOnALogScale) {
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {
        {1920, 1080, 0.5f, 1.0f},      {3840, 2160, 0.5f, 2.0f},
        {960, 540, 0.0f, 0.5f},        {1920, 2160, 0.0f, 1.0f},
        {1920, 2160, 1.0f, 2.0f},      {1920, 2160, 0.5f, std::sqrt(2.0f)},
        {0, -5, 0.5f, 1.0f / 1440.0f},  // a zero-sized window counts as 1 x 1
    };
    UiScene s;
    s.canvas.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    for (const Case& c : cases) {
        s.canvas.matchWidthOrHeight = c.match;
        s.canvas.setScreenSize(c.w, c.h);
        EXPECT_NEAR(s.canvas.scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " " << c.match;
    }
}

TEST(UiLayout, FixedAndStretchedElementsAtTwoScreenSizes) {
    UiScene s;
    s.canvas.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // A badge in the top-right corner, 20 in from both edges.
    RectTransform& badge = s.element("badge", {-20, -20}, {200, 100});
    badge.setAnchors({1, 1}, {1, 1});
    badge.pivot = {1, 1};
    // A panel filling the screen with a 10 margin.
    RectTransform& panel = s.element("panel", {0, 0}, {0, 0});
    panel.stretch(10);
    // A bar at the panel's bottom, stretched along it, 40 high.
    RectTransform& bar = s.element("bar", {0, 0}, {-20, 40}, &panel.gameObject());
    bar.setAnchors({0, 0}, {1, 0});
    bar.pivot = {0.5f, 0};

    struct Case {
        int w, h;
        float match;
        Rect badge, panel, bar;
    } cases[] = {
        {1920, 1080, 0.5f, {1700, 20, 200, 100}, {10, 10, 1900, 1060}, {20, 1030, 1880, 40}},
        // Wider screen fitted by height: the canvas grows to 2560 wide, sizes stay.
        {2560, 1080, 1.0f, {2340, 20, 200, 100}, {10, 10, 2540, 1060}, {20, 1030, 2520, 40}},
        // Half the size: everything halves.
        {960, 540, 0.5f, {850, 10, 100, 50}, {5, 5, 950, 530}, {10, 515, 940, 20}},
    };
    for (const Case& c : cases) {
        s.canvas.matchWidthOrHeight = c.match;
        s.canvas.setScreenSize(c.w, c.h);
        expectRect(badge.screenRect(), c.badge, "badge");
        expectRect(panel.screenRect(), c.panel, "panel");
        expectRect(bar.screenRect(), c.bar, "bar");
    }
}

TEST(UiLayout, LocalPositionMovesAndLocalScaleScalesTheElementAndItsChildren) {
    UiScene s;
    RectTransform& box = s.element("box", {0, 0}, {100, 100});
    RectTransform& dot = s.element("dot", {25, 25}, {10, 10}, &box.gameObject());
    // A tween writes the local position: the element follows.
    box.transform().setLocalPosition({0, 155, 0});
    EXPECT_EQ(box.anchoredPosition(), Vec2(0, 155));
    expectRect(box.screenRect(), {910, 335, 100, 100}, "moved");
    // Scale about the pivot (the centre); the child's offset scales too.
    box.transform().setLocalPosition({0, 0, 0});
    box.transform().setLocalScale({2, 2, 1});
    expectRect(box.screenRect(), {860, 440, 200, 200}, "scaled");
    expectRect(dot.screenRect(), {1000, 480, 20, 20}, "scaled child");
    EXPECT_EQ(dot.screenScale(), Vec2(2, 2));
}

TEST(UiLayout, PlainObjectsFillTheirParentAndHiddenOnesAreLeftOut) {
    UiScene s;
    GameObject& group = s.engine.activeScene().createObject("group", &s.canvasObject);
    RectTransform& corner = s.element("corner", {0, 0}, {50, 50}, &group);
    corner.setAnchors({0, 0}, {0, 0});
    corner.pivot = {0, 0};
    expectRect(corner.screenRect(), {0, 1030, 50, 50}, "through a plain object");

    GameObject& hidden = s.element("hidden", {0, 0}, {10, 10}).gameObject();
    s.element("hiddenChild", {0, 0}, {10, 10}, &hidden);
    hidden.setActive(false);
    std::vector<UiNode> nodes;
    layoutCanvas(s.canvas, nodes);
    std::vector<std::string> names;
    for (const UiNode& n : nodes) names.push_back(n.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "group", "corner"}));
}

}  // namespace
}  // namespace engine
