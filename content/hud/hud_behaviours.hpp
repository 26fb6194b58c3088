#pragma once
// Small behaviours of the in-level screen that its scene files name (registered by
// installSceneFiles as "PauseByKey" and "TakeMainCameraPose").
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_navigator.hpp"

namespace content {

// Escape (or pad B or Start) during play presses the pause button, while it can be pressed and
// no dialog is open (the open dialog's own navigator has the keys then).
class PauseByKey : public engine::Behaviour {
  public:
    engine::Handle<engine::Button> pause;

    void awake() override;
    void update() override;
    const engine::CallTable& callTable() const override;

  private:
    bool dialogOpen() const;
};

// The completion camera starts its orbit from where the player's camera stood.
class TakeMainCameraPose : public engine::Behaviour {
  public:
    void onEnable() override;
};

}  // namespace content
