#pragma once
// One ending per level. The first of completion and failure takes the level; every later
// ending (a meal after the target was met, a target destroyed after success, an enemy's catch
// after completion, a second completion step) is logged and ignored. The level score reaches
// the coin balance through credit(), which never credits the same points twice in a level.
// The latch is cleared when a game-play scene starts (the in-level screen's creation step).
//
// Two moments use it:
//  - when an ending is decided (success seen by the score check or the target check, the
//    creature caught by an enemy): tryEnd(outcome, cause); a false answer means "the level has
//    already ended, do nothing";
//  - when the ending's dialog step runs (Complete, Failed): tryShow(outcome, cause); it passes
//    once per level, for the outcome that took the level (taking it first if none has).
#include <string>
#include <string_view>

#include "engine/core/static_reset.hpp"
#include "game/state/wallet.hpp"

namespace game {

enum class LevelOutcome { None, Completed, Failed };

class LevelEnding {
  public:
    LevelEnding() = delete;

    // A new level: no ending, nothing credited.
    static void reset();

    // Takes the level's one ending; false (and a log line naming `cause`) once it is taken.
    static bool tryEnd(LevelOutcome outcome, std::string_view cause);
    // The dialog step of `outcome`; false (and a log line) unless this is the first dialog
    // step of the level and the level ended (or now ends) in `outcome`.
    static bool tryShow(LevelOutcome outcome, std::string_view cause);

    static LevelOutcome outcome() { return outcome_; }
    // What happened, in a line for the player ("A hunter robot caught you."), given by whoever
    // took the ending; empty until then.
    static void explain(std::string line) { line_ = std::move(line); }
    static const std::string& line() { return line_; }
    static bool ended() { return outcome_ != LevelOutcome::None; }

    // Adds to the wallet the part of `levelScore` not credited yet in this level and returns
    // what it added (0 when there is nothing new).
    static int credit(Wallet& wallet, int levelScore);
    static int credited() { return credited_; }

  private:
    static inline LevelOutcome outcome_ = LevelOutcome::None;
    static inline bool shown_ = false;
    static inline int credited_ = 0;
    static inline std::string line_;
    static inline engine::StaticReset staticReset{outcome_, shown_, credited_, line_};
};

std::string_view toString(LevelOutcome outcome);

}  // namespace game
