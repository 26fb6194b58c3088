#pragma once
// The level selection of one family: ten level cards with their locks, browsing with the
// camera gliding to each level's view, starting an unlocked level in challenge mode, and free
// mode once all ten are unlocked; the chosen city is loaded through the loading bar.
//
// The saved level keys are read clamped to 1..10. Starting a level saves challenge mode itself,
// a press while a load runs is ignored, and without a chosen city the start is refused with a
// message.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/ui/widgets.hpp"
#include "game/state/family.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

class LevelSelection : public engine::Behaviour {
  public:
    static constexpr int kFirstCity = 4;
    static constexpr int kSecondCity = 5;

    // Its child 0 is the lock shown while free mode is locked.
    Handle<GameObject> freemode;
    Handle<GameObject> mCam;
    std::vector<engine::Vec3> pos;
    // Camera angles in degrees per level.
    std::vector<engine::Vec3> rot;
    // 0 and 1 while the browsed level is unlocked, 2 and 3 while it is locked.
    std::vector<Handle<GameObject>> Buttons;
    Handle<engine::Image> filling;
    Handle<GameObject> loadingPannel;
    // One card per level; child 0 of each is its lock.
    std::vector<Handle<GameObject>> levelsContent;
    std::shared_ptr<const engine::AudioClip> buttonSound;
    std::shared_ptr<const engine::AudioClip> buttonSound1;
    Handle<engine::Text> scoretext;
    Handle<GameObject> showMessage;
    // Shown when a level is started with no city chosen.
    Handle<GameObject> noCityMessage;

    void start() override;

    void ClickLeft();
    void ClickRight();
    void playButton();
    void Levels(int n);
    void unlockSelectButton();
    void ChallengeMode();
    void freeMode();
    void ButtonBack();
    void Mode_Back() {}

    int browsed() const { return index; }
    bool loading() const;

  protected:
    virtual Family family() const = 0;
    virtual bool& freeModeFlag() = 0;
    engine::CallTable table() const;

  private:
    int unlocked() const;
    void browse(int step);
    void showButtons(bool unlockedLevel);
    void cameraMove();
    // Loads the chosen city; false (with the message shown) when none is chosen.
    bool loadCity();
    engine::Sequence LoadScene();
    engine::Sequence LoadScene1();

    std::shared_ptr<engine::SceneLoad> asyn;
    bool pressed = false;
    int index = 0;
};

class DinosaurLevels : public LevelSelection {
  public:
    static inline bool checkFreeMode = false;
    static inline engine::StaticReset staticReset{checkFreeMode};
    const engine::CallTable& callTable() const override;

  protected:
    Family family() const override { return Family::Dino; }
    bool& freeModeFlag() override { return checkFreeMode; }
};

class GorillaLevels : public LevelSelection {
  public:
    static inline bool checkFreeMode = false;
    static inline engine::StaticReset staticReset{checkFreeMode};
    const engine::CallTable& callTable() const override;

  protected:
    Family family() const override { return Family::Gorilla; }
    bool& freeModeFlag() override { return checkFreeMode; }
};

class SnakeLevels : public LevelSelection {
  public:
    static inline bool checkFreeMode = false;
    static inline engine::StaticReset staticReset{checkFreeMode};
    const engine::CallTable& callTable() const override;

  protected:
    Family family() const override { return Family::Snake; }
    bool& freeModeFlag() override { return checkFreeMode; }
};

}  // namespace game
