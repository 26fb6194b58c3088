#pragma once
#include "engine/core/static_reset.hpp"
// The gorilla screen of the selection scene (see priced_selection.hpp). Its statics carry the
// player's choice into the game-play scene and outlive every scene.
#include "game/frontend/priced_selection.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

class Gorilla_Selection_ZR : public PricedSelection {
  public:
    // The gorilla to play: the level content activates Players[playerSelectionIndex].
    static inline int playerSelectionIndex = 0;
    // The gorilla the screen opens on while browsing or after a suggestion.
    static inline int checkAnimal = 0;
    static inline engine::StaticReset staticReset{playerSelectionIndex, checkAnimal};

    Handle<engine::Text> gorillaPrize;
    std::vector<Handle<GameObject>> gorillaList;
    std::vector<int> gorillaCost;

    // Jumps straight to gorilla `val`.
    void moveCamera(int val);

    const engine::CallTable& callTable() const override;

  protected:
    std::vector<Handle<GameObject>>& models() override { return gorillaList; }
    std::vector<int>& cost() override { return gorillaCost; }
    Handle<engine::Text>& priceLabel() override { return gorillaPrize; }
    int& selectionIndex() override { return playerSelectionIndex; }
    int& shownStatic() override { return checkAnimal; }
    std::string priceKey(int i) const override;
    std::string_view seededFlag() const override;
    std::string_view modeKey() const override;
    std::string_view logName() const override { return keys::AnimalStem; }
};

}  // namespace game
