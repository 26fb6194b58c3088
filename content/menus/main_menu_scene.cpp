// The main menu: the title over the toon city, play, settings, daily reward, exit and the
// three outside pages, with the coin balance in the corner.
#include "content/creatures/creature_rig.hpp"
#include "content/menus/main_menu_dialogs.hpp"
#include "content/menus/menu_backdrop.hpp"
#include "content/menus/menu_scenes.hpp"
#include "content/menus/menu_widgets.hpp"
#include "content/menus/showroom_models.hpp"
#include "engine/core/game_object.hpp"
#include "game/frontend/button_effects.hpp"
#include "game/frontend/load_scene.hpp"
#include "game/frontend/main_script_zr.hpp"
#include "game/support/build_settings.hpp"

namespace content::menus {

void buildMainMenu(engine::Scene& s) {
    Backdrop backdrop = buildBackdrop(s);
    backdrop.camera->transform().setLocalPosition({-6.0f, 3.0f, -22});
    backdrop.camera->transform().setLocalEulerAngles({-4, 0, 0});
    auto& chosenCity = s.createObject("ChosenCity").addComponent<ChosenCityInView>();
    chosenCity.toonCity = *backdrop.toonCity;
    chosenCity.urbanCity = *backdrop.urbanCity;
    // The hero of the title screen, the creature chosen last, to the right of the title band,
    // facing the player.
    const ChosenCreature chosen = lastChosenCreature(s);
    GameObject& hero = showroomModel(s, chosen.family, chosen.index);
    hero.transform().setPosition({2.5f, 0, -9.0f});
    hero.transform().setEulerAngles({0, 215, 0});
    hero.transform().setLocalScale(engine::Vec3(1.8f));
    hero.setActive(true);

    MenuSounds sounds = addMenuSounds(s);
    GameObject& canvas = menuCanvas(s, "MenuCanvas");
    GameObject& root = cover(s, canvas, "MainScreen", {0, 0, 0, 0});
    root.getComponent<engine::Image>()->raycastTarget = false;
    auto& menu = s.createObject("MainMenu").addComponent<game::MainScript_ZR>();
    menu.buttonSound = sounds.click;
    // Settings of the build (https only): the pages the link controls open.
    const game::BuildLinks& links = game::buildLinks();
    menu.privacyPolicyLink = game::safeBuildLink(links.privacyPolicy, "privacy policy");
    menu.moreGamesLink = game::safeBuildLink(links.storePage, "store page");
    menu.feedBackLink = game::safeBuildLink(links.feedback, "feedback");

    // The title on a dark band on the left, the buttons below it.
    // The band runs the window's whole height, however tall.
    GameObject& band = box(s, root, "Band", kLeft, {0, 0}, {760, 0}, palette::kBackdrop);
    band.getComponent<engine::RectTransform>()->setAnchors({0, 0}, {0, 1});
    text(s, band, "GameTitle", "STOMPTOWN", 110, kTop, {0, -70}, {720, 130}, palette::kPrimary);
    text(s, band, "Tagline", "Wreck the city. Eat the town.", 34, kTop, {0, -200}, {720, 50},
         palette::kMuted);
    menu.scoretext = coinBadge(s, root);

    const ButtonStyle big{{520, 120}, palette::kPrimary, 56};
    const ButtonStyle normal{{520, 96}, palette::kSecondary, 42};
    engine::Button& play = button(s, band, "PlayButton", "PLAY", kTop, {-900, -330}, big);
    calls(play, menu, "Play");
    play.gameObject().addComponent<game::ButtonTweening>().value = 0;
    engine::Button& reward =
        button(s, band, "RewardButton", "DAILY REWARD", kTop, {-900, -480}, normal);
    reward.gameObject().addComponent<game::ButtonTweening>().value = 0;
    engine::Button& settings =
        button(s, band, "SettingsButton", "SETTINGS", kTop, {-900, -600}, normal);
    settings.gameObject().addComponent<game::ButtonTweening>().value = 0;
    engine::Button& exit = button(s, band, "ExitButton", "EXIT", kTop, {-900, -720},
                                  {{520, 96}, palette::kNeutral, 42});
    exit.gameObject().addComponent<game::ButtonTweening>().value = 0;
    calls(exit, menu, "Exit");

    const ButtonStyle link{{230, 64}, {0.16f, 0.18f, 0.26f, 1}, 26};
    clicks(calls(button(s, band, "PrivacyButton", "PRIVACY", kBottom, {-245, 40}, link), menu,
                 "privacyPolicy"),
           sounds);
    clicks(calls(button(s, band, "MoreGamesButton", "MORE GAMES", kBottom, {0, 40}, link), menu,
                 "MoreGames"),
           sounds);
    clicks(calls(button(s, band, "FeedbackButton", "FEEDBACK", kBottom, {245, 40}, link), menu,
                 "FeedBack"),
           sounds);
    navigable(s, root, 0, &exit).first = play;

    // Pressing play shows the loading panel; when its bar is full the selection scene follows.
    LoadingPanel loading = loadingPanel(s, canvas, "LoadingPanel", "LOADING");
    auto& delay = loading.panel->addComponent<game::panelDelay>();
    delay.Bar = *loading.bar;
    delay.TimeDelay = 1.5f;
    delay.onHidden.addCall(menu, "LoadNext");
    menu.loadingPanel = *loading.panel;

    GameObject& rewardPanel = buildDailyRewardPanel(s, canvas, sounds);
    menu.dailyRewardPanel = rewardPanel;
    engine::Handle<GameObject> rewardHandle(rewardPanel);
    clicks(then(reward,
                [rewardHandle] {
                    if (GameObject* p = rewardHandle.get()) p->setActive(true);
                }),
           sounds);
    GameObject& settingsPanel = buildSettingsPanel(s, canvas, sounds);
    engine::Handle<GameObject> settingsHandle(settingsPanel);
    clicks(then(settings,
                [settingsHandle] {
                    if (GameObject* p = settingsHandle.get()) p->setActive(true);
                }),
           sounds);
    menu.dialogexit = buildExitDialog(s, canvas, menu);
}

}  // namespace content::menus
