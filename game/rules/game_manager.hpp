#pragma once
// The level's generic game manager: the least the creature's death needs of it, the failure
// shown a number of seconds after the creature died (it hears CreatureDied). It asks the
// in-level screen for its failure dialog (FailureDue) so that every way of losing looks the same
// and goes through the level's one-ending latch; a scene without an in-level screen shows
// `failDialog` instead.
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class GameManager : public engine::Behaviour {
  public:
    // The dialog shown on failure in a scene without an in-level screen (set in the scene).
    engine::Handle<engine::GameObject> failDialog;

    void awake() override;

    // Shows the failure after `seconds` of scaled time. Asked again while one is on its way or
    // after it was shown, it does nothing: the failure shows once.
    void OnFailAfter(float seconds);
    // The failure step: opens the failure dialog, once.
    void OnFail();
    bool failed() const { return failed_; }

    const engine::CallTable& callTable() const override;

  private:
    bool failed_ = false;
};

}  // namespace game
