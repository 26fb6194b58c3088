#pragma once
// The main menu. Its static score is the menus' copy of the saved coin balance.
#include "engine/core/behaviour.hpp"
#include "engine/core/static_reset.hpp"

namespace game {

class MainScript_ZR : public engine::Behaviour {
  public:
    static inline int score = 0;
    static inline engine::StaticReset staticReset{score};
};

}  // namespace game
