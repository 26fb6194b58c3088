#pragma once
// What every destructible prop shares. A standing prop has colliders but no rigid body, so it
// is static world; breaking loose gives it a body and one push. Landing on the ground schedules
// `removeRigidbody` by name; each kind says whether that makes it vanish or settle.
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "game/world/city/level_sounds.hpp"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

class Prop : public engine::Behaviour {
  public:
    // Vanish (deactivate) or settle (drop the body, stand again); reached by a delayed call.
    virtual void removeRigidbody() = 0;

    const engine::CallTable& callTable() const override;

  protected:
    // Seconds between touching the ground and the removal.
    static constexpr float kRemovalDelay = 3.0f;

    engine::Rigidbody* rigidbody() const;
    // Gives the prop a body (or keeps the one it has) that moves under physics, or not yet.
    engine::Rigidbody& giveRigidbody(bool kinematic = false);
    // A continuous force along the prop's own axes, for one physics step.
    void push(float forward, float up = 0.0f);

    // True for the first contact of a striker in this physics step: one strike can reach the
    // prop through several colliders of the same body (the creature's body and head).
    bool firstTouchThisStep(const engine::Collision& c);

    // Adds to the level score and shows the pop-up; `onlyWhileMoving` holds it back unless the
    // creature walks on the ground.
    void award(float points, bool onlyWhileMoving);

    // A "Ground" contact while loose schedules the removal.
    void scheduleRemovalOnLanding(const engine::Collision& c);

    // The two kinds of removal. Settling also cancels removals still pending from earlier
    // landings, so that a prop knocked loose again is not frozen in mid-air by one of them.
    void vanish();
    void settle();

    static bool hasTag(const engine::Collision& c, std::string_view tag);
    // Starts one of the sound-cue player's sources where the prop stands, when there is a player.
    void playSource(Source LevelSounds::*source) const;

  private:
    std::uint64_t lastStep_ = ~0ull;
    const void* lastStriker_ = nullptr;
};

}  // namespace game
