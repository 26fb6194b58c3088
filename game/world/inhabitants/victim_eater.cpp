/*
 * Turns a collision with a tagged victim into one meal and passes the result on to the score,
 * sound, markers and level rules. onCollisionEnter filters by tag and by alreadyEaten, then eat
 * runs its steps in order: checkName is set before countMarkers compares it with the markers, and
 * the counters rise before missionGrowth tests them, so the meal that reaches a target also
 * reports it. The counters live in the level state, which start sets to zero. Without a
 * WorldEvents the counts still change, but no event is raised.
 */
#include "game/world/inhabitants/victim_eater.hpp"
#include "game/world/inhabitants/markers.hpp"

#include <algorithm>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/call_table.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/state/level_state.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"
#include "game/state/world_events.hpp"
#include "game/world/city/level_cues.hpp"
#include "game/world/city/level_sounds.hpp"
#include "game/world/city/score_popups.hpp"
#include "game/world/inhabitants/nav_mesh_movement.hpp"

namespace game {

namespace {

// Used for the score and the popup alike, so the number shown is the number added.
constexpr float kMealScore = 5.0f;

void writeCount(WorldEvents* events, MealKind kind, int count) {
    if (events) events->mealCounted.raise(MealCounted{kind, count});
}

void raiseEnergy(WorldEvents* events, float by) {
    if (events) events->energyGained.raise(EnergyGained{by});
}

}  // namespace

void VictimEater::start() {
    levelState(*this).pedestriansEaten = 0;
    levelState(*this).animalsEaten = 0;
    levelState(*this).busesDestroyed = 0;
    levelState(*this).buildingsDestroyed = 0;
}

void VictimEater::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    engine::GameObject& victim = *collision.gameObject;
    if (!victim.compareTag("Male") && !victim.compareTag("Female")) return;
    // The body, the head and the tail may all touch one victim in the same step: one meal.
    if (alreadyEaten(victim)) return;
    eat(victim);
}

// Not a pure test: a victim that passes is recorded, so asking twice in one step gives false, then
// true. A dying walker is refused in any step; other victims can be eaten again in a later one.
bool VictimEater::alreadyEaten(engine::GameObject& victim) {
    if (auto* walker = victim.getComponent<NavMeshMovement>(); walker && walker->isDying())
        return true;
    const std::uint64_t step = engine().fixedStepCount();
    // The list covers just the current fixed step; the first check in a new step empties it.
    if (step != step_) {
        step_ = step;
        eatenThisStep_.clear();
    }
    const engine::Handle<engine::GameObject> h(victim);
    if (std::find(eatenThisStep_.begin(), eatenThisStep_.end(), h) != eatenThisStep_.end())
        return true;
    eatenThisStep_.push_back(h);
    return false;
}

void VictimEater::eat(engine::GameObject& victim) {
    levelState(*this).scored(kMealScore);
    if (ScorePopups* popups = scorePopups(engine())) popups->showFloatingText(kMealScore);
    if (LevelSounds* audio = levelSounds(engine()))
        audio->playAt(audio->HelpSource, victim.transform().position());

    const Session& run = session(*this);
    WorldEvents* events = worldEvents(*this);
    // missionGrowth covers levels 1 to 3, so a family gets its energy from just one of the two
    // places.
    for (Family f : kFamilies)
        if (run.level(f) >= 4 && run.chosen(f)) raiseEnergy(events, 0.2f);

    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("Attack");
    if (auto* walker = victim.getComponent<NavMeshMovement>())
        walker->startragdoll(&transform(), pushForce);

    checkName = victim.name();
    countMarkers(events);
    missionGrowth(run, events);
    push(victim);
}

void VictimEater::countMarkers(WorldEvents* events) {
    // Each match counts on its own: two matches on a count of 3 raise events with 4 and 5. animals
    // and Dinos share one counter, so Dinos go on from where animals stopped.
    const auto count = [&](const MarkerList& list, int& counter, MealKind kind) {
        const int matched = showMatching(list, checkName);
        for (int i = 0; i < matched; ++i) {
            ++counter;
            writeCount(events, kind, counter);
            invoke("animalsDisable", kMarkerSeconds);
        }
    };
    count(animals, levelState(*this).animalsEaten, MealKind::Animal);
    count(Pedestrians, levelState(*this).pedestriansEaten, MealKind::Pedestrian);
    count(Dinos, levelState(*this).animalsEaten, MealKind::Animal);
}

void VictimEater::missionGrowth(const Session& run, WorldEvents* events) {
    LevelState& state = levelState(*this);
    // References into the level state: writing to them changes the shared counters, not copies.
    int& animalsEaten = state.animalsEaten;
    int& pedestriansEaten = state.pedestriansEaten;
    for (int level = 1; level <= 3; ++level)
        for (Family f : kFamilies) {
            if (run.level(f) != level || !run.chosen(f)) continue;
            transform().setLocalScale(transform().localScale() + engine::Vec3(0.001f));
            const bool animalsMet = animalsEaten >= levelState(*this).animalsOrBusesTarget;
            const bool pedestriansMet =
                pedestriansEaten >= levelState(*this).pedestriansOrBuildingsTarget;
            raiseEnergy(events, level == 3 ? 0.1f : 0.2f);
            // Level 1 asks for the animals, level 2 for the pedestrians, level 3 for both.
            const bool met = level == 1   ? animalsMet
                             : level == 2 ? pedestriansMet
                                          : animalsMet && pedestriansMet;
            if (!met) continue;
            // A meal with several matches can pass the target. With a target of 10 and a count of
            // 9, two matches send 10 and 11; here the count goes back to 10 and is sent again.
            if (level != 2) {
                animalsEaten = levelState(*this).animalsOrBusesTarget;
                writeCount(events, MealKind::Animal, animalsEaten);
            }
            if (level != 1) {
                pedestriansEaten = levelState(*this).pedestriansOrBuildingsTarget;
                writeCount(events, MealKind::Pedestrian, pedestriansEaten);
            }
            targetMet(events);
        }
}

void VictimEater::push(engine::GameObject& victim) {
    auto* body = victim.getComponent<engine::Rigidbody>();
    if (!body) return;
    const engine::Vec3 forward = transform().forward();
    const engine::Vec3 up = transform().up();
    switch (forcedirection) {
        case ForceDirection::Forward:
            body->addForce(forward * pushForce);
            break;
        case ForceDirection::Up_Farward:
            // With a pushForce of 10 this is 10 forward and 5 up, about 11.2 in all, so stronger
            // than the other two directions.
            body->addForce(forward * pushForce + up * (pushForce / 2.0f));
            break;
        case ForceDirection::Up:
            body->addForce(up * pushForce);
            break;
        default:
            engine::log().debug("Direction :{}", static_cast<int>(forcedirection));
            break;
    }
}

void VictimEater::targetMet(WorldEvents* events) {
    // Once raised, or once the level has ended (the rules refuse it then), later meals never end
    // it again.
    if (targetRaised_ || !events) return;
    // The answer comes back in the event itself: while accepted stays false, the next meal that
    // meets the target asks again.
    EatingTargetMet met;
    events->eatingTargetMet.raise(met);
    if (met.accepted) targetRaised_ = true;
}

void VictimEater::animalsDisable() {
    hideAll(animals);
    hideAll(Pedestrians);
    hideAll(Dinos);
}

const engine::EnumNames& enumNames(VictimEater::ForceDirection) {
    using D = VictimEater::ForceDirection;
    static const engine::EnumNames names{{"Forward", static_cast<int>(D::Forward)},
                                         {"Up_Farward", static_cast<int>(D::Up_Farward)},
                                         {"Up", static_cast<int>(D::Up)}};
    return names;
}

const engine::CallTable& VictimEater::callTable() const {
    // animalsDisable must keep this name, since countMarkers schedules it by that text.
    static const engine::CallTable table = engine::CallTable::of<VictimEater>(
        Behaviour::callTable(), {{"animalsDisable", &VictimEater::animalsDisable}},
        {{"forcedirection", &VictimEater::forcedirection},
         {"pushForce", &VictimEater::pushForce},
         {"animals", &VictimEater::animals},
         {"Pedestrians", &VictimEater::Pedestrians},
         {"Dinos", &VictimEater::Dinos}});
    return table;
}

}  // namespace game
