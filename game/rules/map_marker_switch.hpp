#pragma once
// Shows or hides this object's minimap marker by mode and level: hidden in challenge levels
// 4 and above (their targets are found without the map), shown in free mode.
#include "engine/core/behaviour.hpp"

namespace game {

class MapMarkerSwitch : public engine::Behaviour {
  public:
    void start() override;
    void dinoLeveling();
    void gorillaLeveling();
    void snakeLeveling();
};

}  // namespace game
