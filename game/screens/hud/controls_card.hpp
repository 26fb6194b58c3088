#pragma once
// The controls card of the game-play scenes: which keys, pad buttons and on-screen controls do
// what. It shows by itself at the first level start (until the player has seen it once; saved
// under keys::ControlsCardSeen), opens again from the pause dialog, and closes on the next key,
// pad button, click or tap. The press that closes it does nothing else.
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class ControlsCard : public engine::Behaviour {
  public:
    // The card's panel, shown and hidden; set by the scene. This component stands outside it.
    engine::Handle<engine::GameObject> card;
    // Off in the test grounds, which are not levels a player starts.
    bool showOnFirstStart = true;

    const engine::CallTable& callTable() const override;

    void start() override;
    void update() override;

    void Open();
    void Close();
    bool isOpen() const;

  private:
    std::uint64_t openedFrame_ = 0;
};

}  // namespace game
