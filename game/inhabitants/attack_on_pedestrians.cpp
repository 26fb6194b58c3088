/*
 * Turns collisions with victims tagged Male or Female into meals. onCollisionEnter filters out
 * other objects and repeated contacts, then eat awards the score and runs the effects, the marker
 * counts, the mission progress and the push. The counts and targets live in the shared level
 * state, and missionGrowth compares what countMarkers has just raised. A met target only raises
 * Game_Dailogue::checkTarget; no level is ended here.
 */
#include "game/inhabitants/attack_on_pedestrians.hpp"

#include <algorithm>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/call_table.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/widgets.hpp"
#include "game/city/audio_handler.hpp"
#include "game/city/floating_point.hpp"
#include "game/inhabitants/nav_mesh_movement.hpp"
#include "game/missions/game_dailogue.hpp"
#include "game/missions/level_ending.hpp"
#include "game/state/level_state.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

namespace {

constexpr float kMealScore = 5.0f;
constexpr float kMarkerSeconds = 2.0f;

void writeCount(const Handle<engine::Text>& label, int count) {
    if (engine::Text* t = label.get()) t->text = std::to_string(count);
}

void raiseEnergy(Game_Dailogue& screen, float by) {
    if (engine::Image* bar = screen.HealthBar.get()) bar->setFillAmount(bar->fillAmount() + by);
}

}  // namespace

// The tallies belong to the level state, not to this component, so they are zeroed here. The bus
// and building tallies are the ones Game_Dailogue::checkSuccess reads.
void Attack_on_Pedestrians::start() {
    levelState(*this).pedestriansEaten = 0;
    levelState(*this).animalsEaten = 0;
    levelState(*this).busesDestroyed = 0;
    levelState(*this).buildingsDestroyed = 0;
}

void Attack_on_Pedestrians::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    engine::GameObject& victim = *collision.gameObject;
    if (!victim.compareTag("Male") && !victim.compareTag("Female")) return;
    // The body, the head and the tail may all touch one victim in the same step: one meal.
    if (alreadyEaten(victim)) return;
    eat(victim);
}

// A false answer also records the victim, so this must be asked once per contact and followed by
// the meal. If the body touches a victim in step 120 the answer is false, and the head touching it
// in the same step gets true.
bool Attack_on_Pedestrians::alreadyEaten(engine::GameObject& victim) {
    if (auto* walker = victim.getComponent<NavMeshMovement>(); walker && walker->isDying())
        return true;
    const std::uint64_t step = engine().fixedStepCount();
    // The list covers a single physics step; a new step number empties it before the search.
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

void Attack_on_Pedestrians::eat(engine::GameObject& victim) {
    levelState(*this).scored(kMealScore);
    if (FloatingPoint* popups = FloatingPoint::instance.get()) popups->showFloatingText(kMealScore);
    if (AudioHandler* audio = AudioHandler::instance.get())
        audio->playAt(audio->HelpSource, victim.transform().position());

    const Session& run = session(*this);
    Game_Dailogue* screen = Game_Dailogue::instance.get();
    // Energy for level 4 and above is added here, and for levels 1 to 3 in missionGrowth, so a
    // single meal does not fill the bar twice.
    for (Family f : kFamilies)
        if (run.level(f) >= 4 && run.chosen(f) && screen) raiseEnergy(*screen, 0.2f);

    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("Attack");
    if (auto* walker = victim.getComponent<NavMeshMovement>())
        walker->startragdoll(&transform(), pushForce);

    // countMarkers matches against checkName, and missionGrowth needs the new counts, so these
    // steps must keep their order.
    checkName = victim.name();
    countMarkers(screen);
    missionGrowth(run, screen);
    push(victim);
}

void Attack_on_Pedestrians::countMarkers(Game_Dailogue* screen) {
    // The label is passed as a pointer to member, so it is only resolved when there is a screen;
    // the counter rises either way. Two matches in one list raise the counter by two.
    const auto count = [&](const MarkerList& list, int& counter,
                           Handle<engine::Text> Game_Dailogue::*label) {
        const int matched = showMatching(list, checkName);
        for (int i = 0; i < matched; ++i) {
            ++counter;
            if (screen) writeCount(screen->*label, counter);
            invoke("animalsDisable", kMarkerSeconds);
        }
    };
    count(animals, levelState(*this).animalsEaten, &Game_Dailogue::animalsText);
    count(Pedestrians, levelState(*this).pedestriansEaten, &Game_Dailogue::pedestriansText);
    // Dinos share the animal tally and its label.
    count(Dinos, levelState(*this).animalsEaten, &Game_Dailogue::animalsText);
}

void Attack_on_Pedestrians::missionGrowth(const Session& run, Game_Dailogue* screen) {
    LevelState& state = levelState(*this);
    // These are references into the level state, so capping them below changes the shared tallies.
    int& animalsEaten = state.animalsEaten;
    int& pedestriansEaten = state.pedestriansEaten;
    for (int level = 1; level <= 3; ++level)
        for (Family f : kFamilies) {
            if (run.level(f) != level || !run.chosen(f)) continue;
            transform().setLocalScale(transform().localScale() + engine::Vec3(0.001f));
            const bool animalsMet = animalsEaten >= levelState(*this).animalsOrBusesTarget;
            const bool pedestriansMet =
                pedestriansEaten >= levelState(*this).pedestriansOrBuildingsTarget;
            // The bar rises before the target test, so the meal that completes the mission still
            // counts. Level 3 gives half as much per meal as levels 1 and 2.
            if (screen) raiseEnergy(*screen, level == 3 ? 0.1f : 0.2f);
            // Level 1 needs the animals, level 2 the pedestrians and level 3 both.
            const bool met = level == 1   ? animalsMet
                             : level == 2 ? pedestriansMet
                                          : animalsMet && pedestriansMet;
            if (!met) continue;
            // A met tally is capped so the label does not run past its goal: with a target of 5, a
            // count of 6 is written back as 5. Only the tallies the level asks for are capped.
            if (level != 2) {
                animalsEaten = levelState(*this).animalsOrBusesTarget;
                if (screen) writeCount(screen->animalsText, animalsEaten);
            }
            if (level != 1) {
                pedestriansEaten = levelState(*this).pedestriansOrBuildingsTarget;
                if (screen) writeCount(screen->pedestriansText, pedestriansEaten);
            }
            targetMet();
        }
}

// Directions come from the eater's own axes, not the victim's. Up_Farward adds half the force
// upwards, so a pushForce of 100 gives 100 forward and 50 up. A victim without a rigid body is not
// pushed.
void Attack_on_Pedestrians::push(engine::GameObject& victim) {
    auto* body = victim.getComponent<engine::Rigidbody>();
    if (!body) return;
    const engine::Vec3 forward = transform().forward();
    const engine::Vec3 up = transform().up();
    switch (forcedirection) {
        case ForceDirection::Forward:
            body->addForce(forward * pushForce);
            break;
        case ForceDirection::Up_Farward:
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

void Attack_on_Pedestrians::targetMet() {
    // Once raised, or once the level has ended, later meals never end it again.
    if (targetRaised_ || LevelEnding::ended()) return;
    targetRaised_ = true;
    Game_Dailogue::checkTarget = true;
}

// Hides the markers of all three lists, not just those the last meal showed.
void Attack_on_Pedestrians::animalsDisable() {
    hideAll(animals);
    hideAll(Pedestrians);
    hideAll(Dinos);
}

const engine::CallTable& Attack_on_Pedestrians::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<Attack_on_Pedestrians>(
        Behaviour::callTable(), {{"animalsDisable", &Attack_on_Pedestrians::animalsDisable}});
    return table;
}

}  // namespace game
