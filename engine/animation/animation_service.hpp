#pragma once
// Advances every active and enabled animator once per frame by the scaled frame time, in the
// order they were enabled. The application adds it at start-up (before building scenes):
// engine.addService<AnimationService>().
#include <cstddef>
#include <vector>

#include "engine/core/service.hpp"
#include "engine/core/slot_list.hpp"

namespace engine {

class Animator;
class Engine;

class AnimationService : public Service {
  public:
    static constexpr int kServiceOrder = serviceOrder::kAnimation;

    void advance(float deltaTime) override;

    // Animators join when enabled and leave when disabled.
    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t animatorCount() const { return animators_.size(); }

  private:
    struct SlotOfAnimator {
        std::int32_t& operator()(Animator& a) const;
    };

    SlotList<Animator, SlotOfAnimator> animators_;
};

}  // namespace engine
