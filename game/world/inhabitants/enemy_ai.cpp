/*
 * Turns trigger contacts into catches. onTriggerEnter sorts the body by tag into catchCreature or
 * catchPedestrian, then shows the markers that bear its name and schedules a clean-up. A
 * creature's catch first asks the level's events whether it ends the level; if so, the Fail
 * sequence runs the slow motion, sets CompletionCamera so that update() circles the camera, and
 * finally raises the failure event.
 */
#include "game/world/inhabitants/enemy_ai.hpp"
#include "game/world/inhabitants/markers.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/call_table.hpp"
#include "engine/core/engine.hpp"
#include "engine/navigation/path_mover.hpp"
#include "engine/physics/collider.hpp"
#include "game/state/world_events.hpp"
#include "game/world/inhabitants/nav_mesh_movement.hpp"

namespace game {

namespace {

constexpr float kPlayerMarkerSeconds = 7.0f;
constexpr float kOrbitDegreesPerSecond = 20.0f * 3.0f;

}  // namespace

void EnemyAI::start() {
    CompletionCamera = false;
}

void EnemyAI::update() {
    if (!CompletionCamera) return;
    if (GameObject* cam = camera.get())
        cam->transform().rotateAround(transform().position(), {0, 1, 0},
                                      engine().deltaTime() * kOrbitDegreesPerSecond);
}

void EnemyAI::playState(const char* state) {
    if (auto* animator = getComponent<engine::Animator>()) animator->play(state, 0, 0.0f);
}

void EnemyAI::onTriggerEnter(engine::Collider& other) {
    GameObject& body = other.gameObject();
    checkName = body.name();
    if (body.compareTag("Player")) catchCreature(body);
    if (body.compareTag("Male")) catchPedestrian(body);

    const auto show = [&](const MarkerList& list, float seconds) {
        const int matched = showMatching(list, checkName);
        // One clean-up is scheduled per match, so a name the list lacks schedules nothing.
        for (int i = 0; i < matched; ++i) invoke("animalsDisable", seconds);
    };
    show(animals, kMarkerSeconds);
    show(Pedestrians, kMarkerSeconds);
    show(Dinos, kMarkerSeconds);
    show(Players, kPlayerMarkerSeconds);
}

void EnemyAI::catchCreature(GameObject& creature) {
    // The level's rules decide: one ending per level, so a second catch, a catch by a second
    // unit, or one after the level was won (or its eating target met) does nothing.
    WorldEvents* events = worldEvents(*this);
    if (!events) return;
    CreatureCaught caught{caughtLine};
    // The answer comes back in the same object: endsLevel is read right after, so the event must
    // be handled before raise returns.
    events->creatureCaught.raise(caught);
    if (!caught.endsLevel) return;
    catcher = Handle<EnemyAI>(*this);

    if (Transform* model = creature.transform().getChild(0)) model->gameObject().setActive(false);
    playState("Attack3");
    startSequence(Fail());
    const engine::Vec3 at = creature.transform().position();
    // Aims at the creature's x and z but at the unit's own height, so the unit turns without
    // tilting.
    transform().lookAt({at.x, transform().position().y, at.z});
    if (auto* mover = getComponent<engine::PathMover>()) mover->stop();
    if (GameObject* cam = camera.get()) cam->setActive(true);
}

void EnemyAI::catchPedestrian(GameObject& pedestrian) {
    // Animals tagged "Male" have no walker: they are not caught.
    auto* walker = pedestrian.getComponent<NavMeshMovement>();
    if (!walker) return;
    playState("Attack3");
    // Knocked down where it stood: its ragdoll falls away from the unit.
    walker->getdirection = Handle<GameObject>(gameObject());
    walker->getforce = knockForce;
    // Reads the two fields set above, so they come first. Calling it directly skips the delayed
    // call that startragdoll makes.
    walker->delayragdoll();
}

void EnemyAI::animalsDisable() {
    hideAll(animals);
    hideAll(Pedestrians);
    hideAll(Dinos);
}

engine::Sequence EnemyAI::Fail() {
    // Waits follow the time scale: 1.5 seconds at half speed last 3 real ones, and full speed
    // returns before the next wait.
    engine().setTimeScale(0.5f);
    co_await engine::seconds(1.5f);
    playState("Idle");
    engine().setTimeScale(1.0f);
    co_await engine::seconds(1.0f);
    // update() turns the camera from here on: 240 degrees in the 4 seconds before the event, at 60
    // a second.
    CompletionCamera = true;
    co_await engine::seconds(4.0f);
    if (WorldEvents* events = worldEvents(*this)) events->failureDue.raise(FailureDue{});
}

const engine::CallTable& EnemyAI::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<EnemyAI>(
        Behaviour::callTable(), {{"animalsDisable", &EnemyAI::animalsDisable}});
    return table;
}

}  // namespace game
