/*
 * Checks the life of the static fields that carry game state between scenes. They are spread over
 * several classes, so one helper lists the expected start-up values and is used both before and
 * after a reset. The reset must restore them, while a scene switch must leave them alone.
 */
#include <gtest/gtest.h>

#include "game/frontend/dino_selection_zr.hpp"
#include "game/frontend/gorilla_selection_zr.hpp"
#include "game/frontend/main_script_zr.hpp"
#include "game/frontend/snake_selection_zr.hpp"
#include "game/missions/game_handler.hpp"
#include "game/state/globalscript.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

// The expectations are non-fatal, so one run reports every field that differs. Note that
// currentlevel starts at 1, unlike the other numbers here, which start at 0.
void expectInitialValues() {
    EXPECT_EQ(Globalscript::Score, 0.0f);
    EXPECT_EQ(Globalscript::currentlevel, 1);
    EXPECT_EQ(Globalscript::spawnPonits, 0);
    EXPECT_EQ(Globalscript::pedestriansCount, 0);
    EXPECT_EQ(Globalscript::animalsCount, 0);
    EXPECT_EQ(Globalscript::busesCount, 0);
    EXPECT_EQ(Globalscript::buildingsCount, 0);
    EXPECT_EQ(Globalscript::totalTarget, 0);
    EXPECT_EQ(Globalscript::totalTarget1, 0);
    EXPECT_EQ(Globalscript::points, 0);
    EXPECT_EQ(Globalscript::totalPoints, 0);
    EXPECT_FALSE(Globalscript::Civilliansound);
    EXPECT_FALSE(Globalscript::checkMovement);
    EXPECT_EQ(Dino_Selection_ZR::playerSelectionIndex, 0);
    EXPECT_EQ(Dino_Selection_ZR::checkAnimal, 0);
    EXPECT_EQ(Gorilla_Selection_ZR::playerSelectionIndex, 0);
    EXPECT_EQ(Gorilla_Selection_ZR::checkAnimal, 0);
    EXPECT_EQ(Snake_Selection_ZR::playerSelectionIndex, 0);
    EXPECT_EQ(Snake_Selection_ZR::checkAnimal, 0);
    EXPECT_EQ(MainScript_ZR::score, 0);
    EXPECT_EQ(GameHandler::currentscore, 0);
    EXPECT_EQ(GameHandler::currentLevelscore, 0);
    EXPECT_FALSE(Game_Dailogue::instance);
    EXPECT_FALSE(Game_Dailogue::checkTarget);
}

class SharedState : public GameTest {};

TEST_F(SharedState, StartsAtTheInitialValuesAndTheResetRestoresThem) {
    // This first check relies on the fixture's constructor, which has already reset the statics,
    // so values left by an earlier test cannot show up here.
    expectInitialValues();
    Globalscript::Score = 12.7f;
    Globalscript::currentlevel = 5;
    Globalscript::spawnPonits = 8;
    Globalscript::checkMovement = true;
    Gorilla_Selection_ZR::playerSelectionIndex = 3;
    GameHandler::currentLevelscore = 99;
    Game_Dailogue::checkTarget = true;
    resetStatics();
    expectInitialValues();
}

TEST_F(SharedState, SurvivesASceneSwitch) {
    // Both scenes are built empty, so no component of theirs can write to the statics and blur the
    // result.
    engine.sceneList().add(0, "A", [](engine::Scene&) {});
    engine.sceneList().add(1, "B", [](engine::Scene&) {});
    engine.loadSceneNow("A");
    Globalscript::Score = 3.5f;
    Globalscript::spawnPonits = 4;
    Snake_Selection_ZR::checkAnimal = 2;
    engine.loadScene("B");
    // The switch is requested by loadScene and needs frames to happen. The assertion on the
    // scene's name keeps the checks below from passing merely because scene A is still active.
    frames(2);
    ASSERT_EQ(engine.activeScene().name(), "B");
    EXPECT_EQ(Globalscript::Score, 3.5f);
    EXPECT_EQ(Globalscript::spawnPonits, 4);
    EXPECT_EQ(Snake_Selection_ZR::checkAnimal, 2);
}

}  // namespace
}  // namespace game::test
