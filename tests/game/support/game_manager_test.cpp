#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "game/support/game_manager.hpp"

namespace game {
namespace {

TEST(GameManager, ShowsTheFailureDialogAfterTheDelayInScaledTime) {
    engine::Engine e;
    auto& dialog = e.activeScene().createObject("FailPanel");
    dialog.setActive(false);
    auto& gm = e.activeScene().createObject("GameManager").addComponent<GameManager>();
    gm.failDialog = dialog;
    ASSERT_EQ(GameManager::instance.get(), &gm);

    gm.OnFailAfter(5.0f);
    e.setTimeScale(0.5f);
    for (int i = 0; i < 9; ++i) e.frame(1.0f);  // 9 frames of 1/3 s at half speed: 1.5 s
    EXPECT_FALSE(dialog.activeSelf());
    e.setTimeScale(1.0f);
    for (int i = 0; i < 11; ++i) e.frame(1.0f / 3.0f);  // 3.67 s more: 5.17 s in all
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_TRUE(gm.failed());
    GameManager::instance.reset();
}

}  // namespace
}  // namespace game
