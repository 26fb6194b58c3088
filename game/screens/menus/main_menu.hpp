#pragma once
// The main menu: the coin balance, play and continue, the exit confirmation, the outside pages
// and the daily reward's credit.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

class MainMenu : public engine::Behaviour {
  public:
    Handle<GameObject> loadingPanel;
    Handle<GameObject> dailyRewardPanel;
    Handle<GameObject> dialogexit;
    std::shared_ptr<const engine::AudioClip> buttonSound;
    Handle<engine::Text> scoretext;
    // Settings of the build: the pages the link controls open.
    std::string privacyPolicyLink;
    std::string moreGamesLink;
    std::string feedBackLink;

    void awake() override;
    void onEnable() override;

    void Play();
    void LoadNext();
    void Continue();
    void Exit();
    void ButtonYes();
    void ButtonNo();
    void privacyPolicy();
    void MoreGames();
    void FeedBack();
    // Adds `coins` to the wallet; the labels following it show the new balance.
    void dailyRewardAddCoins(int coins);

    // Shows the balance on `label` now and after every change while `owner` exists;
    // `onChange` (if any) runs after each change as well.
    static void followBalance(engine::Component& owner, const Handle<engine::Text>& label,
                              std::function<void(int)> onChange = nullptr);

    const engine::CallTable& callTable() const override;

  private:
    void click();
    void openLink(const std::string& link);
};

}  // namespace game
