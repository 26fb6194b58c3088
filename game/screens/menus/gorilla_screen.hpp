#pragma once
// The gorilla screen of the selection scene (see priced_selection.hpp). The creature chosen goes
// into the session, for the game-play scene.
#include "game/screens/menus/priced_selection.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

class GorillaScreen : public PricedSelection {
  public:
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
    int& selectionIndex() override { return session(*this).creature(Family::Gorilla); }
    int& shownStatic() override { return session(*this).shownCreature(Family::Gorilla); }
    std::string priceKey(int i) const override;
    std::string_view seededFlag() const override;
    Family family() const override { return Family::Gorilla; }
    std::string_view logName() const override { return keys::AnimalStem; }
};

}  // namespace game
