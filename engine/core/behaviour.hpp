#pragma once
// Behaviours: components with an enabled flag, per-frame hooks, contact hooks, delayed calls by
// name and timed sequences. Override hooks publicly; only behaviours whose class overrides a
// frame hook are visited for it, so idle objects cost nothing per frame.
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine_key.hpp"
#include "engine/core/sequence.hpp"

namespace engine {

class Behaviour;
class Collider;
struct Collision;

// The frame hooks that have visit lists.
enum class FrameHook : std::uint8_t { Start, FixedUpdate, Update, LateUpdate, Count };
inline constexpr std::size_t kFrameHookCount = static_cast<std::size_t>(FrameHook::Count);

// Every hook a class can override, as bits of a mask.
enum HookBit : std::uint32_t {
    kHookStart = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookUpdate = 1u << 2,
    kHookLateUpdate = 1u << 3,
    kHookCollisionEnter = 1u << 4,
    kHookCollisionStay = 1u << 5,
    kHookCollisionExit = 1u << 6,
    kHookTriggerEnter = 1u << 7,
    kHookTriggerStay = 1u << 8,
    kHookTriggerExit = 1u << 9,
};

namespace detail {
// Where a behaviour keeps its place on the engine's list for one frame hook.
struct HookSlot {
    std::size_t hook;
    std::int32_t& operator()(Behaviour& b) const;
};
}  // namespace detail

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool enabledSelf() const override { return enabled_; }

    // Behaviours add the `enabled` field.
    const CallTable& callTable() const override;

    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    std::uint32_t hookMask() const { return hookMask_; }
    bool overrides(std::uint32_t hookBits) const { return (hookMask_ & hookBits) != 0; }
    bool hasStarted() const { return started_; }

    // Delayed calls by name, in scaled time. A call still fires while the object is inactive
    // or the behaviour disabled; it dies with the behaviour. Delay 0 runs next frame.
    void invoke(std::string_view method, float delaySeconds);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;

    // Timed sequences; the body runs up to its first wait at once.
    void startSequence(Sequence sequence);
    void stopAllSequences();
    int runningSequences() const;

    // Which hooks class T overrides, found at compile time from the member pointers' classes.
    template <class T>
    static constexpr std::uint32_t hooksOf();

    // Engine-internal: drops a finished sequence.
    void forgetSequence(SequenceState* s, EngineKey);

  private:
    friend class GameObject;
    friend class Engine;
    friend struct detail::HookSlot;

    std::uint32_t hookMask_ = 0;
    bool enabled_ = true;
    bool started_ = false;
    // Places on the hook lists; the Start list holds the behaviours waiting for start().
    std::array<std::int32_t, kFrameHookCount> hookSlot_{-1, -1, -1, -1};
    std::vector<std::shared_ptr<SequenceState>> sequences_;
};

template <class T>
constexpr std::uint32_t Behaviour::hooksOf() {
    std::uint32_t m = 0;
    if (!std::is_same_v<decltype(&T::start), void (Behaviour::*)()>) m |= kHookStart;
    if (!std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>) m |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&T::update), void (Behaviour::*)()>) m |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>) m |= kHookLateUpdate;
    using C = void (Behaviour::*)(const Collision&);
    using G = void (Behaviour::*)(Collider&);
    if (!std::is_same_v<decltype(&T::onCollisionEnter), C>) m |= kHookCollisionEnter;
    if (!std::is_same_v<decltype(&T::onCollisionStay), C>) m |= kHookCollisionStay;
    if (!std::is_same_v<decltype(&T::onCollisionExit), C>) m |= kHookCollisionExit;
    if (!std::is_same_v<decltype(&T::onTriggerEnter), G>) m |= kHookTriggerEnter;
    if (!std::is_same_v<decltype(&T::onTriggerStay), G>) m |= kHookTriggerStay;
    if (!std::is_same_v<decltype(&T::onTriggerExit), G>) m |= kHookTriggerExit;
    return m;
}

inline std::int32_t& detail::HookSlot::operator()(Behaviour& b) const {
    return b.hookSlot_[hook];
}

}  // namespace engine
