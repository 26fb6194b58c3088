#pragma once
// On the failure dialog's text: when the dialog opens it says in a line what ended the level
// (LevelEnding::line), or keeps the scene's text when nobody said.
#include "engine/core/behaviour.hpp"

namespace game {

class FailureLine : public engine::Behaviour {
  public:
    void onEnable() override;
};

}  // namespace game
