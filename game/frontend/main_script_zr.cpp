/*
 * Runs the main menu's buttons and keeps its coin label in step with the wallet. On awake it
 * restores normal time, publishes its instance and subscribes the label through followBalance,
 * which other screens can call for their own labels. Enabling the menu checks the daily reward and
 * opens its panel if one is due. Scene changes go by build order, so the next scene must directly
 * follow this one.
 */
#include "game/frontend/main_script_zr.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "game/frontend/check_daily_reward.hpp"
#include "game/frontend/menu_support.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/wallet.hpp"

namespace game {

void MainScript_ZR::awake() {
    engine().setTimeScale(1.0f);
    instance = *this;
    followBalance(*this, scoretext);
}

// Writes the present balance at once and then follows changes. The first write does not call
// onChange; only the watcher does.
void MainScript_ZR::followBalance(engine::Component& owner, const Handle<engine::Text>& label,
                                  std::function<void(int)> onChange) {
    Wallet& coins = wallet(owner);
    setText(label, std::to_string(coins.balance()));
    // The label and callback are captured by value because the watcher outlives this call, and
    // with it the references passed in.
    coins.watch(owner, [label, onChange = std::move(onChange)](int balance) {
        setText(label, std::to_string(balance));
        if (onChange) onChange(balance);
    });
}

void MainScript_ZR::onEnable() {
    GameObject* panel = dailyRewardPanel.get();
    if (!panel) return;
    auto* reward = panel->getComponent<Check_Daily_Reward>();
    if (!reward) return;
    // Runs before the static flag is read, so the decision rests on a fresh check.
    reward->checkreward();
    if (Check_Daily_Reward::DailyRewardAvailable) panel->setActive(true);
}

void MainScript_ZR::click() {
    playClick(*this, buttonSound);
}

// Only brings up the loading panel; the scene change itself is in LoadNext, which the call table
// offers by name.
void MainScript_ZR::Play() {
    click();
    setActive(loadingPanel, true);
}

void MainScript_ZR::LoadNext() {
    engine().loadScene(scene().buildIndex() + 1);
}

// Changes scene directly, without the loading panel that Play shows.
void MainScript_ZR::Continue() {
    click();
    engine().loadScene(scene().buildIndex() + 1);
}

// Only opens the question; ButtonYes does the quitting.
void MainScript_ZR::Exit() {
    click();
    setActive(dialogexit, true);
}

void MainScript_ZR::ButtonYes() {
    click();
    if (auto* platform = engine().service<engine::Platform>()) platform->quit(0);
}

void MainScript_ZR::ButtonNo() {
    click();
    setActive(dialogexit, false);
}

// Offline, the press is ignored without a message. The network test comes first, so an unset link
// is reported only when there is a connection, and an empty one does not reach openURL.
void MainScript_ZR::openLink(const std::string& link) {
    auto* platform = engine().service<engine::Platform>();
    if (!platform || !platform->isNetworkReachable()) return;
    if (link.empty()) {
        engine::log().warn("no link is set for this control");
        return;
    }
    platform->openURL(link);
}

void MainScript_ZR::privacyPolicy() {
    openLink(privacyPolicyLink);
}
void MainScript_ZR::MoreGames() {
    openLink(moreGamesLink);
}
void MainScript_ZR::FeedBack() {
    openLink(feedBackLink);
}

// Leaves the label alone, since the watcher set up in awake follows the balance.
void MainScript_ZR::dailyRewardAddCoins(int coins) {
    wallet(*this).credit(coins);
}

// Offers the menu's methods without parameters by name; dailyRewardAddCoins takes an amount and is
// not among them.
const engine::CallTable& MainScript_ZR::callTable() const {
    using M = MainScript_ZR;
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
