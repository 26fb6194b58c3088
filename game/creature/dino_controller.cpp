/*
 * Drives a creature: turns a wanted direction into turning, velocity and animator values, and runs
 * its attacks, their energy cost and its death. Motion enters through Move, which works in a fixed
 * order of ground check, turn, velocity and animator. An attack opens the hit volume and relies on
 * a delayed DinoHitCollider to close it again. The two city flags, read once in start, choose the
 * body constraints and how vertical speed is treated.
 */
#include "game/creature/dino_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/ui/widgets.hpp"
#include "game/city/audio_handler.hpp"
#include "game/creature/dino_input.hpp"
#include "game/missions/game_dailogue.hpp"
#include "game/missions/script_holder.hpp"
#include "game/state/level_state.hpp"
#include "game/state/session.hpp"
#include "game/support/game_manager.hpp"

namespace game {

namespace {

constexpr int kLockRotationAndHeight = 116;
constexpr int kLockRotation = 112;

void show(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.get()) o->setActive(on);
}

// Removes from v its part along the normal. Dividing by the squared length means the normal need
// not have length 1: v (0, 0, 1) and normal (0, 1, 1) give a dot product of 1 and a len2 of 2, so
// the result is (0, -0.5, 0.5).
Vec3 projectOnPlane(const Vec3& v, const Vec3& normal) {
    const float len2 = glm::dot(normal, normal);
    // A normal of almost no length would make the division blow up, so v passes unchanged.
    if (len2 < 1e-12f) return v;
    return v - normal * (glm::dot(v, normal) / len2);
}

}  // namespace

void DinoController::awake() {
    physics_ = engine().service<engine::PhysicsWorld>();
    level_ = &levelState(*this);
    if (!physics_) engine::log().error("DinoController on '{}' finds no PhysicsWorld", name());
}

void DinoController::start() {
    instance = Handle<DinoController>(*this);
    m_Animator = getComponent<engine::Animator>();
    m_Rigidbody = getComponent<engine::Rigidbody>();
    // The city is chosen before the level loads and holds for all of it.
    const Session& run = session(*this);
    firstCity_ = run.firstCity();
    secondCity_ = run.secondCity();
    if (engine::Rigidbody* rb = m_Rigidbody.get()) {
        if (firstCity_) rb->setConstraints(kLockRotationAndHeight);
        // Tested after the first city, so with both flags set these constraints are the ones that
        // stay.
        if (secondCity_) rb->setConstraints(kLockRotation);
    }
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
}

// Expects a world-space direction whose length is the wanted share of full speed.
void DinoController::Move(Vec3 move, bool jump) {
    // Only longer input is shortened, so a diagonal (1, 0, 1) is no faster than straight ahead,
    // while a half-length input keeps its half speed.
    if (glm::length(move) > 1.0f) move = glm::normalize(move);
    // From here on z means ahead and x means sideways for this creature, which the turn and
    // forward amounts below depend on.
    move = transform().inverseTransformDirection(move);
    // Has to run before the projection, which reads the m_GroundNormal it sets, and before the
    // m_IsGrounded test.
    CheckGroundStatus();
    move = projectOnPlane(move, m_GroundNormal);
    // The angle away from straight ahead, in radians. On flat ground a move of (1, 0, 0) gives
    // about 1.57 with a forward amount of 0, so the creature turns without being driven forward.
    m_TurnAmount = std::atan2(move.x, move.z);
    m_ForwardAmount = move.z;
    ApplyExtraTurnRotation();
    // On the ground, `fire` keeps the velocity from being written, though the creature still
    // turns. In the air `fire` is not tested.
    if (!m_IsGrounded)
        HandleAirborneMovement(move, jump);
    else if (!fire)
        setForwardVelocity(move);
    UpdateAnimator(move);
}

void DinoController::CheckGroundStatus() {
    // The ray starts 0.1 above the position, so it does not begin level with the surface it looks
    // for. A check distance of 0.3 therefore reaches 0.2 below the position.
    const Vec3 origin = transform().position() + engine::kUp * 0.1f;
    std::optional<engine::RaycastHit> hit;
    // Without a physics world the hit stays empty and the creature counts as airborne.
    if (physics_) hit = physics_->raycast(origin, -engine::kUp, m_GroundCheckDistance, GroundLayer);
    engine::Animator* anim = m_Animator.get();
    if (hit) {
        m_GroundNormal = hit->normal;
        m_IsGrounded = true;
        if (anim) anim->applyRootMotion = true;
    } else {
        m_IsGrounded = false;
        // With the normal straight up, the projection in Move no longer tilts the direction by the
        // last slope touched.
        m_GroundNormal = engine::kUp;
        if (anim) anim->applyRootMotion = false;
    }
}

void DinoController::ApplyExtraTurnRotation() {
    // Blends from the standing to the moving turn speed: with 180 and 360, a forward amount of 0.5
    // gives 270. Moving backwards is clamped to 0 and turns at the standing speed.
    const float turnSpeed = std::lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed,
                                      std::clamp(m_ForwardAmount, 0.0f, 1.0f));
    // A constant 0.3 per physics step, not the frame time.
    transform().rotate(engine::kUp, m_TurnAmount * turnSpeed * 0.3f, engine::Space::Self);
}

void DinoController::HandleAirborneMovement(const Vec3& move, bool jump) {
    // While either is set, the body's velocity is left as it is, so there is no steering in the
    // air.
    if (jump || upButton) return;
    setForwardVelocity(move);
}

// Drives the body along its facing, scaled by move.z: a MaxSpeed of 10 and a move.z of 0.5 give 5.
// The sideways part of the move adds no speed; it acts through the turn alone.
void DinoController::setForwardVelocity(const Vec3& move) {
    engine::Rigidbody* rb = m_Rigidbody.get();
    if (!rb) return;
    const Vec3 before = rb->velocity();
    const Vec3 forward = transform().forward() * MaxSpeed * move.z;
    // Both rules run when both keys are set; the second wins.
    if (firstCity_) rb->setVelocity(forward);
    // Keeps the vertical speed from before, so falling goes on, whereas the first city's rule
    // overwrites it with that of the facing direction.
    if (secondCity_) rb->setVelocity(Vec3(forward.x, before.y, forward.z));
}

void DinoController::HandleGroundedMovement(bool jump) {
    if (!jump) return;
    engine::Animator* anim = m_Animator.get();
    // A jump starts only from this animator state; in another state the request is dropped.
    if (!anim || !anim->isName("GroundMovment")) return;
    if (engine::Rigidbody* rb = m_Rigidbody.get()) {
        const Vec3 v = rb->velocity();
        rb->setVelocity(Vec3(v.x, m_JumpPower, v.z));
    }
    m_IsGrounded = false;
    anim->applyRootMotion = false;
    m_GroundCheckDistance = 0.1f;
}

void DinoController::UpdateAnimator(const Vec3& move) {
    engine::Animator* anim = m_Animator.get();
    const bool moving = m_IsGrounded && glm::length(move) > 0.0f;
    // Written before the animator test, so the level state stays current for a creature without an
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
    // The speed multiplier applies only to movement on the ground; standing and airborne
    // animations play at normal speed.
    anim->speed = moving ? m_AnimSpeedMultiplier : 1.0f;
}

// ---------------------------------------------------------------- attacks

void DinoController::setHitVolume(bool open) {
    GameObject* hit = Hit.get();
    if (!hit) return;
    if (auto* box = hit->getComponent<engine::BoxCollider>()) box->setEnabled(open);
}

void DinoController::playCreatureSound() {
    if (AudioHandler* audio = AudioHandler::instance.get())
        audio->playAt(audio->DinsaurSoundSource, transform().position());
}

// The shared course of Atack and Atack2, which differ in the trigger and the log line. A missing
// attack point costs only the effect; the hit volume, sound and closing call still run.
void DinoController::attackWith(const char* trigger, bool logInstance) {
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
    // Closes the hit volume opened above; without this call it would stay open.
    invoke("DinoHitCollider", Delay);
}

void DinoController::Atack() {
    attackWith("Attack", true);
}

void DinoController::Atack2() {
    attackWith("Attack2", false);
}

// Finds the attack button of the creature being played: the session gives the family and index,
// the family's script holder gives the list. With the snake chosen, index 2 and three buttons, it
// returns the third; index 3 would be logged and skipped. The result is null when nothing fits.
GameObject* DinoController::familyAttackButton() {
    const Session& run = session(*this);
    struct Choice {
        Family family;
        const std::vector<Handle<GameObject>>* buttons;
        int index;
        const char* name;
    };
    ScriptHolder* dino = ScriptHolder::instance.get();
    ScriptHolder_Two* gorilla = ScriptHolder_Two::instance.get();
    ScriptHolder_Three* snake = ScriptHolder_Three::instance.get();
    const Choice choices[] = {
        {Family::Dino, dino ? &dino->Attack : nullptr, run.creature(Family::Dino), "dinosaur"},
        {Family::Gorilla, gorilla ? &gorilla->Attack : nullptr, run.creature(Family::Gorilla),
         "gorilla"},
        {Family::Snake, snake ? &snake->Attack : nullptr, run.creature(Family::Snake), "snake"},
    };
    GameObject* found = nullptr;
    // The families are tested independently, as the mode keys are; the last match wins.
    for (const Choice& c : choices) {
        if (!run.chosen(c.family) || !c.buttons) continue;
        if (c.index < 0 || c.index >= static_cast<int>(c.buttons->size())) {
            engine::log().error("{}: no {} attack button {} (the scene has {}); left as it is",
                                name(), c.name, c.index, c.buttons->size());
            continue;
        }
        // An empty slot does not displace a button found for an earlier family.
        if (GameObject* b = (*c.buttons)[static_cast<std::size_t>(c.index)].get()) found = b;
    }
    return found;
}

void DinoController::setAttackButton(bool enabled) {
    GameObject* b = familyAttackButton();
    if (!b) return;
    if (auto* button = b->getComponent<engine::Button>()) button->setEnabled(enabled);
}

// Outside a challenge the attack is free. In a challenge it takes 0.2 from the energy bar, so a
// full bar drops to 0.8, and at 0.2 or less the message appears instead of the attack.
void DinoController::AttackSimple() {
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
    // Scheduled before the energy test, so a refused attack also gets its button back and its
    // message hidden after Delay. Placed after the test, the early return would leave the button
    // disabled.
    invoke("DinoHitCollider", Delay);
    setAttackButton(false);
    if (gorillaMode) invoke("Apply_Explosion_Force", 1.0f);
    Game_Dailogue* screen = Game_Dailogue::instance.get();
    engine::Image* energy = screen ? screen->HealthBar.get() : nullptr;
    if (!energy) {
        engine::log().error("{}: no in-level energy bar; the attack is refused", name());
        return;
    }
    if (energy->fillAmount() > 0.2f) {
        energy->setFillAmount(energy->fillAmount() - 0.2f);
        if (engine::Animator* anim = m_Animator.get()) anim->setTrigger("Attack1");
        setHitVolume(true);
        playCreatureSound();
    } else {
        show(screen->messageText, true);
    }
}

// Ends an attack, whether it was carried out or refused. Closing a volume that was not opened
// changes nothing.
void DinoController::DinoHitCollider() {
    if (Game_Dailogue* screen = Game_Dailogue::instance.get()) show(screen->messageText, false);
    setHitVolume(false);
    setAttackButton(true);
}

void DinoController::Apply_Explosion_Force() {
    // While getParticle still refers to an effect, no second one is created.
    if (getParticle || !HammerPunch) return;
    Game_Dailogue* screen = Game_Dailogue::instance.get();
    engine::Image* energy = screen ? screen->HealthBar.get() : nullptr;
    // Reads the bar after the attack has taken its share: with no refill in between, 0.5 has
    // become 0.3 and the effect shows, while 0.35 has become 0.15 and it does not.
    if (!energy || energy->fillAmount() <= 0.2f) return;
    GameObject& fx = engine().instantiate(HammerPunch);
    if (GameObject* at = ParticlePos.get()) fx.transform().setPosition(at->transform().position());
    getParticle = fx;
    engine().destroy(fx, 1.0f);
    // Drops further calls that quick attacks may have queued.
    cancelInvoke("Apply_Explosion_Force");
}

void DinoController::ForceFly() {
    if (engine::Rigidbody* rb = m_Rigidbody.get()) rb->setUseGravity(false);
}

void DinoController::Die() {
    show(fireFx, false);
    if (engine::Rigidbody* rb = m_Rigidbody.get()) rb->setUseGravity(true);
    if (engine::Animator* anim = m_Animator.get()) anim->setTrigger("Dead");
    dead = true;
    if (auto* input = getComponent<DinoInput>()) engine().destroy(*input);
    // Removes this component, not the game object, so the body stays to play its death. The lines
    // below still use members, so they rely on the engine not freeing the component at once.
    engine().destroy(*this);
    show(Controls, false);
    // The five-second wait is handed to the game manager because this component is on its way out.
    if (GameManager* gm = GameManager::instance.get())
        gm->OnFailAfter(5.0f);
    else
        engine::log().error("{} died but the scene has no game manager to show the failure",
                            name());
}

void DinoController::disableMessage() {
    if (Game_Dailogue* screen = Game_Dailogue::instance.get()) show(screen->messageText, false);
}

// Holds the two names this class passes to invoke; a new delayed call needs its entry here.
const engine::CallTable& DinoController::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<DinoController>(
        Behaviour::callTable(),
        {{"DinoHitCollider", &DinoController::DinoHitCollider},
         {"Apply_Explosion_Force", &DinoController::Apply_Explosion_Force}});
    return table;
}

}  // namespace game
