/*
 * Gives each family its level rules and keeps one holder per family for others to look up. A
 * holder registers through publish, and levelContent and chosenCreature go through the service to
 * reach it. Each step of the lookup may come back null, so callers must test the result.
 */
#include "game/rules/family_level_content.hpp"

#include "engine/core/engine.hpp"

namespace game {

DinosaurLevelContent::DinosaurLevelContent() : LevelContent({Family::Dino, {3, 3.5f, 4, 5}, 11}) {}

GorillaLevelContent::GorillaLevelContent()
    : LevelContent({Family::Gorilla, {1.3f, 1.6f, 1.8f, 2}, 9}) {}

SnakeLevelContent::SnakeLevelContent() : LevelContent({Family::Snake, {1.3f, 1.6f, 1.8f, 2}, 9}) {}

// The enum value is the array index, so the families must number from 0 without gaps. Publishing
// again replaces the family's earlier holder.
void LevelContents::publish(Family family, LevelContent& holder) {
    holders_[static_cast<std::size_t>(family)] = Handle<LevelContent>(holder);
}

void LevelContents::forget(Family family) {
    holders_[static_cast<std::size_t>(family)] = {};
}

LevelContent* LevelContents::of(Family family) const {
    return holders_[static_cast<std::size_t>(family)].get();
}

LevelContent* levelContent(engine::Engine& engine, Family family) {
    const LevelContents* contents = engine.service<LevelContents>();
    return contents ? contents->of(family) : nullptr;
}

GameObject* chosenCreature(engine::Engine& engine, Family family) {
    const LevelContent* holder = levelContent(engine, family);
    return holder ? holder->activeCreature() : nullptr;
}

}  // namespace game
