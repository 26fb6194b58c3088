#pragma once
// What the three level content holders share: the chosen family's creatures are sized for the
// level when the holder is enabled, and the chosen one is placed at the level's spawn point and
// activated when it starts. The holders differ only in their family (keys, selection index,
// scales, the indices they handle), which the derived class names.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "game/state/family.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

class LevelContent : public engine::Behaviour {
  public:
    // The family's creatures in selection order.
    std::vector<Handle<GameObject>> Players;
    // One per creature.
    std::vector<Handle<GameObject>> CameraTarget;
    // Each creature's attack button, in the order of Players.
    std::vector<Handle<GameObject>> Attack;
    // One per level: element k is the spawn point of level k + 1.
    std::vector<Handle<GameObject>> SpawnPoint;
    // The level key minus 1.
    int spawnPoint = 0;
    // A copy of levelState(*this).spawnPoint.
    int point = 0;

    // Published (LevelContents) when created as well as when started, so that components
    // created after the holder can read it as they start in the same frame.
    void awake() override;
    void onEnable() override;
    void start() override;

    const engine::CallTable& callTable() const override;

    // The active creature of the level, if the selection index names one.
    GameObject* activeCreature() const;
    // The spawn point of the level being played, if the scene has one for it.
    GameObject* levelSpawnPoint() const;

  protected:
    struct FamilyRules {
        Family family;
        // Uniform scales at levels 1, 2, 3 and 4 onwards.
        float scales[4];
        // Selection indices 0..maxIndex are handled.
        int maxIndex;
    };
    explicit LevelContent(const FamilyRules& rules) : rules_(rules) {}

  private:
    void publish();
    int levelKey() const;
    // The family's creature selection index.
    int selectionIndex() const;

    FamilyRules rules_;
};

}  // namespace game
