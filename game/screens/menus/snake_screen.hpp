#pragma once
// The snake screen of the selection scene (see priced_selection.hpp). The creature chosen goes
// into the session, for the game-play scene.
#include "game/screens/menus/priced_selection.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

class SnakeScreen : public PricedSelection {
  public:
    Handle<engine::Text> snakePrize;
    std::vector<Handle<GameObject>> snakeList;
    std::vector<int> snakeCost;

    const engine::CallTable& callTable() const override;

  protected:
    std::vector<Handle<GameObject>>& models() override { return snakeList; }
    std::vector<int>& cost() override { return snakeCost; }
    Handle<engine::Text>& priceLabel() override { return snakePrize; }
    int& selectionIndex() override { return session(*this).creature(Family::Snake); }
    int& shownStatic() override { return session(*this).shownCreature(Family::Snake); }
    std::string priceKey(int i) const override;
    std::string_view seededFlag() const override;
    Family family() const override { return Family::Snake; }
    std::string_view logName() const override { return keys::Animal_SnakeStem; }
};

}  // namespace game
