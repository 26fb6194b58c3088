/*
 * Handles the main menu's buttons, balance label and daily reward check. Scene changes go by build
 * order, one step forward from the current scene. Balance changes reach the label through a
 * watcher on the wallet, so code that credits coins need not touch any text; other screens use the
 * same followBalance().
 */
#include "game/screens/menus/main_menu.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/screens/menus/daily_reward_panel.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/wallet.hpp"

namespace game {

void MainMenu::awake() {
    engine().setTimeScale(1.0f);
    followBalance(*this, scoretext);
}

// Sets the label at once, then registers the watcher for later changes. `onChange` does not run
// for that first display, so a caller that needs the starting balance must read it itself.
void MainMenu::followBalance(engine::Component& owner, const Handle<engine::Text>& label,
                             std::function<void(int)> onChange) {
    Wallet& coins = wallet(owner);
    setText(label, std::to_string(coins.balance()));
    // Label and callback are captured by value because the watcher outlives this call and its
    // reference parameters.
    coins.watch(owner, [label, onChange = std::move(onChange)](int balance) {
        setText(label, std::to_string(balance));
        if (onChange) onChange(balance);
    });
}

void MainMenu::onEnable() {
    GameObject* panel = dailyRewardPanel.get();
    if (!panel) return;
    auto* reward = panel->getComponent<DailyRewardPanel>();
    if (!reward) return;
    // checkreward() has to run before the static flag is read, as the flag decides whether the
    // panel opens. The panel is only opened here, never closed.
    reward->checkreward();
    if (DailyRewardPanel::DailyRewardAvailable) panel->setActive(true);
}

void MainMenu::click() {
    playClick(*this, buttonSound);
}

// Only shows the loading panel; the scene changes when LoadNext() is called, whereas Continue()
// loads the next scene directly.
void MainMenu::Play() {
    click();
    setActive(loadingPanel, true);
}

void MainMenu::LoadNext() {
    engine().loadScene(scene().buildIndex() + 1);
}

void MainMenu::Continue() {
    click();
    engine().loadScene(scene().buildIndex() + 1);
}

void MainMenu::Exit() {
    click();
    setActive(dialogexit, true);
}

void MainMenu::ButtonYes() {
    click();
    // Without a platform service the press has no effect beyond the click sound.
    if (auto* platform = engine().service<engine::Platform>()) platform->quit(0);
}

void MainMenu::ButtonNo() {
    click();
    setActive(dialogexit, false);
}

// The network is tested first, so an empty link is reported only while online; offline, the press
// is ignored without a log entry.
void MainMenu::openLink(const std::string& link) {
    auto* platform = engine().service<engine::Platform>();
    if (!platform || !platform->isNetworkReachable()) return;
    if (link.empty()) {
        engine::log().warn("no link is set for this control");
        return;
    }
    platform->openURL(link);
}

void MainMenu::privacyPolicy() {
    openLink(privacyPolicyLink);
}
void MainMenu::MoreGames() {
    openLink(moreGamesLink);
}
void MainMenu::FeedBack() {
    openLink(feedBackLink);
}

void MainMenu::dailyRewardAddCoins(int coins) {
    wallet(*this).credit(coins);
}

const engine::CallTable& MainMenu::callTable() const {
    using M = MainMenu;
    static const engine::CallTable table =
        engine::CallTable::of<M>(Behaviour::callTable(),
                                 {{"Play", &M::Play},
                                  {"LoadNext", &M::LoadNext},
                                  {"Continue", &M::Continue},
                                  {"Exit", &M::Exit},
                                  {"ButtonYes", &M::ButtonYes},
                                  {"ButtonNo", &M::ButtonNo},
                                  {"privacyPolicy", &M::privacyPolicy},
                                  {"MoreGames", &M::MoreGames},
                                  {"FeedBack", &M::FeedBack}},
                                 {{"loadingPanel", &M::loadingPanel},
                                  {"dailyRewardPanel", &M::dailyRewardPanel},
                                  {"dialogexit", &M::dialogexit},
                                  {"buttonSound", &M::buttonSound},
                                  {"scoretext", &M::scoretext},
                                  {"privacyPolicyLink", &M::privacyPolicyLink},
                                  {"moreGamesLink", &M::moreGamesLink},
                                  {"feedBackLink", &M::feedBackLink}});
    return table;
}

}  // namespace game
