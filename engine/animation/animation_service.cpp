#include "engine/animation/animation_service.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"

namespace engine {

std::int32_t& AnimationService::SlotOfAnimator::operator()(Animator& a) const {
    return a.serviceSlot_;
}

void AnimationService::add(Animator& a) {
    animators_.add(a);
}

void AnimationService::remove(Animator& a) {
    animators_.remove(a);
}

void AnimationService::advance(float deltaTime) {
    // Animators enabled during the pass wait for the next frame.
    animators_.visit([deltaTime](Animator& a) { a.advance(deltaTime); });
    animators_.compact();
}

}  // namespace engine
