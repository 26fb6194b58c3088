#include "game/inhabitants/enemy_ai.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/call_table.hpp"
#include "engine/core/engine.hpp"
#include "engine/navigation/path_mover.hpp"
#include "engine/physics/collider.hpp"
#include "game/inhabitants/nav_mesh_movement.hpp"
#include "game/missions/game_dailogue.hpp"
#include "game/missions/game_handler.hpp"
#include "game/missions/level_ending.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/session.hpp"

namespace game {

namespace {

constexpr float kMarkerSeconds = 2.0f;
constexpr float kPlayerMarkerSeconds = 7.0f;
constexpr float kOrbitDegreesPerSecond = 20.0f * 3.0f;

}  // namespace

void EnemyAI::start() {
    rotateCamera = false;
}

void EnemyAI::update() {
    if (!rotateCamera) return;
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
        // Markers depend on the name alone, so they are shown even for a body whose tag triggers
        // no catch.
        const int matched = showMatching(list, checkName);
        for (int i = 0; i < matched; ++i) invoke("animalsDisable", seconds);
    };
    show(animals, kMarkerSeconds);
    show(Pedestrians, kMarkerSeconds);
    show(Dinos, kMarkerSeconds);
    show(Players, kPlayerMarkerSeconds);
}

void EnemyAI::catchCreature(GameObject& creature) {
    // One ending per level: a second catch, a catch by a second unit, or one after the level
    // was won (or, in a challenge level, its target met, the success about to follow) does
    // nothing. In free play a met target ends nothing, so a catch always does.
    if (GameHandler::successDue(session(*this))) return;
    if (!LevelEnding::tryEnd(LevelOutcome::Failed, "an enemy's catch")) return;
    catcher = Handle<EnemyAI>(*this);
    LevelEnding::explain(caughtLine);
    Game_Dailogue* screen = Game_Dailogue::instance.get();

    if (Transform* model = creature.transform().getChild(0)) model->gameObject().setActive(false);
    playState("Attack3");
    startSequence(Fail());
    const engine::Vec3 at = creature.transform().position();
    transform().lookAt({at.x, transform().position().y, at.z});
    if (auto* mover = getComponent<engine::PathMover>()) mover->stop();
    if (screen) screen->ClearUI();
    if (GameObject* cam = camera.get()) cam->setActive(true);
}

void EnemyAI::catchPedestrian(GameObject& pedestrian) {
    // Animals tagged "Male" have no walker: they are not caught.
    auto* walker = pedestrian.getComponent<NavMeshMovement>();
    if (!walker) return;
    playState("Attack3");
    // Knocked down where it stood: its ragdoll falls away from the unit.
    walker->getdirection = Handle<GameObject>(gameObject());
    // The source and strength of the knock go into the walker's fields before delayragdoll, which
    // takes no arguments.
    walker->getforce = knockForce;
    walker->delayragdoll();
}

void EnemyAI::animalsDisable() {
    hideAll(animals);
    hideAll(Pedestrians);
    hideAll(Dinos);
}

engine::Sequence EnemyAI::Fail() {
    engine().setTimeScale(0.5f);
    // At half speed, 1.5 game seconds last 3 real ones.
    co_await engine::seconds(1.5f);
    playState("Idle");
    engine().setTimeScale(1.0f);
    co_await engine::seconds(1.0f);
    rotateCamera = true;
    // At 60 degrees a second the camera covers 240 degrees before the dialog opens.
    co_await engine::seconds(4.0f);
    // Looked up again here, since the screen may have gone during the waits.
    if (Game_Dailogue* screen = Game_Dailogue::instance.get()) screen->Failed();
}

const engine::CallTable& EnemyAI::callTable() const {
    // Fail needs no entry because startSequence takes it directly, not by name.
    static const engine::CallTable table = engine::CallTable::of<EnemyAI>(
        Behaviour::callTable(), {{"animalsDisable", &EnemyAI::animalsDisable}});
    return table;
}

}  // namespace game
