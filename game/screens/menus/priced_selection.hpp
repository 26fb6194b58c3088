#pragma once
// What the gorilla and snake screens share: a showroom of creatures whose remaining price is
// kept in a saved key per creature (0 = owned), seeded from the scene's price list.
//
// Each absent key is seeded by itself, so a creature added to the list later keeps its price.
// A purchase needs at least the price, charges the price shown from the saved balance, and an
// owned creature is never charged. Going on with a locked creature shown plays the last owned
// creature shown instead.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/text.hpp"
#include "game/state/family.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

class PricedSelection : public engine::Behaviour {
  public:
    Handle<GameObject> toonCity, UrbanCity;
    Handle<GameObject> loadingPanel;
    Handle<GameObject> mCam;
    std::vector<engine::Vec3> pos;
    // Camera angles in degrees per creature.
    std::vector<engine::Vec3> rot;
    Handle<engine::Text> showMessage;
    std::shared_ptr<const engine::AudioClip> buttonSound;
    Handle<engine::Text> coinsText;
    // 0 and 3 while an owned creature is shown, 1 and 2 while a locked one is.
    std::vector<Handle<GameObject>> Buttons;

    void onEnable() override;

    void firtsMoveCam();
    void ClickLeft();
    void ClickRight();
    void selectUnlockObject();
    void buyButton();
    void SelectButton();
    void loadScene();
    void Back();

    int shownId() const { return index; }
    bool owned(int i) const;
    // The remaining price of creature i (its key, or the list's price while unseeded).
    int remainingPrice(int i) const;

  protected:
    // The family's pieces, under their own names in each class.
    virtual std::vector<Handle<GameObject>>& models() = 0;
    virtual std::vector<int>& cost() = 0;
    virtual Handle<engine::Text>& priceLabel() = 0;
    virtual int& selectionIndex() = 0;
    virtual int& shownStatic() = 0;
    virtual std::string priceKey(int i) const = 0;
    virtual std::string_view seededFlag() const = 0;
    virtual Family family() const = 0;
    virtual std::string_view logName() const = 0;

    // Shows creature i (folded into the list) and nothing else, with its controls and price.
    void show(int i);

    int index = 0;

  private:
    void controlsFor(int i);
    void priceFor(int i);
    int count() { return static_cast<int>(models().size()); }

    int lastOwned_ = 0;
    bool purchasedGreen_ = false;
};

}  // namespace game
