#pragma once
// Loading screens: the reusable loading panel (LoadingScreen), a panel that fills its bar and
// hides itself (PanelDelay), and an advertisement panel that hides itself after 8 seconds
// (AdLoadingPanel).
#include <memory>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/widgets.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

class LoadingScreen : public engine::Behaviour {
  public:
    Handle<GameObject> load;
    Handle<engine::Image> filling;
    Handle<engine::Text> dailog;
    std::string sentences;
    float TypingSpeed = 0.05f;

    void start() override;
    // Starts the loading-bar sequence for `sceneIndex` (a second press while it runs is
    // ignored).
    void load_screen(int sceneIndex);
    // Types `sentences` into `dailog`, one character per TypingSpeed seconds.
    void startChating();
    bool loading() const;

    const engine::CallTable& callTable() const override;

  private:
    engine::Sequence Chating();
    std::shared_ptr<engine::SceneLoad> asyn;
};

class PanelDelay : public engine::Behaviour {
  public:
    Handle<engine::Image> Bar;
    float TimeDelay = 2.0f;
    // Fired when the panel hides itself: the scene wires what follows the panel here (the
    // menus' switch to their next scene).
    engine::Event onHidden;

    void onEnable() override;
    void update() override;
    bool hidden() const { return check; }

    const engine::CallTable& callTable() const override;

  private:
    bool check = false;
};

class AdLoadingPanel : public engine::Behaviour {
  public:
    void onEnable() override;
    void off();

    const engine::CallTable& callTable() const override;
};

}  // namespace game
