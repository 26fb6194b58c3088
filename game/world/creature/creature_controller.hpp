#pragma once
// The player's creature, for all three families: turns the move vector and jump flag that the
// input hands it every physics step into body velocity, turning and animation parameters;
// keeps track of the ground with a short ray; runs the attacks (a hit volume open for `Delay`
// seconds, energy spent in challenge mode) and the creature's death.
#include "engine/animation/animator.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/prefab.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

class LevelState;

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

class CreatureController : public engine::Behaviour {
  public:
    // The live hammer-punch effect, if any.
    Handle<GameObject> getParticle;
    engine::Prefab HammerPunch;
    Handle<GameObject> ParticlePos;
    Handle<engine::Rigidbody> m_Rigidbody;
    Handle<engine::Animator> m_Animator;
    float m_JumpPower = 12.0f;
    float m_AnimSpeedMultiplier = 1.0f;
    float m_GroundCheckDistance = 0.1f;
    engine::LayerMask GroundLayer = 0;
    bool m_IsGrounded = false;
    float m_OrigGroundCheckDistance = 0.1f;
    float m_MovingTurnSpeed = 360.0f;
    float m_StationaryTurnSpeed = 180.0f;
    // Forward speed at a forward amount of 1, units per second.
    float MaxSpeed = 0.0f;
    // Turn input of the last step, radians.
    float m_TurnAmount = 0.0f;
    float m_ForwardAmount = 0.0f;
    Vec3 m_GroundNormal{0.0f};
    // Fire-breath button held (written by the input).
    bool fire = false;
    Handle<GameObject> fireFx;
    // Up button held (written by the input).
    bool upButton = false;
    bool dead = false;
    Handle<GameObject> Controls;
    // The attack hit volume: an object with a box collider.
    Handle<GameObject> Hit;
    // Seconds the hit volume stays open and the attack button locked.
    float Delay = 0.0f;
    engine::Prefab Fire;
    Handle<GameObject> point;
    Handle<GameObject> AttackingEffect;

    void awake() override;
    void start() override;

    // The per-physics-step entry, called by the creature input.
    void Move(Vec3 move, bool jump);

    void Attack();
    void Attack2();
    void AttackSimple();
    void HandleGroundedMovement(bool jump);
    // The Jump button's press: the grounded jump, for the creature in play only.
    void JumpIfInPlay();
    void DinoHitCollider();
    void Apply_Explosion_Force();
    void ForceFly();
    void Die();
    void disableMessage();

    // DinoHitCollider and Apply_Explosion_Force are reached by delayed calls.
    const engine::CallTable& callTable() const override;

  private:
    // The chosen city's keys, read at start.
    bool firstCity_ = false;
    bool secondCity_ = false;
    // Found at awake; services outlive the scenes.
    engine::PhysicsWorld* physics_ = nullptr;
    LevelState* level_ = nullptr;

    void CheckGroundStatus();
    void ApplyExtraTurnRotation();
    void HandleAirborneMovement(const Vec3& move, bool jump);
    void setForwardVelocity(const Vec3& move);
    void UpdateAnimator(const Vec3& move);
    void attackWith(const char* trigger, bool logInstance);
    void setHitVolume(bool open);
    // The attack button of the family being played, or null (logged) when the scene has none.
    GameObject* familyAttackButton();
    void setAttackButton(bool enabled);
    void playCreatureSound();
    void hideLowEnergyNotice();
};

}  // namespace game
