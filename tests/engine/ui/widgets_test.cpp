/*
 * Checks that an image's fill and a slider's value stay within their limits, and that a button's
 * click runs its listeners only while the button can be used. Calls bound by name go through the
 * target's call table, so the second test supplies a small behaviour with one callable method and
 * counts its runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/widgets.hpp"

namespace engine {
namespace {

TEST(Widgets, FillAndSliderValuesStayInRange) {
    Engine e;
    auto& img = e.activeScene().createObject("bar").addComponent<Image>();
    EXPECT_EQ(img.fillAmount(), 1.0f);
    // NaN needs its own case because a bare std::clamp would hand it back unchanged; here it must
    // become 0.
    const float cases[][2] = {{0.5f, 0.5f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}};
    for (const auto& c : cases) {
        img.setFillAmount(c[0]);
        EXPECT_EQ(img.fillAmount(), c[1]) << c[0];
    }
    auto& s = e.activeScene().createObject("slider").addComponent<Slider>();
    s.setValue(2.0f);
    EXPECT_EQ(s.value(), 1.0f);
    s.setValue(-1.0f);
    EXPECT_EQ(s.value(), 0.0f);
    // The new range also applies to the stored value: the 0 left by the last step becomes 10
    // without another setValue.
    s.setRange(10.0f, 20.0f);
    EXPECT_EQ(s.value(), 10.0f);
}

struct Menu : Behaviour {
    int played = 0;
    void Play() { ++played; }
    const CallTable& callTable() const override {
        static const CallTable t =
            CallTable::of<Menu>(Behaviour::callTable(), {{"Play", &Menu::Play}});
        return t;
    }
};

TEST(Widgets, ButtonsClickOnlyWhenUsableAndCallByName) {
    Engine e;
    LogCapture log;
    auto& menu = e.activeScene().createObject("menu").addComponent<Menu>();
    auto& b = e.activeScene().createObject("play").addComponent<Button>();
    b.onClick.addCall(menu, "Play");
    EXPECT_TRUE(b.click());
    b.interactable = false;
    EXPECT_FALSE(b.click());
    b.interactable = true;
    b.gameObject().setActive(false);
    EXPECT_FALSE(b.click());
    b.gameObject().setActive(true);
    b.setEnabled(false);
    EXPECT_FALSE(b.click());
    b.setEnabled(true);
    EXPECT_EQ(menu.played, 1);

    // The unknown name sits beside the valid call, so one click still raises played from 1 to 2
    // and the bad name only reaches the log.
    b.onClick.addCall(menu, "Ply");
    b.click();
    EXPECT_EQ(menu.played, 2);
    EXPECT_TRUE(log.contains("'Ply'"));

    e.destroy(menu.gameObject());
    e.frame(0.02f);
    EXPECT_TRUE(b.click()) << "a gone target is skipped";
}

}  // namespace
}  // namespace engine
