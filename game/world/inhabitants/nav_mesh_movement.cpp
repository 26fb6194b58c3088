/*
 * Drives a walker through three concerns in one update: its distance to the creature, its waypoint
 * patrol and a level-wide alarm. rangeTest switches between running and walking as the creature
 * crosses LookRadius and starts the cries, while waypointStep keeps feeding the agent its next
 * goal at either speed. Walkers far away and out of view take this step only every few frames.
 * Death goes through delayragdoll, which drops the ragdoll, switches the object off and lets Dead
 * schedule Respawn. Delayed calls are made by name through callTable, and Finddistance and Range
 * are shared by all walkers.
 */
#include "game/world/inhabitants/nav_mesh_movement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/call_table.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_registry.hpp"
#include "game/state/level_state.hpp"
#include "game/world/city/level_cues.hpp"
#include "game/world/city/level_sounds.hpp"
#include "game/world/inhabitants/active_creature.hpp"
#include "game/world/inhabitants/ragdoll_throw.hpp"

namespace game {

namespace {

constexpr float kWalkSpeed = 3.0f;
constexpr float kRunSpeed = 5.0f;
constexpr float kWalkAfterSeconds = 3.0f;
constexpr float kRespawnSeconds = 10.0f;
// Metres round a walker that count towards the view.
constexpr float kViewMargin = 8.0f;

}  // namespace

void NavMeshMovement::start() {
    player = Handle<GameObject>(activeCreatureOfChosenFamily(*this));
    animator = Handle<engine::Animator>(getComponent<engine::Animator>());
    if (GameObject* points = MovingPoints.get()) {
        targertArray.clear();
        for (Transform* child : points->transform().children())
            targertArray.emplace_back(child->gameObject());
    }
    agentDestination = Referencmovingpoint;
    agent = Handle<engine::NavMeshAgent>(getComponent<engine::NavMeshAgent>());
    // waypointStep sends the agent on only once it is within targetSwitchDistance of waypoint
    // pointCount, so this first goal has to lead it there.
    sendAgentTo(agentDestination.get());
    canMove = true;
    Finddistance = true;
    Helpsound = true;
    // Spread the throttled walkers over the frames.
    throttleSlot_ = gameObject().creationOrder();
    camera_ = Handle<engine::Camera>(engine::Camera::main(engine()));
    ui_ = engine().service<engine::UiRegistry>();
}

void NavMeshMovement::sendAgentTo(const GameObject* point) {
    engine::NavMeshAgent* a = agent.get();
    if (a && point) a->setDestination(point->transform().position());
}

// An interval of 1 or less turns throttling off. With LookRadius 20 and farMargin 12, a creature
// nearer than 32 metres also keeps the walker at full rate, whatever the camera shows.
bool NavMeshMovement::isUnwatched(float creatureDistance) const {
    if (farUpdateInterval <= 1 || creatureDistance < LookRadius + farMargin) return false;
    const engine::Camera* camera = camera_.get();
    if (!camera) return true;
    // Out of the view (beside it, behind the camera or beyond its view distance), with room for
    // the walker's size and for the camera's turn within its throttled frames.
    const engine::UiRegistry* ui = ui_;
    // Divided as floats: 1920 by 1080 gives about 1.78, where whole numbers would give 1. Zero is
    // passed when the screen size is not known.
    const float aspect =
        ui && ui->hasScreenSize() && ui->screenHeight() > 0
            ? static_cast<float>(ui->screenWidth()) / static_cast<float>(ui->screenHeight())
            : 0.0f;
    return !camera->mayShow(transform().position(), kViewMargin, aspect);
}

void NavMeshMovement::update() {
    GameObject* creature = player.get();
    // The 0 used without a creature is never taken for nearness: both isUnwatched and rangeTest
    // are called only when there is one.
    const float d =
        creature ? glm::distance(creature->transform().position(), transform().position()) : 0.0f;
    const bool unwatched = creature && isUnwatched(d);
    // The crowd moves walkers nobody watches less often, and so do we.
    if (engine::NavMeshAgent* a = agent.get())
        a->setUpdateInterval(unwatched ? farUpdateInterval : 1);
    const auto interval = static_cast<std::uint64_t>(std::max(farUpdateInterval, 1));
    // With interval 4, a walker in slot 1 steps in frames 3, 7 and 11, and one in slot 2 in frames
    // 2, 6 and 10, so the load is shared out. Skipped frames also skip the waypoint test.
    if (unwatched && (engine().frameCount() + throttleSlot_) % interval != 0) return;
    if (Finddistance && creature) rangeTest(d);
    waypointStep();
    if (Helpsound && levelState(*this).pedestrianAlarm) {
        Helpsound = false;
        levelState(*this).pedestrianAlarm = false;
    }
}

void NavMeshMovement::rangeTest(float d) {
    // The latch lets each branch run once per crossing. With LookRadius 10, moving from 12 to 9
    // starts the run and staying at 9 does nothing more; at exactly 10 neither branch runs.
    if (d < LookRadius && increment) {
        increment = false;
        ++incremented;
        Range = true;
        levelState(*this).pedestrianAlarm = true;
        if (engine::Animator* a = animator.get()) a->setBool("Run", true);
        if (engine::NavMeshAgent* a = agent.get()) a->setSpeed(kRunSpeed);
        canMove = false;
        // Back within the radius before the walk was due: keep running.
        cancelInvoke("Walk");
        // The cries start as the walker notices the creature; one cycle at a time.
        if (!isInvoking("Civillian_voice")) civilianVoice();
    } else if (d > LookRadius && !increment) {
        increment = true;
        Helpsound = true;
        levelState(*this).pedestrianAlarm = false;
        // Only the animation and the speed wait; the flags change at once. A return within the 3
        // seconds cancels this call.
        invoke("Walk", kWalkAfterSeconds);
        Range = false;
        canMove = true;
    }
}

void NavMeshMovement::waypointStep() {
    const int n = static_cast<int>(targertArray.size());
    if (n == 0) {
        destination = nullptr;
        return;
    }
    if (pointCount < 0 || pointCount >= n) pointCount = 0;
    GameObject* point = targertArray[static_cast<std::size_t>(pointCount)].get();
    destination = point ? &point->transform() : nullptr;
    if (!destination) return;
    distance = glm::distance(transform().position(), destination->position());
    if (distance < targetSwitchDistance && pointCount != n) {
        ++pointCount;
        // Wraps round: with 3 waypoints, index 2 is followed by 0.
        if (pointCount >= n) pointCount = 0;
        // The walkers patrol: the next waypoint becomes the agent's goal.
        sendAgentTo(targertArray[static_cast<std::size_t>(pointCount)].get());
    }
}

void NavMeshMovement::Walk() {
    if (engine::Animator* a = animator.get()) a->setBool("Run", false);
    if (engine::NavMeshAgent* a = agent.get()) a->setSpeed(kWalkSpeed);
}

void NavMeshMovement::PauseMovement() {
    if (engine::NavMeshAgent* a = agent.get()) a->stop();
    canMove = false;
}

void NavMeshMovement::ResumeMovement() {
    if (engine::NavMeshAgent* a = agent.get()) a->resume();
    canMove = true;
}

void NavMeshMovement::startragdoll(Transform* getsdirection, float getsforce) {
    getdirection = getsdirection ? Handle<GameObject>(getsdirection->gameObject()) : nullptr;
    getforce = getsforce;
    // Set before the delayed call fires, so isDying already answers true in the meantime and
    // callers can tell the walker is taken.
    dying_ = true;
    invoke("delayragdoll", 0.0f);
}

void NavMeshMovement::delayragdoll() {
    if (!gameObject().activeSelf()) return;  // already gone (eaten and caught at once)
    // Repeated for callers that come here without startragdoll, as EnemyAI does.
    dying_ = true;
    if (GameObject* ragdoll = PedsRagdoll.get())
        if (auto* dismount = ragdoll->getComponent<RagdollThrow>()) dismount->gettingDestroy();
    dropRagdoll();
    gameObject().setActive(false);
    Dead();
}

void NavMeshMovement::dropRagdoll() {
    GameObject* ragdoll = PedsRagdoll.get();
    if (!ragdoll) return;
    auto* dismount = ragdoll->getComponent<RagdollThrow>();
    if (!dismount) return;
    dismount->fallAt(transform(), getdirection.get() ? &getdirection->transform() : nullptr,
                     getforce);
}

void NavMeshMovement::Dead() {
    IsLive = false;
    // delayragdoll has already switched the object off, so the comeback relies on delayed calls
    // firing for an inactive object.
    invoke("Respawn", kRespawnSeconds);
}

void NavMeshMovement::Respawn() {
    // Moved before it is switched on, so it is not seen where it fell; with no waypoint it comes
    // back at that very spot.
    if (!targertArray.empty())
        if (GameObject* first = targertArray.front().get())
            transform().setPositionAndRotation(first->transform().position(),
                                               first->transform().rotation());
    gameObject().setActive(true);
    // Back to life: it can be eaten and cry out again.
    IsLive = true;
    dying_ = false;
}

// One cry schedules the next through Delay. The cycle ends by itself when Range is false, when the
// walker is dead or when its tag is neither Male nor Female; missing sounds only make it silent.
void NavMeshMovement::civilianVoice() {
    if (!Range || !IsLive) return;
    LevelSounds* audio = levelSounds(engine());
    if (gameObject().compareTag("Male")) {
        if (audio) audio->playAt(audio->HelpSource, transform().position());
    } else if (gameObject().compareTag("Female")) {
        if (audio) audio->PlayFemaleSound(transform().position());
    } else {
        return;
    }
    Delay();
}

void NavMeshMovement::Delay() {
    invoke("Civillian_voice", AIsoundDelay);
}

const engine::CallTable& NavMeshMovement::callTable() const {
    using M = NavMeshMovement;
    // Delayed calls look methods up by these strings, so "Civillian_voice" must stay as invoke and
    // isInvoking spell it, although the method is civilianVoice.
    static const engine::CallTable table =
        engine::CallTable::of<M>(Behaviour::callTable(),
                                 {{"Walk", &M::Walk},
                                  {"Respawn", &M::Respawn},
                                  {"delayragdoll", &M::delayragdoll},
                                  {"Civillian_voice", &M::civilianVoice},
                                  {"Delay", &M::Delay},
                                  {"Dead", &M::Dead},
                                  {"PauseMovement", &M::PauseMovement},
                                  {"ResumeMovement", &M::ResumeMovement}},
                                 {{"agent", &M::agent},
                                  {"MovingPoints", &M::MovingPoints},
                                  {"pointCount", &M::pointCount},
                                  {"Referencmovingpoint", &M::Referencmovingpoint},
                                  {"targetSwitchDistance", &M::targetSwitchDistance},
                                  {"LookRadius", &M::LookRadius},
                                  {"animator", &M::animator},
                                  {"AIsoundDelay", &M::AIsoundDelay},
                                  {"PedsRagdoll", &M::PedsRagdoll},
                                  {"player", &M::player},
                                  {"farUpdateInterval", &M::farUpdateInterval},
                                  {"farMargin", &M::farMargin}});
    return table;
}

}  // namespace game
