#pragma once
// The level content holders of the three families.
#include "engine/core/static_reset.hpp"
#include "game/rules/level_content.hpp"

namespace game {

// Dinosaurs: keys::CurrentLevel, the session's dinosaur, indices 0 to 11.
class DinosaurLevelContent : public LevelContent {
  public:
    static inline Handle<DinosaurLevelContent> instance;
    static inline engine::StaticReset staticReset{instance};
    DinosaurLevelContent();
    void awake() override { publish(); }

  protected:
    void publish() override;
};

// Gorillas: keys::CurrentLevel_Two, the session's gorilla, indices 0 to 9.
class GorillaLevelContent : public LevelContent {
  public:
    static inline Handle<GorillaLevelContent> instance;
    static inline engine::StaticReset staticReset{instance};
    GorillaLevelContent();
    void awake() override { publish(); }

  protected:
    void publish() override;
};

// Snakes: keys::CurrentLevel_Three, the session's snake, indices 0 to 9.
class SnakeLevelContent : public LevelContent {
  public:
    static inline Handle<SnakeLevelContent> instance;
    static inline engine::StaticReset staticReset{instance};
    SnakeLevelContent();
    void awake() override { publish(); }

  protected:
    void publish() override;
};

// The chosen creature of a family in the running level (through its content holder), if any.
GameObject* chosenCreature(Family family);

}  // namespace game
