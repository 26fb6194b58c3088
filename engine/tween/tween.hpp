#pragma once
// Tweens for game code: move or turn an object to local targets over a time with an ease.
//
//   Tween::moveLocalX(gameObject(), value, 0.5f, Ease::EaseOutElastic);
//   Tween::moveLocal(cam, pos, 1.0f).setDelay(0.2f).setOnComplete(*this, [this] { ... });
//   Tween::rotateLocal(cam, rot, 1.0f, Ease::Linear);
//
// A new tween of the same property on the same object replaces the running one (moveLocal
// drives all three axes; moveLocalX only x, and leaves y and z free for others). They run in
// the engine's TweenService (tween_service.hpp has the timing rules).
#include <functional>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

struct TweenState;

// A running tween; empty (and every call a no-op) once it has finished or was replaced.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // Waits this many seconds before moving; the start value is read when it starts moving.
    TweenHandle& setDelay(float seconds);
    // Runs once when the tween reaches its target (not when it is replaced or cancelled).
    TweenHandle& setOnComplete(std::function<void()> callback);
    // The same, skipped if `owner` is gone by then (for callbacks that use it).
    TweenHandle& setOnComplete(Component& owner, std::function<void()> callback);
    // Runs in real time, through pauses (time scale 0).
    TweenHandle& setIgnoreTimeScale(bool on = true);

    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    void cancel();

  private:
    TweenState* live() const;
    std::weak_ptr<TweenState> state_;
};

class Tween {
  public:
    static TweenHandle moveLocal(GameObject& object, const Vec3& target, float seconds,
                                 Ease ease = Ease::Linear);
    static TweenHandle moveLocalX(GameObject& object, float x, float seconds,
                                  Ease ease = Ease::Linear);
    static TweenHandle moveLocalY(GameObject& object, float y, float seconds,
                                  Ease ease = Ease::Linear);
    static TweenHandle moveLocalZ(GameObject& object, float z, float seconds,
                                  Ease ease = Ease::Linear);
    // Turns to local Euler angles (degrees, as Transform::setLocalEulerAngles) the short way.
    static TweenHandle rotateLocal(GameObject& object, const Vec3& eulerDegrees, float seconds,
                                   Ease ease = Ease::Linear);
    // Stops the object's tweens where they stand.
    static void cancel(GameObject& object);
    static bool isTweening(const GameObject& object);
};

}  // namespace engine
