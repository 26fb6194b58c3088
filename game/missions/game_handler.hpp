#pragma once
// The level score checker of a game-play scene. It is a Game_Dailogue for the references and
// operations it shares (the controls hidden by ClearUI, the completion step's objects) but a
// checker, not the scene's screen: the screen's creation and start steps never run for it.
#include "engine/ui/widgets.hpp"
#include "game/missions/game_dailogue.hpp"

namespace game {

class GameHandler : public Game_Dailogue {
  public:
    GameHandler() : Game_Dailogue(Role::Checker) {}

    // The level score: the floor of Globalscript::Score, refreshed every frame.
    static inline int currentscore = 0;
    // Running sum of currentscore over frames; nothing resets it.
    static inline int currentLevelscore = 0;
    static inline engine::StaticReset staticReset{currentscore, currentLevelscore};

    Handle<engine::Text> SText;
    Handle<engine::Text> Level;
};

}  // namespace game
