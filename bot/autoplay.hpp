#pragma once
// The autoplay bot: a player program that starts at the game's first screen and plays the asked
// challenge levels one after the other, through the menus and each level's own dialogs, with
// only what a player has: the screen to look at, a finger and a game pad. Call step() before
// every frame; it keeps the score of each level.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bot/hands.hpp"
#include "bot/level_pilot.hpp"
#include "bot/menu_pilot.hpp"
#include "bot/screen_view.hpp"
#include "bot/world_view.hpp"

namespace bot {

struct AutoplayPlan {
    std::vector<Family> families{Family::Dinosaur, Family::Gorilla, Family::Snake};
    int firstLevel = 1, lastLevel = 10;
    City city = City::First;
    // Simulated seconds one try of a level may take, and the tries a level gets.
    double levelSeconds = 240.0;
    int tries = 3;
    // Simulated seconds the menus may take on the way to one level.
    double menuSeconds = 120.0;
};

struct LevelResult {
    LevelWanted level;
    bool cleared = false;
    // Why not: "caught", "timed out", "stuck", or what the screen said.
    std::string why;
    // From the level's first frame to its ending, over every try.
    double seconds = 0.0;
    int score = 0;
    long long coins = 0;
    int tries = 0;
};

class Autoplay {
  public:
    // `coinBalance` reports the wallet's coins for the result lines (never used in play).
    Autoplay(engine::Engine& engine, AutoplayPlan plan, std::ostream& out,
             std::function<long long()> coinBalance = {});

    // Looks and acts for the coming frame of `dt` simulated seconds.
    void step(float dt);
    bool finished() const { return finished_; }
    // Cleared every level asked for.
    bool succeeded() const;
    const std::vector<LevelResult>& results() const { return results_; }
    // The first level that was not cleared, with why.
    std::optional<LevelResult> firstFailure() const;
    double simulatedSeconds() const { return clock_; }
    // The closing lines: levels cleared, times, the ratio to `wallSeconds`, retried levels.
    void summary(double wallSeconds) const;

  private:
    void inMenus(float dt);
    void inLevel(float dt);
    void levelEnded(bool cleared, std::string why);
    void fail(std::string why);
    bool press(std::string_view name, std::string_view under = {});
    const LevelWanted& wanted() const { return queue_[next_]; }
    bool nextIsFollowOn() const;

    engine::Engine& engine_;
    AutoplayPlan plan_;
    std::ostream& out_;
    std::function<long long()> coinBalance_;
    ScreenView screen_;
    WorldView world_;
    Hands hands_;
    MenuPilot menus_;
    LevelPilot pilot_;

    std::vector<LevelWanted> queue_;
    std::size_t next_ = 0;
    std::vector<LevelResult> results_;
    bool finished_ = false;
    double clock_ = 0.0;
    float cooldown_ = 0.0f;
    double menuClock_ = 0.0;

    // The level being played.
    bool inLevel_ = false;
    // The try ended (a dialog stands) and its outcome is noted.
    bool tryOver_ = false;
    // The level's briefing was seen: dialogs from now on are this try's.
    bool briefed_ = false;
    bool restarting_ = false;
    // The scene is built again for another try of the same level.
    bool continuing_ = false;
    double levelClock_ = 0.0, tryClock_ = 0.0;
    int tries_ = 0;
    int score_ = 0;
    long long coinsBefore_ = 0;
    std::string lastWhy_;
};

}  // namespace bot
