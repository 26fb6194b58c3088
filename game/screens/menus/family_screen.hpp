#pragma once
// The family screen (dinosaurs, gorillas, snakes), the skip to an already chosen family's
// creature screen when the selection scene loads, and the set-up of the level selection scene
// for the chosen city and family.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"
#include "game/state/family.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

class FamilyScreen : public engine::Behaviour {
  public:
    std::vector<Handle<GameObject>> dinoMode, gorillaMode, snakeMode;
    Handle<GameObject> modeSelection;
    Handle<GameObject> envSelection;
    Handle<GameObject> loadingadpanal;
    std::shared_ptr<const engine::AudioClip> buttonSound;
    Handle<engine::Text> coinsText;

    void onEnable() override;

    void DinosaurScreen();
    void GorillaScreen();
    void SnakeScreen();
    void nextButton();
    void waitload();
    void backButton();

    const engine::CallTable& callTable() const override;

  private:
    void choose(Family family);
    std::vector<Handle<GameObject>>& screenOf(Family family);
};

class SelectionPanels : public engine::Behaviour {
  public:
    Handle<GameObject> envPanel, modePanel;
    Handle<GameObject> dinoPanel, gorillaPanel, snakePanel;
    Handle<GameObject> dinos, gorillas, snakes;

    void awake() override;
    const engine::CallTable& callTable() const override;
};

class LevelModeScreen : public engine::Behaviour {
  public:
    Handle<GameObject> toonCity, UrbanCity;
    std::vector<Handle<GameObject>> dinosaurLevelGroups;
    std::vector<Handle<GameObject>> gorillaLevelGroups;
    std::vector<Handle<GameObject>> snakeLevelGroups;

    void awake() override;
    const engine::CallTable& callTable() const override;
};

}  // namespace game
