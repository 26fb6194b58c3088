/*
 * Sets up the chosen creature of one family for the level. awake publishes the holder so that
 * others can find it, onEnable derives the spawn index and the scale from the level number, and
 * start places the creature, activates it with its attack button and announces it. start relies on
 * the index from onEnable, so that step has to come first. The family's rules supply the scales
 * and the highest creature index.
 */
#include "game/rules/level_content.hpp"

#include "game/rules/family_level_content.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/state/level_events.hpp"
#include "game/state/level_state.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

namespace {

// Null for an index outside the list as well as for an empty handle, so callers need only one
// test.
GameObject* at(const std::vector<Handle<GameObject>>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

}  // namespace

void LevelContent::publish() {
    if (auto* contents = engine().service<LevelContents>())
        contents->publish(rules_.family, *this);
    else
        engine::log().error("{}: the engine has no LevelContents service; no one finds it", name());
}

void LevelContent::awake() {
    publish();
}

int LevelContent::levelKey() const {
    return session(*this).level(rules_.family);
}

int LevelContent::selectionIndex() const {
    return session(*this).creature(rules_.family);
}

void LevelContent::onEnable() {
    const int level = levelKey();
    // Levels count from 1 and the list from 0. Level 0 gives -1, which finds no spawn point, and
    // the scales are left alone.
    spawnPoint = level - 1;
    if (level < 1) return;
    // Levels from 4 up share the last scale: for the dinosaurs, level 2 gives 3.5 and level 7
    // gives 5. It is applied to every creature in the list, not just the chosen one.
    const float s = rules_.scales[std::min(level, 4) - 1];
    for (const auto& p : Players)
        if (GameObject* o = p.get()) o->transform().setLocalScale({s, s, s});
}

GameObject* LevelContent::activeCreature() const {
    const int i = selectionIndex();
    // The family's own limit is checked apart from the list's size, so extra entries in Players
    // beyond it are never picked.
    if (i < 0 || i > rules_.maxIndex) return nullptr;
    return at(Players, i);
}

GameObject* LevelContent::levelSpawnPoint() const {
    return at(SpawnPoint, spawnPoint);
}

void LevelContent::start() {
    // Publishing again puts the holder back if it was forgotten or replaced since awake.
    publish();
    // A level entered from a paused or slowed game runs at normal speed, whether or not a
    // creature is activated below.
    engine().setTimeScale(1.0f);
    const int i = selectionIndex();
    if (i < 0 || i > rules_.maxIndex) return;
    GameObject* creature = at(Players, i);
    if (!creature) {
        engine::log().error("{}: no creature {} among its {} players; none is activated", name(), i,
                            Players.size());
        return;
    }
    point = levelState(*this).spawnPoint;
    engine::log().debug("point is:{}", point);

    // The creature is placed before it is activated, so it is already on the spawn point when it
    // becomes active.
    if (GameObject* spawn = levelSpawnPoint()) {
        creature->transform().setPosition(spawn->transform().position());
        creature->transform().setRotation(spawn->transform().rotation());
    } else {
        engine::log().error(
            "{}: level {} has no spawn point (the scene has {}); the creature "
            "stays where it stands",
            name(), spawnPoint + 1, SpawnPoint.size());
    }

    creature->setActive(true);
    if (GameObject* button = at(Attack, i)) button->setActive(true);
    // Raised last, so listeners receive a creature that is already placed and activated.
    if (LevelEvents* events = levelEvents(*this)) events->creaturePlaced.raise({creature});
}

const engine::CallTable& LevelContent::callTable() const {
    using H = LevelContent;
    static const engine::CallTable table =
        engine::CallTable::of<H>(Behaviour::callTable(), {},
                                 {{"Players", &H::Players},
                                  {"CameraTarget", &H::CameraTarget},
                                  {"Attack", &H::Attack},
                                  {"SpawnPoint", &H::SpawnPoint},
                                  {"spawnPoint", &H::spawnPoint},
                                  {"point", &H::point}});
    return table;
}

}  // namespace game
