/*
 * Gives game code a way to start, adjust and stop tweens, while the engine's TweenService runs
 * them. The Tween functions pick the channels to drive and go through start(), which returns a
 * handle. The handle holds only a weak pointer, and its calls pass through live(), so they do
 * nothing once the tween is over.
 */
#include "engine/tween/tween.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween_service.hpp"

namespace engine {

namespace {

TweenHandle start(GameObject& object, std::uint8_t channels, const Vec3& to, float seconds,
                  Ease ease) {
    auto* s = object.engine().service<TweenService>();
    if (!s) {
        log().error("no TweenService: a tween of '{}' is ignored; add the service at start-up",
                    object.name());
        // An empty handle, so chained calls such as setDelay() still work and do nothing.
        return {};
    }
    return TweenHandle(s->start(object, channels, to, seconds, ease));
}

}  // namespace

TweenState* TweenHandle::live() const {
    auto p = state_.lock();
    // The service holds the state; the pointer outlives this call.
    return p && !p->done ? p.get() : nullptr;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    // Has no effect once the tween has started. A negative, infinite or NaN delay counts as 0.
    if (TweenState* t = live(); t && !t->started)
        t->delayLeft = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::setOnComplete(std::function<void()> callback) {
    if (TweenState* t = live()) {
        t->onComplete = std::move(callback);
        // Clears the owner that an earlier call may have set, so this callback doesn't depend on
        // it.
        t->ownedCallback = false;
        t->completeOwner.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::setOnComplete(Component& owner, std::function<void()> callback) {
    if (TweenState* t = live()) {
        t->onComplete = std::move(callback);
        // The flag marks that an owner was given, which an empty handle alone couldn't tell from
        // one that is gone.
        t->ownedCallback = true;
        t->completeOwner = Handle<Component>(owner);
    }
    return *this;
}

TweenHandle& TweenHandle::setIgnoreTimeScale(bool on) {
    if (TweenState* t = live()) t->ignoreTimeScale = on;
    return *this;
}

bool TweenHandle::isRunning() const {
    return live() != nullptr;
}

void TweenHandle::cancel() {
    // Only marks the state; from here on live() returns null and the completion callback isn't
    // called here.
    if (TweenState* t = live()) t->done = true;
}

TweenHandle Tween::moveLocal(GameObject& object, const Vec3& target, float seconds, Ease ease) {
    return start(object, kTweenPosition, target, seconds, ease);
}

TweenHandle Tween::moveLocalX(GameObject& object, float x, float seconds, Ease ease) {
    // The channel selects x; the zeros just fill the vector.
    return start(object, kTweenPositionX, Vec3(x, 0.0f, 0.0f), seconds, ease);
}

TweenHandle Tween::moveLocalY(GameObject& object, float y, float seconds, Ease ease) {
    return start(object, kTweenPositionY, Vec3(0.0f, y, 0.0f), seconds, ease);
}

TweenHandle Tween::moveLocalZ(GameObject& object, float z, float seconds, Ease ease) {
    return start(object, kTweenPositionZ, Vec3(0.0f, 0.0f, z), seconds, ease);
}

TweenHandle Tween::rotateLocal(GameObject& object, const Vec3& eulerDegrees, float seconds,
                               Ease ease) {
    return start(object, kTweenRotation, eulerDegrees, seconds, ease);
}

void Tween::cancel(GameObject& object) {
    if (auto* s = object.engine().service<TweenService>()) s->cancel(object);
}

bool Tween::isTweening(const GameObject& object) {
    const auto* s = object.engine().service<TweenService>();
    return s && s->isTweening(object);
}

}  // namespace engine
