#pragma once
// The dinosaur screen of the selection scene: a showroom with one dinosaur shown at a time and
// the camera gliding to it, its price or its play controls, buying with coins, and going on to
// the level selection. Its statics carry the choice into the game-play scene.
//
// A dinosaur is owned when its ownership key is 1 (dinosaur 0 always is); the prices are
// fixed.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/ui/text.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

class DinosaurScreen : public engine::Behaviour {
  public:
    // Price of dinosaur k (0 is free); the price shown is the price charged.
    static constexpr std::array<int, 10> kPrices{0,     500,   2000,  5000,  7000,
                                                 10000, 13000, 16000, 20000, 22000};

    Handle<GameObject> toonCity, UrbanCity;
    static inline Handle<DinosaurScreen> HorseSelection_ins;
    static inline engine::StaticReset staticReset{HorseSelection_ins};
    Handle<engine::Text> messageBox;
    Handle<engine::Text> amountToPurchase;
    // Kept for the scene's layout; the label shows the price charged (kPrices).
    std::vector<int> totalAmount;
    Handle<GameObject> amountBox;
    int currentIndex = 0;
    Handle<GameObject> mCam;
    std::vector<engine::Vec3> pos;
    // Camera angles in degrees per dinosaur.
    std::vector<engine::Vec3> rot;
    std::shared_ptr<const engine::AudioClip> buttonSound;
    Handle<GameObject> PlayButton, PlayBigButton;
    Handle<GameObject> SelectUnlockButton;
    Handle<GameObject> Loading;
    Handle<GameObject> PlayerSelectionPanel;
    std::vector<Handle<GameObject>> GOList;
    std::vector<Handle<GameObject>> BuyButton;
    Handle<engine::Text> scoretext;

    void awake() override;
    void onEnable() override;
    void update() override;

    void ShowID(int ID);
    void ShowNext();
    void ShowPrevious();
    void selectUnlockObject();
    void moveCamera();
    // Buy dinosaur 1 ... 9; the argument is ignored.
    void BuyPlayer(int value);
    void BuyPlayer2(int value);
    void BuyPlayer3(int value);
    void BuyPlayer4(int value);
    void BuyPlayer5(int value);
    void BuyPlayer6(int value);
    void BuyPlayer7(int value);
    void BuyPlayer8(int value);
    void BuyPlayer9(int value);
    // Buys the dinosaur shown (the buy control of the scene).
    void BuyShown();
    void ButtonNexLevel();
    void Onloading();
    void ButtonBack();
    void animalsName(const std::string&) {}

    int shownId() const { return _currentID; }
    bool owned(int k) const;

    const engine::CallTable& callTable() const override;

  private:
    // The session's dinosaur to play (only ever an owned one) and the one the screen opens on.
    int& chosenIndex();
    int& shownIndex();
    void browse(int target);
    void buy(int k);
    void showOwnedControls();
    int count() const { return static_cast<int>(GOList.size()); }

    int currentValue = 0;
    int _currentID = 0;
};

}  // namespace game
