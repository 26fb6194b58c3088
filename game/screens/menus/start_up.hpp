#pragma once
// The start-up scene's flow: the splash with the game's name for `splashSeconds` of real time,
// then, until the player has accepted it once, the privacy prompt (the policy opens in the
// browser; Accept is saved under "Consent"), then scene `nextScene` (the main menu).
#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/widgets.hpp"

namespace game {

inline constexpr std::string_view kConsentKey = "Consent";

class StartUpScreens : public engine::Behaviour {
  public:
    enum class Stage { Splash, Consent, Leaving };

    engine::Handle<engine::GameObject> splash;
    engine::Handle<engine::GameObject> consentPanel;
    // Says why the policy did not open (no network, no link in this build).
    engine::Handle<engine::Text> policyNote;
    float splashSeconds = 2.0f;
    int nextScene = 1;
    // The privacy policy (a setting of the build, https only).
    std::string policyLink;

    void awake() override;
    void start() override;
    void update() override;

    // The prompt's buttons.
    void Accept();
    void OpenPolicy();
    void Quit();

    Stage stage() const { return stage_; }
    bool consented() const;

    const engine::CallTable& callTable() const override;

  private:
    void leave();

    Stage stage_ = Stage::Splash;
    float shown_ = 0.0f;
};

}  // namespace game
