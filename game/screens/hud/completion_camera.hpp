#pragma once
// The completion camera: once its object is activated it takes over from the game camera and
// circles the chosen creature, 60 degrees per second of scaled time (18 per real second in
// the completion's slow motion).
#include "engine/core/behaviour.hpp"
#include "engine/core/static_reset.hpp"

namespace game {

class CompletionCamera : public engine::Behaviour {
  public:
    // Set by the completion step; cleared when the camera starts. While set, the camera on
    // this object is switched off.
    static inline bool cameraCheck = false;
    static inline engine::StaticReset staticReset{cameraCheck};

    void start() override;
    void update() override;
};

}  // namespace game
