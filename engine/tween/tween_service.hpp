#pragma once
// Runs the tweens: once per frame, after delayed calls and sequences, each running tween moves
// its object's local position or rotation on by the frame time. Time is scaled (time scale 0
// freezes them) unless a tween asks for real time. A tween made during frame N first moves in
// frame N+1; one whose object is inactive waits; one whose object is destroyed ends.
//
// The application adds the service at start-up (before building scenes):
// engine.addService<TweenService>(engine). Game code uses the Tween functions (tween.hpp).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/service.hpp"
#include "engine/core/slot_list.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

class Engine;
class RotationTween;

// What a tween drives, as bits: a new tween stops every running tween of the same object that
// drives one of the same bits.
enum TweenChannel : std::uint8_t {
    kTweenPositionX = 1u << 0,
    kTweenPositionY = 1u << 1,
    kTweenPositionZ = 1u << 2,
    kTweenPosition = kTweenPositionX | kTweenPositionY | kTweenPositionZ,
    kTweenRotation = 1u << 3,
};

// One running tween; TweenHandle is how callers reach it.
struct TweenState {
    Handle<GameObject> target;
    // The target's address, for finding its tweens without locking every handle.
    const GameObject* key = nullptr;
    std::uint8_t channels = 0;
    Ease ease = Ease::Linear;
    // Local position target (the driven axes), or local Euler angles in degrees.
    Vec3 to{0.0f};
    float duration = 0.0f;
    float delayLeft = 0.0f;
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;
    // When set, onComplete runs only while this component lives.
    Handle<Component> completeOwner;
    bool ownedCallback = false;

    // Filled when the tween starts moving (after its delay), from where the object is then.
    bool started = false;
    Vec3 from{0.0f};
    Quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Quat toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 turnAxis{0.0f, 1.0f, 0.0f};
    float turnRadians = 0.0f;
    double elapsed = 0.0;
    std::int64_t stamp = 0;
    bool done = false;
};

class TweenService : public Service {
  public:
    static constexpr int kServiceOrder = serviceOrder::kTween;
    explicit TweenService(Engine& engine) : engine_(&engine) {}

    // Starts a tween of `channels` towards `to`, replacing the object's tweens on those channels.
    std::shared_ptr<TweenState> start(GameObject& target, std::uint8_t channels, const Vec3& to,
                                      float seconds, Ease ease);
    // Stops every tween of the object where it stands; no completion callbacks run.
    void cancel(const GameObject& target);
    bool isTweening(const GameObject& target) const;
    std::size_t tweenCount() const;

    void advance(float deltaTime) override;

    // Rotation tweens join while enabled.
    void add(RotationTween& shaker);
    void remove(RotationTween& shaker);
    std::size_t shakerCount() const { return shakers_.size(); }

  private:
    void step(TweenState& t, GameObject& target, float deltaTime);
    void begin(TweenState& t, const GameObject& target);
    void apply(TweenState& t, GameObject& target, float fraction, bool last);
    void compact();

    struct SlotOfShaker {
        std::int32_t& operator()(RotationTween& r) const;
    };

    Engine* engine_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    SlotList<RotationTween, SlotOfShaker> shakers_;
    bool advancing_ = false;
};

}  // namespace engine
