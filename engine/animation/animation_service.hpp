#pragma once
// Advances every active and enabled animator once per frame by the scaled frame time, in the
// order they were enabled. The application adds it at start-up (before building scenes):
// AnimationService::install(engine).
#include <cstddef>
#include <vector>

#include "engine/core/service.hpp"

namespace engine {

class Animator;
class Engine;

class AnimationService : public Service {
  public:
    // The engine's animation service, added if it has none yet.
    static AnimationService& install(Engine& engine);

    void advance(float deltaTime) override;

    // Animators join when enabled and leave when disabled.
    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t animatorCount() const { return animators_.size() - holes_; }

  private:
    void compact();

    std::vector<Animator*> animators_;
    std::size_t holes_ = 0;
    bool advancing_ = false;
};

}  // namespace engine
