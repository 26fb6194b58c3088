#pragma once
// Clicks the Button on the same object when a named input button goes down (a key or pad
// button for an on-screen control that has no named input of its own, such as an attack).
// Only while the button can be used, the game runs (time scale above 0) and no menu or dialog
// navigator took that press.
#include <string>

#include "engine/core/behaviour.hpp"

namespace engine {

class ButtonShortcut : public Behaviour {
  public:
    std::string input;

    const CallTable& callTable() const override;
    void update() override;
};

}  // namespace engine
