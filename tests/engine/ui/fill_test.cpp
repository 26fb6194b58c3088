/*
 * Checks how an Image's fill settings select part of the unit square, and how a Slider turns its
 * value into a filled rectangle. The image tests write the fill fields and then query fillContains
 * or fillPolygon directly, with no engine frame in between. The slider test keeps one slider
 * throughout, so its steps depend on order: the value set first is reused for the four directions,
 * then clamped by a new range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui_fixture.hpp"

namespace engine {
namespace {

// Radial amounts are fractions of a full turn from the origin's edge midpoint. Right,
// counter-clockwise, 0.75 sweeps from three o'clock over the top and the left to six o'clock, so
// (0.9, 0.1) in the lower right stays hidden.
TEST(ImageFill, MethodsAndOriginsShowTheRightPart) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        // Unit-square points with y up: a vertical fill of 0.25 from the bottom shows y = 0.1 and
        // hides y = 0.3.
        std::vector<Vec2> shown, hidden;
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, {{0.2f, 0.5f}}, {{0.4f, 0.5f}}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, {{0.8f, 0.5f}}, {{0.6f, 0.5f}}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.25f, {{0.5f, 0.1f}}, {{0.5f, 0.3f}}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.25f, {{0.5f, 0.9f}}, {{0.5f, 0.7f}}},
        // A clock: a quarter from twelve o'clock clockwise is the upper-right quarter.
        {FillMethod::Radial,
         FillOrigin::Top,
         true,
         0.25f,
         {{0.7f, 0.9f}},
         {{0.3f, 0.9f}, {0.7f, 0.1f}}},
        {FillMethod::Radial, FillOrigin::Top, false, 0.25f, {{0.3f, 0.9f}}, {{0.7f, 0.9f}}},
        {FillMethod::Radial, FillOrigin::Bottom, true, 0.5f, {{0.2f, 0.5f}}, {{0.8f, 0.5f}}},
        {FillMethod::Radial,
         FillOrigin::Right,
         false,
         0.75f,
         {{0.9f, 0.9f}, {0.1f, 0.1f}},
         {{0.9f, 0.1f}}},
        {FillMethod::Radial, FillOrigin::Left, true, 0.0f, {}, {{0.5f, 0.5f}, {0.1f, 0.5f}}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 1.0f, {{0.5f, 0.0f}, {0.5f, 1.0f}}, {}},
    };
    Engine e;
    auto& img = e.activeScene().createObject("bar").addComponent<Image>();
    // One image serves all cases, so each case writes all four settings to keep the previous one
    // from leaking in.
    for (const Case& c : cases) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillClockwise = c.clockwise;
        img.setFillAmount(c.amount);
        for (Vec2 p : c.shown)
            EXPECT_TRUE(img.fillContains(p))
                << int(c.method) << " " << c.amount << " " << p.x << "," << p.y;
        for (Vec2 p : c.hidden)
            EXPECT_FALSE(img.fillContains(p))
                << int(c.method) << " " << c.amount << " " << p.x << "," << p.y;
        // An amount of zero gives no polygon at all rather than a degenerate one.
        EXPECT_EQ(img.fillPolygon().empty(), c.amount == 0.0f);
    }
}

// Compares vertex by vertex, so the same shape started at another corner fails. The size assertion
// leaves this helper before want[i] could run out of range.
void expectPolygon(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-5f) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-5f) << i;
    }
}

TEST(ImageFill, PolygonsAreFansTheRendererCanDraw) {
    Engine e;
    auto& img = e.activeScene().createObject("bar").addComponent<Image>();
    // Method and origin are left at their defaults, which the expected left half shows to be
    // horizontal from the left.
    img.setFillAmount(0.5f);
    expectPolygon(img.fillPolygon(), {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}});
    img.fillMethod = FillMethod::Radial;
    img.fillOrigin = FillOrigin::Top;
    img.setFillAmount(0.25f);
    // The fan's centre comes first, then the start at twelve o'clock, the corner passed on the way
    // and the end at three o'clock.
    expectPolygon(img.fillPolygon(), {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}});
    img.fillOrigin = FillOrigin::Right;
    img.fillClockwise = false;
    img.setFillAmount(0.5f);
    expectPolygon(img.fillPolygon(), {{0.5f, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}, {0, 0.5f}});
    img.setFillAmount(1.0f);
    EXPECT_EQ(img.fillPolygon().size(), 7u) << "centre, start, four corners, back to the start";
    // Unit-square points on the screen: y up inside the shape, y down on the screen.
    EXPECT_EQ(pointInRect({100, 200, 50, 20}, {0.5f, 1.0f}), Vec2(125, 200));
}

TEST(SliderFill, FillFollowsTheValueInEveryDirection) {
    test::UiScene s;
    RectTransform& track = s.element("slider", {0, 0}, {400, 40});
    auto& slider = track.gameObject().addComponent<Slider>();
    RectTransform& fill = s.element("fill", {0, 0}, {0, 0}, &track.gameObject());
    // The fill element has zero size of its own, so its rectangle is just the area its anchors
    // span.
    slider.setFillRect(&fill);
    int changes = 0;
    slider.onValueChanged.addListener([&] { ++changes; });

    slider.setValue(0.25f);
    // Setting the same value again must not notify listeners, hence one change.
    slider.setValue(0.25f);
    EXPECT_EQ(changes, 1);
    const Rect r = track.screenRect();
    EXPECT_EQ(fill.screenRect(), (Rect{r.x, r.y, 100, 40})) << "the fill element's anchors follow";
    struct Case {
        SliderDirection dir;
        Rect area;
    } cases[] = {
        {SliderDirection::LeftToRight, {0, 0, 100, 40}},
        {SliderDirection::RightToLeft, {300, 0, 100, 40}},
        {SliderDirection::BottomToTop, {0, 30, 400, 10}},
        {SliderDirection::TopToBottom, {0, 0, 400, 10}},
    };
    for (const Case& c : cases) {
        // The value is still 0.25. Bottom to top fills 0.25 * 40 = 10 pixels, and with y down that
        // strip starts at y = 30.
        slider.direction = c.dir;
        EXPECT_EQ(slider.fillArea({0, 0, 400, 40}), c.area) << int(c.dir);
    }

    // The old value 0.25 lies below the new range and is pulled up to its minimum, 10.
    slider.setRange(10, 20);
    EXPECT_EQ(slider.value(), 10.0f);
    EXPECT_EQ(slider.normalizedValue(), 0.0f);
    slider.setValue(15);
    EXPECT_EQ(slider.normalizedValue(), 0.5f);
    // With equal ends, (value - min) / (max - min) would divide by zero, so the result is fixed at
    // 0.
    slider.setRange(5, 5);
    EXPECT_EQ(slider.normalizedValue(), 0.0f) << "an empty range shows nothing";
}

}  // namespace
}  // namespace engine
