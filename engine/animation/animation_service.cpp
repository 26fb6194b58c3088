#include "engine/animation/animation_service.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"

namespace engine {

AnimationService& AnimationService::install(Engine& engine) {
    if (auto* s = engine.service<AnimationService>()) return *s;
    return engine.addService<AnimationService>();
}

void AnimationService::add(Animator& a) {
    if (a.serviceSlot_ >= 0 && static_cast<std::size_t>(a.serviceSlot_) < animators_.size() &&
        animators_[static_cast<std::size_t>(a.serviceSlot_)] == &a)
        return;
    a.serviceSlot_ = static_cast<std::int64_t>(animators_.size());
    animators_.push_back(&a);
}

void AnimationService::remove(Animator& a) {
    const auto slot = a.serviceSlot_;
    a.serviceSlot_ = -1;
    if (slot < 0 || static_cast<std::size_t>(slot) >= animators_.size() ||
        animators_[static_cast<std::size_t>(slot)] != &a)
        return;
    animators_[static_cast<std::size_t>(slot)] = nullptr;
    ++holes_;
}

void AnimationService::advance(float deltaTime) {
    advancing_ = true;
    // Animators enabled during the pass wait for the next frame.
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]) a->advance(deltaTime);
    advancing_ = false;
    compact();
}

void AnimationService::compact() {
    if (holes_ == 0 || advancing_) return;
    std::size_t j = 0;
    for (Animator* a : animators_) {
        if (!a) continue;
        a->serviceSlot_ = static_cast<std::int64_t>(j);
        animators_[j++] = a;
    }
    animators_.resize(j);
    holes_ = 0;
}

}  // namespace engine
