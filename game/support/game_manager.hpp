#pragma once
// The level's generic game manager: the least the creature's death needs of it, a failure
// dialog shown a number of seconds after it is asked for.
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/static_reset.hpp"

namespace game {

class GameManager : public engine::Behaviour {
  public:
    // The scene's manager, set when it is created; empty once its scene is gone.
    static inline engine::Handle<GameManager> instance;
    static inline engine::StaticReset staticReset{instance};

    // The dialog shown on failure (set in the scene).
    engine::Handle<engine::GameObject> failDialog;

    void awake() override;

    // Shows the failure dialog after `seconds` of scaled time.
    void OnFailAfter(float seconds);
    // The failure step: shows the dialog.
    void OnFail();
    bool failed() const { return failed_; }

    const engine::CallTable& callTable() const override;

  private:
    bool failed_ = false;
};

}  // namespace game
