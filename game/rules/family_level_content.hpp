#pragma once
// The level content holders of the three families, and the service that knows the running
// level's holder of each family.
#include "game/rules/level_content.hpp"

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// Dinosaurs: keys::CurrentLevel, the session's dinosaur, indices 0 to 11.
class DinosaurLevelContent : public LevelContent {
  public:
    DinosaurLevelContent();
};

// Gorillas: keys::CurrentLevel_Two, the session's gorilla, indices 0 to 9.
class GorillaLevelContent : public LevelContent {
  public:
    GorillaLevelContent();
};

// Snakes: keys::CurrentLevel_Three, the session's snake, indices 0 to 9.
class SnakeLevelContent : public LevelContent {
  public:
    SnakeLevelContent();
};

// The running level's content holder of each family: a holder publishes itself here when it is
// created and again when it starts, and is gone with its scene. An engine service installed
// with the level's rules, so that the world's questions (which creature, which attack button)
// and the screens find the level's holders without a static of their own.
class LevelContents {
  public:
    void publish(Family family, LevelContent& holder);
    // Forgets the family's holder (the scene keeps it; nothing finds it any more).
    void forget(Family family);
    LevelContent* of(Family family) const;

  private:
    Handle<LevelContent> holders_[kFamilies.size()];
};

// The engine's holder of `family`, if its level has one.
LevelContent* levelContent(engine::Engine& engine, Family family);

// The chosen creature of a family in the running level (through its content holder), if any.
GameObject* chosenCreature(engine::Engine& engine, Family family);

}  // namespace game
