/*
 * Takes the player through the start-up stages in one direction: Splash, then Consent if it has
 * not been given, then Leaving. update() times the splash and picks the next stage, and Accept()
 * saves the consent before going on. Both act only in their own stage, so a second press of Accept
 * does not load the next scene again.
 */
#include "game/screens/menus/start_up.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/screens/menus/links.hpp"
#include "game/state/build_settings.hpp"
#include "game/state/prefs_access.hpp"

namespace game {

void StartUpScreens::awake() {
    // A link already set is kept. A refused build link leaves this empty, and OpenPolicy() then
    // shows a note instead of opening anything.
    if (policyLink.empty())
        policyLink = safeBuildLink(buildLinks().privacyPolicy, "privacy policy");
}

void StartUpScreens::start() {
    // The time scale belongs to the engine, not to this scene, so a changed value could otherwise
    // carry over.
    engine().setTimeScale(1.0f);
    stage_ = Stage::Splash;
    shown_ = 0.0f;
    setActive(splash, true);
    setActive(consentPanel, false);
}

bool StartUpScreens::consented() const {
    return prefs(*this).getInt(kConsentKey) == 1;
}

void StartUpScreens::update() {
    if (stage_ != Stage::Splash) return;
    // Unscaled time keeps the splash running at any time scale. With splashSeconds at 2 and frames
    // of 0.5 s, the fourth frame moves on.
    shown_ += engine().unscaledDeltaTime();
    if (shown_ < splashSeconds) return;
    if (consented()) {
        leave();
        return;
    }
    stage_ = Stage::Consent;
    setActive(splash, false);
    setActive(consentPanel, true);
}

void StartUpScreens::Accept() {
    if (stage_ != Stage::Consent) return;
    prefs(*this).setInt(kConsentKey, 1);
    leave();
}

void StartUpScreens::OpenPolicy() {
    std::string note;
    if (policyLink.empty())
        note = "This build has no privacy policy link.";
    else if (!openLink(engine(), policyLink, LinkNeeds::Network))
        note = "No network: the policy is at " + policyLink;
    // After a successful opening the note is empty, which clears an earlier message.
    if (engine::Text* t = policyNote.get()) t->text = note;
}

void StartUpScreens::Quit() {
    if (auto* platform = engine().service<engine::Platform>()) platform->quit(0);
}

void StartUpScreens::leave() {
    // Set before the load, so update() and Accept() do nothing from here on.
    stage_ = Stage::Leaving;
    if (!engine().loadScene(nextScene))
        engine::log().error("the start-up scene has no scene {} to go on to", nextScene);
}

const engine::CallTable& StartUpScreens::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<StartUpScreens>(
        Behaviour::callTable(),
        {{"Accept", &StartUpScreens::Accept},
         {"OpenPolicy", &StartUpScreens::OpenPolicy},
         {"Quit", &StartUpScreens::Quit}},
        {{"splash", &StartUpScreens::splash},
         {"consentPanel", &StartUpScreens::consentPanel},
         {"policyNote", &StartUpScreens::policyNote},
         {"splashSeconds", &StartUpScreens::splashSeconds, {0, 600}},
         {"nextScene", &StartUpScreens::nextScene, {0, 1000}}});
    return table;
}

}  // namespace game
