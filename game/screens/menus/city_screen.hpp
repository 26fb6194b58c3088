#pragma once
// The environment screen of the selection scene: pick one of the two cities, confirm it, and
// after the waiting panel's 8 seconds the family screen opens with the city saved.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

class CityScreen : public engine::Behaviour {
  public:
    Handle<GameObject> modeSelection;
    Handle<GameObject> envSelection;
    Handle<GameObject> next;
    Handle<GameObject> next1;
    Handle<GameObject> loading_panal;
    std::shared_ptr<const engine::AudioClip> buttonSound;
    std::vector<Handle<GameObject>> GLOW;
    Handle<engine::Text> coinsText;

    void start() override;

    void ENV1Selection();
    void ENV2Selection();
    void next11();
    void next22();
    void loadingadpanal();
    void loadingadpanal1();
    void nextButton();
    void backButton();

    const engine::CallTable& callTable() const override;

  private:
    void glow(bool first);
    void openFamilies(bool firstCity);
};

}  // namespace game
