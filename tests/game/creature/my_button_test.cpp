#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_registry.hpp"
#include "engine/ui/widgets.hpp"
#include "game/world/creature/hold_button.hpp"

namespace game {
namespace {

// A hold button in the middle of a 1920x1080 screen, pressed through the UI's touch input.
struct MyButtonTest : ::testing::Test {
    engine::Engine engine;
    HoldButton* button = nullptr;
    engine::UiRegistry& registry = engine.addService<engine::UiRegistry>();
    engine::UiInput& ui = engine.addService<engine::UiInput>(engine);

    MyButtonTest() {
        ui.setScreenSize(1920, 1080);
        auto& canvas = engine.activeScene().createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        auto& o = engine.activeScene().createObject("Up", &canvas);
        o.addComponent<engine::RectTransform>().sizeDelta = {200, 200};
        o.addComponent<engine::Image>();
        button = &o.addComponent<HoldButton>();
    }
};

TEST_F(MyButtonTest, DownAndUpAnswerInTheFrameAfterTheEvent) {
    EXPECT_FALSE(button->GetButtonDown());
    EXPECT_FALSE(button->GetButtonUp());
    engine.frame(0.02f);  // frame 0

    ui.pointerDown(0, 960, 540);  // lands in frame 1
    ASSERT_TRUE(button->GetButton());
    EXPECT_EQ(button->lastPressed, 1);
    engine.frame(0.02f);  // frame 1: the press frame itself
    EXPECT_EQ(button->LastReleased, -1);
    EXPECT_TRUE(button->GetButton_());

    struct Probe : engine::Behaviour {
        HoldButton* b = nullptr;
        std::vector<bool> downs, ups;
        void update() override {
            downs.push_back(b->GetButtonDown());
            ups.push_back(b->GetButtonUp_());
        }
    };
    auto& probe = engine.activeScene().createObject("probe").addComponent<Probe>();
    probe.b = button;
    engine.frame(0.02f);        // frame 2: the one after the press
    ui.pointerUp(0, 960, 540);  // lands in frame 3
    EXPECT_FALSE(button->GetButton());
    engine.frame(0.02f);  // frame 3
    engine.frame(0.02f);  // frame 4
    engine.frame(0.02f);  // frame 5
    EXPECT_EQ(probe.downs, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(probe.ups, (std::vector<bool>{false, false, true, false}));
}

}  // namespace
}  // namespace game
