/*
 * Counts head blows on a mission target, wobbles it until the blow that collapses it, then scores,
 * counts and removes it. The counters live in the LevelState the targets share, so whichever
 * collapse meets both goals ends the level. The screens hear of counts and the win through
 * LevelEvents.
 */
#include "game/rules/mission_targets.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "game/rules/level_ending.hpp"
#include "game/state/level_events.hpp"
#include "game/state/level_state.hpp"
#include "game/world/city/level_cues.hpp"
#include "game/world/city/level_sounds.hpp"

namespace game {

namespace {

constexpr float kWobbleSeconds = 1.0f;
constexpr float kRemoveSeconds = 3.0f;
constexpr float kScore = 100.0f;
constexpr float kCompleteSeconds = 3.0f;

}  // namespace

bool endIfMissionDone(const engine::Component& from) {
    const LevelState& level = levelState(from);
    // Both counters must reach their targets: with 1 bus and 2 buildings asked for, one of each is
    // not enough. A target of 0 is met from the start.
    if (level.busesDestroyed < level.animalsOrBusesTarget ||
        level.buildingsDestroyed < level.pedestriansOrBuildingsTarget)
        return false;
    // The latch comes before the event, so LevelWon is raised at most once per level and not after
    // a failure. Without LevelEvents the level still ends, unannounced.
    if (!LevelEnding::tryEnd(LevelOutcome::Completed, "the mission targets' success")) return false;
    if (LevelEvents* events = levelEvents(from)) events->levelWon.raise(LevelWon{kCompleteSeconds});
    return true;
}

void MissionTarget::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->compareTag("Head")) return;
    AttackingHit += 1;
    // Tested for equality, so a sixth blow in the seconds before removal cannot score or count the
    // target again.
    if (AttackingHit != kBlowsToCollapse) {
        BuildingRotation();
        return;
    }
    collapse();
}

void MissionTarget::collapse() {
    levelState(*this).scored(kScore);
    const bool bus = kind_ == Kind::Bus;
    // A reference, so the increment reaches the level state and the event below carries the new
    // count.
    int& count = bus ? levelState(*this).busesDestroyed : levelState(*this).buildingsDestroyed;
    count += 1;
    LevelEvents* events = levelEvents(*this);
    if (events)
        events->missionCounted.raise(
            {bus ? MissionCounter::Buses : MissionCounter::Buildings, count});
    engine::log().debug("value is:{}", count);

    // Each part is used only if the target has it; a bus without one is a scene fault worth
    // a line in the log, but not a reason to stop the mission.
    auto missing = [&](const char* what) {
        // Only a bus logs a missing part; a building goes without it silently.
        if (bus) engine::log().warn("signal bus {} has no {}; it is skipped", name(), what);
    };
    if (auto* tween = getComponent<engine::RotationTween>())
        tween->setEnabled(true);
    else
        missing("rotation tween");
    // No longer kinematic, the body is moved by physics from here on.
    if (auto* body = getComponent<engine::Rigidbody>())
        body->setIsKinematic(false);
    else
        missing("rigid body");
    if (auto* mesh = getComponent<engine::MeshCollider>())
        mesh->setEnabled(false);
    else
        missing("mesh collider");

    // Must follow the increment above, or the last target needed would not complete the mission.
    endIfMissionDone(*this);

    if (BuildingExplosionEffect) {
        engine::GameObject& fx = engine().instantiate(
            BuildingExplosionEffect, transform().position(), transform().rotation());
        engine().destroy(fx, kRemoveSeconds);
    }
    // Removal is delayed by the same 3 seconds as the explosion's, so both go together.
    engine().destroy(gameObject(), kRemoveSeconds);
    playCollapseSound();
}

// Without a tween there is nothing to stop later, so no delayed call is made either.
void MissionTarget::BuildingRotation() {
    auto* tween = getComponent<engine::RotationTween>();
    if (!tween) return;
    tween->setEnabled(true);
    // The string must match the name listed in targetCallTable.
    invoke("OFFRotation", kWobbleSeconds);
}

void MissionTarget::OFFRotation() {
    if (auto* tween = getComponent<engine::RotationTween>()) tween->setEnabled(false);
}

void MissionTarget::playCollapseSound() {
    if (LevelSounds* audio = levelSounds(engine()))
        audio->playAt(audio->HousesoundSource, transform().position());
}

// Raises the completion step without checking the counters or taking the ending.
void MissionTarget::success() {
    if (LevelEvents* events = levelEvents(*this)) events->completionDue.raise(CompletionDue{});
}

// Built on the first call and shared by both target kinds, which add no entries of their own.
const engine::CallTable& MissionTarget::targetCallTable() const {
    static const engine::CallTable table = engine::CallTable::of<MissionTarget>(
        Behaviour::callTable(),
        {{"BuildingRotation", &MissionTarget::BuildingRotation},
         {"OFFRotation", &MissionTarget::OFFRotation},
         {"success", &MissionTarget::success}},
        {{"BuildingExplosionEffect", &MissionTarget::BuildingExplosionEffect}});
    return table;
}

const engine::CallTable& MissionTargetBus::callTable() const {
    return targetCallTable();
}

const engine::CallTable& MissionTargetBuilding::callTable() const {
    return targetCallTable();
}

}  // namespace game
