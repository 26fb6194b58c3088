#include "static_state.hpp"

#include "game/ads/fb_event_handler.hpp"
#include "game/city/audio_handler.hpp"
#include "game/city/floating_point.hpp"
#include "game/frontend/dino_selection_zr.hpp"
#include "game/frontend/gorilla_selection_zr.hpp"
#include "game/frontend/main_script_zr.hpp"
#include "game/frontend/snake_selection_zr.hpp"
#include "game/inhabitants/enemy_ai.hpp"
#include "game/inhabitants/nav_mesh_movement.hpp"
#include "game/missions/game_dailogue.hpp"
#include "game/missions/game_handler.hpp"
#include "game/missions/level_ending.hpp"
#include "game/missions/rotate_camera.hpp"
#include "game/state/globalscript.hpp"
#include "game/support/ad_mediation.hpp"
#include "game/support/game_manager.hpp"

namespace game::test {

void resetStatics() {
    Globalscript::Score = 0.0f;
    Globalscript::currentlevel = 1;
    Globalscript::spawnPonits = 0;
    Globalscript::pedestriansCount = 0;
    Globalscript::animalsCount = 0;
    Globalscript::busesCount = 0;
    Globalscript::buildingsCount = 0;
    Globalscript::totalTarget = 0;
    Globalscript::totalTarget1 = 0;
    Globalscript::points = 0;
    Globalscript::totalPoints = 0;
    Globalscript::Civilliansound = false;
    Globalscript::checkMovement = false;

    Dino_Selection_ZR::playerSelectionIndex = 0;
    Dino_Selection_ZR::checkAnimal = 0;
    Gorilla_Selection_ZR::playerSelectionIndex = 0;
    Gorilla_Selection_ZR::checkAnimal = 0;
    Snake_Selection_ZR::playerSelectionIndex = 0;
    Snake_Selection_ZR::checkAnimal = 0;
    MainScript_ZR::score = 0;
    GameHandler::currentscore = 0;
    GameHandler::currentLevelscore = 0;
    GameManager::instance.reset();
    AdMediation::instance.reset();
    FBEventHandler::instance.reset();

    Game_Dailogue::instance.reset();
    AudioHandler::instance.reset();
    FloatingPoint::instance.reset();
    Game_Dailogue::checkTarget = false;

    NavMeshMovement::Finddistance = false;
    NavMeshMovement::Range = false;
    EnemyAI::catcher.reset();
    LevelEnding::reset();
    rotateCamera::cameraCheck = false;
}

}  // namespace game::test
