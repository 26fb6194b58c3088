#pragma once
#include "engine/core/static_reset.hpp"
// The snake screen of the selection scene (see priced_selection.hpp). Its statics carry the
// player's choice into the game-play scene and outlive every scene.
#include "game/frontend/priced_selection.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

class Snake_Selection_ZR : public PricedSelection {
  public:
    // The snake to play: the level content activates Players[playerSelectionIndex].
    static inline int playerSelectionIndex = 0;
    // The snake the screen opens on while browsing or after a suggestion.
    static inline int checkAnimal = 0;
    static inline engine::StaticReset staticReset{playerSelectionIndex, checkAnimal};

    Handle<engine::Text> snakePrize;
    std::vector<Handle<GameObject>> snakeList;
    std::vector<int> snakeCost;

    const engine::CallTable& callTable() const override;

  protected:
    std::vector<Handle<GameObject>>& models() override { return snakeList; }
    std::vector<int>& cost() override { return snakeCost; }
    Handle<engine::Text>& priceLabel() override { return snakePrize; }
    int& selectionIndex() override { return playerSelectionIndex; }
    int& shownStatic() override { return checkAnimal; }
    std::string priceKey(int i) const override;
    std::string_view seededFlag() const override;
    std::string_view modeKey() const override;
    std::string_view logName() const override { return keys::Animal_SnakeStem; }
};

}  // namespace game
