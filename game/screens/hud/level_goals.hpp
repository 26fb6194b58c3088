#pragma once
// The level score checker of a game-play scene. It works on the in-level screen named in
// `screen` (the controls hidden by ClearUI, the completion step) and is not a screen itself.
//
// Every frame it turns the running score into the whole-number level score on screen and, in
// a challenge level whose eating objective was met (LevelState::checkTarget), ends the level in
// success.
#include "engine/ui/widgets.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/session.hpp"

namespace game {

class LevelGoals : public engine::Behaviour {
  public:
    // The level score: the floor of the running score, refreshed every frame.
    static inline int currentscore = 0;
    // The level score of the level being played, kept per level (0 at its start): what a
    // restart takes back from the running score.
    static inline int currentLevelscore = 0;
    static inline engine::StaticReset staticReset{currentscore, currentLevelscore};

    // The in-level screen whose controls and completion step the success uses.
    Handle<LevelScreen> screen;
    Handle<engine::Text> SText;
    Handle<engine::Text> Level;

    void start() override;
    void update() override;

    // The success step: success effect, controls hidden, completion 3 seconds later.
    void ScoreChecker();
    // The completion step, reached by name from ScoreChecker.
    void success();

    const engine::CallTable& callTable() const override;
};

}  // namespace game
