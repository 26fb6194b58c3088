/*
 * Movement and attacks run on separate paths. Move() measures the ground, turns the body, sets its
 * velocity and then feeds the animator, each step using what the one before left in the members.
 * An attack opens the hit volume and books DinoHitCollider(), which closes it and unlocks the
 * button after Delay. Energy, the attack button, the low-energy notice and the death report all go
 * through WorldEvents: an object is raised and any answer is read back from it at once. start()
 * must run before Move(), as it finds the body and animator and reads the city.
 */
#include "game/world/creature/creature_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/ui/widgets.hpp"
#include "game/state/level_state.hpp"
#include "game/state/session.hpp"
#include "game/state/world_events.hpp"
#include "game/world/city/level_cues.hpp"
#include "game/world/city/level_sounds.hpp"
#include "game/world/creature/creature_input.hpp"

namespace game {

namespace {

constexpr int kLockRotationAndHeight = 116;
constexpr int kLockRotation = 112;
// What a challenge-mode attack takes from the energy bar (a full bar is 1).
constexpr float kAttackEnergy = 0.2f;

// Does nothing when the handle's object is gone, so callers need no test of their own.
void show(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.get()) o->setActive(on);
}

// Takes away the part of v that lies along the normal. Dividing by the squared length means the
// normal need not be a unit vector: (0,0,1) against (0,1,1) gives (0,-0.5,0.5). A normal of almost
// zero length returns v unchanged instead of dividing by zero.
Vec3 projectOnPlane(const Vec3& v, const Vec3& normal) {
    const float len2 = glm::dot(normal, normal);
    if (len2 < 1e-12f) return v;
    return v - normal * (glm::dot(v, normal) / len2);
}

}  // namespace

// A missing physics world is only logged. CheckGroundStatus() then never finds a hit, and the
// creature counts as airborne.
void CreatureController::awake() {
    physics_ = engine().service<engine::PhysicsWorld>();
    level_ = &levelState(*this);
    if (!physics_) engine::log().error("DinoController on '{}' finds no PhysicsWorld", name());
}

void CreatureController::start() {
    m_Animator = getComponent<engine::Animator>();
    m_Rigidbody = getComponent<engine::Rigidbody>();
    // The city is chosen before the level loads and holds for all of it.
    const Session& run = session(*this);
    firstCity_ = run.firstCity();
    secondCity_ = run.secondCity();
    if (engine::Rigidbody* rb = m_Rigidbody.get()) {
        if (firstCity_) rb->setConstraints(kLockRotationAndHeight);
        if (secondCity_) rb->setConstraints(kLockRotation);
    }
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
}

// Takes a world-space move and turns it into the creature's own axes, where x steers and z drives.
// On flat ground a local move of (0.5, 0, 0.5) gives a turn of about 0.785 radians and a forward
// amount of 0.5. The ground check has to come before the projection, which uses the normal it
// finds.
void CreatureController::Move(Vec3 move, bool jump) {
    // Only longer moves are cut to length 1; a half-pushed stick keeps its half speed.
    if (glm::length(move) > 1.0f) move = glm::normalize(move);
    move = transform().inverseTransformDirection(move);
    CheckGroundStatus();
    move = projectOnPlane(move, m_GroundNormal);
    m_TurnAmount = std::atan2(move.x, move.z);
    m_ForwardAmount = move.z;
    // Turning comes before the velocity is set, because setForwardVelocity() reads the new
    // heading.
    ApplyExtraTurnRotation();
    if (!m_IsGrounded)
        HandleAirborneMovement(move, jump);
    else if (!fire)
        setForwardVelocity(move);
    UpdateAnimator(move);
}

void CreatureController::CheckGroundStatus() {
    // The ray starts 0.1 above the object's position, so a check distance of 0.1 ends exactly at
    // that position and only a larger one reaches below it.
    const Vec3 origin = transform().position() + engine::kUp * 0.1f;
    std::optional<engine::RaycastHit> hit;
    if (physics_) hit = physics_->raycast(origin, -engine::kUp, m_GroundCheckDistance, GroundLayer);
    engine::Animator* anim = m_Animator.get();
    if (hit) {
        m_GroundNormal = hit->normal;
        m_IsGrounded = true;
        if (anim) anim->applyRootMotion = true;
    } else {
        m_IsGrounded = false;
        m_GroundNormal = engine::kUp;
        if (anim) anim->applyRootMotion = false;
    }
}

// Blends the two turn speeds by the forward amount; going backwards counts as standing still. With
// the default speeds a forward amount of 0.5 gives 270, so a turn amount of 0.5 rotates by 0.5 *
// 270 * 0.3 = 40.5.
void CreatureController::ApplyExtraTurnRotation() {
    const float turnSpeed = std::lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed,
                                      std::clamp(m_ForwardAmount, 0.0f, 1.0f));
    // A constant 0.3 per physics step, not the frame time.
    transform().rotate(engine::kUp, m_TurnAmount * turnSpeed * 0.3f, engine::Space::Self);
}

// While jumping or holding Up the velocity is left untouched; in the first city
// setForwardVelocity() would overwrite its vertical part too.
void CreatureController::HandleAirborneMovement(const Vec3& move, bool jump) {
    if (jump || upButton) return;
    setForwardVelocity(move);
}

void CreatureController::setForwardVelocity(const Vec3& move) {
    engine::Rigidbody* rb = m_Rigidbody.get();
    if (!rb) return;
    const Vec3 before = rb->velocity();
    const Vec3 forward = transform().forward() * MaxSpeed * move.z;
    // Both rules run when both keys are set; the second wins.
    if (firstCity_) rb->setVelocity(forward);
    // Keeps the vertical speed from before the call, so a jump or fall goes on while the creature
    // is steered.
    if (secondCity_) rb->setVelocity(Vec3(forward.x, before.y, forward.z));
}

// Jumps only while the animator is in its ground movement state; without an animator there is no
// jump. The state name is compared as text, so its spelling here has to stay the same as in the
// animator.
void CreatureController::HandleGroundedMovement(bool jump) {
    if (!jump) return;
    engine::Animator* anim = m_Animator.get();
    if (!anim || !anim->isName("GroundMovment")) return;
    if (engine::Rigidbody* rb = m_Rigidbody.get()) {
        const Vec3 v = rb->velocity();
        // Only the vertical speed is replaced; the run carries on into the jump.
        rb->setVelocity(Vec3(v.x, m_JumpPower, v.z));
    }
    m_IsGrounded = false;
    anim->applyRootMotion = false;
    m_GroundCheckDistance = 0.1f;
}

void CreatureController::UpdateAnimator(const Vec3& move) {
    engine::Animator* anim = m_Animator.get();
    const bool moving = m_IsGrounded && glm::length(move) > 0.0f;
    // Written before the animator test, so the level learns of movement even when there is no
    // animator.
    if (level_) level_->creatureMoving = moving;
    if (!anim) return;
    const float dt = engine().deltaTime();
    anim->setFloat("Forward", m_ForwardAmount, 0.1f, dt);
    anim->setFloat("Turn", m_TurnAmount, 0.1f, dt);
    anim->setBool("Fire", fire);
    const bool breathing = anim->isName("breath fire") || anim->isName("fly breath fire");
    const float t = anim->normalizedTime();
    // Mid-breath the creature keeps its ground flag, so the breath is not cut off.
    if (!(breathing && t > 0.2f && t < 0.9f)) anim->setBool("OnGround", m_IsGrounded);
    if (!m_IsGrounded)
        if (engine::Rigidbody* rb = m_Rigidbody.get()) anim->setFloat("Jump", rb->velocity().y);
    // The multiplier applies only to moving on the ground; standing and airborne animations play
    // at normal speed.
    anim->speed = moving ? m_AnimSpeedMultiplier : 1.0f;
}

// ---------------------------------------------------------------- attacks

void CreatureController::setHitVolume(bool open) {
    GameObject* hit = Hit.get();
    if (!hit) return;
    // Only the collider is switched; the object that carries it stays as it is.
    if (auto* box = hit->getComponent<engine::BoxCollider>()) box->setEnabled(open);
}

void CreatureController::playCreatureSound() {
    if (LevelSounds* audio = levelSounds(engine()))
        audio->playAt(audio->DinsaurSoundSource, transform().position());
}

// Shared body of Attack() and Attack2(). A missing attack point costs only the visible effect: the
// hit volume, the sound and the delayed close still follow.
void CreatureController::attackWith(const char* trigger, bool logInstance) {
    if (engine::Animator* anim = m_Animator.get()) anim->setTrigger(trigger);
    setHitVolume(true);
    if (GameObject* at = point.get()) {
        AttackingEffect =
            engine().instantiate(Fire, at->transform().position(), at->transform().rotation());
    } else {
        engine::log().error("{}: no attack point set; the attack shows no effect", name());
    }
    if (logInstance) engine::log().debug("Instantiae");
    playCreatureSound();
    invoke("DinoHitCollider", Delay);
}

void CreatureController::Attack() {
    attackWith("Attack", true);
}

void CreatureController::Attack2() {
    attackWith("Attack2", false);
}

GameObject* CreatureController::familyAttackButton() {
    WorldEvents* events = worldEvents(*this);
    if (!events) return nullptr;
    AttackButtonAsked ask;
    // The listener writes the button into ask during the raise, so it can be read on the next
    // line.
    events->attackButtonAsked.raise(ask);
    return ask.button;
}

void CreatureController::setAttackButton(bool enabled) {
    GameObject* b = familyAttackButton();
    if (!b) return;
    if (auto* button = b->getComponent<engine::Button>()) button->setEnabled(enabled);
}

// Reachable by name through callTable(), so a press may arrive while this creature is switched
// off; it is then ignored.
void CreatureController::JumpIfInPlay() {
    if (isActiveAndEnabled()) HandleGroundedMovement(true);
}

// Outside challenge mode the attack is free. In challenge mode it asks for 0.2 of the energy bar,
// so a full bar pays for five attacks, and the trigger, hit volume and sound follow only if the
// request is granted.
void CreatureController::AttackSimple() {
    const Session& run = session(*this);
    const bool gorillaMode = run.chosen(Family::Gorilla);
    if (!run.challenge()) {
        if (engine::Animator* anim = m_Animator.get()) anim->setTrigger("Attack1");
        setHitVolume(true);
        playCreatureSound();
        invoke("DinoHitCollider", Delay);
        setAttackButton(false);
        return;
    }
    // Booked before the energy is asked for, so that a refused attack also gets its button back
    // and its notice hidden after Delay.
    invoke("DinoHitCollider", Delay);
    setAttackButton(false);
    if (gorillaMode) invoke("Apply_Explosion_Force", 1.0f);
    WorldEvents* events = worldEvents(*this);
    EnergyAsked ask{kAttackEnergy, true};
    if (events) events->energyAsked.raise(ask);
    // Without a gauge the method ends here, before events is used again below.
    if (!ask.gauge) {
        engine::log().error("{}: no in-level energy bar; the attack is refused", name());
        return;
    }
    if (ask.granted) {
        if (engine::Animator* anim = m_Animator.get()) anim->setTrigger("Attack1");
        setHitVolume(true);
        playCreatureSound();
    } else {
        events->lowEnergyNotice.raise(LowEnergyNotice{true});
    }
}

// Ends every kind of attack, granted or refused, so it hides the notice and closes the volume
// without checking whether either was on.
void CreatureController::DinoHitCollider() {
    hideLowEnergyNotice();
    setHitVolume(false);
    setAttackButton(true);
}

void CreatureController::Apply_Explosion_Force() {
    // A live effect blocks a second one, so punches in quick succession do not stack.
    if (getParticle || !HammerPunch) return;
    EnergyAsked ask{kAttackEnergy, false};
    if (WorldEvents* events = worldEvents(*this)) events->energyAsked.raise(ask);
    if (!ask.granted) return;
    GameObject& fx = engine().instantiate(HammerPunch);
    if (GameObject* at = ParticlePos.get()) fx.transform().setPosition(at->transform().position());
    getParticle = fx;
    engine().destroy(fx, 1.0f);
    // Drops other bookings of this call that are still waiting from earlier attacks.
    cancelInvoke("Apply_Explosion_Force");
}

// Gravity stays off after this until Die() switches it on again.
void CreatureController::ForceFly() {
    if (engine::Rigidbody* rb = m_Rigidbody.get()) rb->setUseGravity(false);
}

// Removes the input component along with this one, so no more moves arrive. Destruction waits for
// the end of the frame, which is why the lines after destroy(*this) can still use the object.
void CreatureController::Die() {
    show(fireFx, false);
    if (engine::Rigidbody* rb = m_Rigidbody.get()) rb->setUseGravity(true);
    if (engine::Animator* anim = m_Animator.get()) anim->setTrigger("Dead");
    dead = true;
    if (auto* input = getComponent<CreatureInput>()) engine().destroy(*input);
    engine().destroy(*this);
    show(Controls, false);
    WorldEvents* events = worldEvents(*this);
    // A result of 0 from raise() is treated as nobody having taken the report, and is logged.
    if (!events || events->creatureDied.raise(CreatureDied{5.0f}) == 0)
        engine::log().error("{} died but the scene has no game manager to show the failure",
                            name());
}

void CreatureController::disableMessage() {
    hideLowEnergyNotice();
}

void CreatureController::hideLowEnergyNotice() {
    if (WorldEvents* events = worldEvents(*this))
        events->lowEnergyNotice.raise(LowEnergyNotice{false});
}

const engine::CallTable& CreatureController::callTable() const {
    // Built on the first call and shared by all creatures. The method names must match the strings
    // given to invoke() and cancelInvoke(); renaming one side alone breaks the delayed call.
    static const engine::CallTable table = engine::CallTable::of<CreatureController>(
        Behaviour::callTable(),
        {{"DinoHitCollider", &CreatureController::DinoHitCollider},
         {"Apply_Explosion_Force", &CreatureController::Apply_Explosion_Force},
         {"AttackSimple", &CreatureController::AttackSimple},
         {"JumpIfInPlay", &CreatureController::JumpIfInPlay}},
        {{"HammerPunch", &CreatureController::HammerPunch},
         {"ParticlePos", &CreatureController::ParticlePos},
         {"m_Rigidbody", &CreatureController::m_Rigidbody},
         {"m_Animator", &CreatureController::m_Animator},
         {"m_JumpPower", &CreatureController::m_JumpPower},
         {"m_AnimSpeedMultiplier", &CreatureController::m_AnimSpeedMultiplier},
         {"m_GroundCheckDistance", &CreatureController::m_GroundCheckDistance},
         {"GroundLayer",
          [](const CreatureController& d) { return static_cast<int>(d.GroundLayer); },
          [](CreatureController& d, int mask) {
              // The mask is exposed as a plain int, so it is converted on the way in and out.
              d.GroundLayer = static_cast<engine::LayerMask>(mask);
          }},
         {"m_MovingTurnSpeed", &CreatureController::m_MovingTurnSpeed},
         {"m_StationaryTurnSpeed", &CreatureController::m_StationaryTurnSpeed},
         {"MaxSpeed", &CreatureController::MaxSpeed},
         {"fireFx", &CreatureController::fireFx},
         {"Controls", &CreatureController::Controls},
         {"Hit", &CreatureController::Hit},
         {"Delay", &CreatureController::Delay},
         {"Fire", &CreatureController::Fire},
         {"point", &CreatureController::point},
         {"AttackingEffect", &CreatureController::AttackingEffect}});
    return table;
}

}  // namespace game
