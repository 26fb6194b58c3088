// The level selection: the chosen city seen from above, one card per level with its mission
// and lock, browsing with the camera gliding over the city, challenge and free mode.
#include <string>

#include "content/menus/menu_backdrop.hpp"
#include "content/menus/menu_scenes.hpp"
#include "content/menus/menu_widgets.hpp"
#include "content/menus/showroom_models.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/frontend/level_selection.hpp"
#include "game/frontend/selection_mode.hpp"
#include "game/missions/mission_table.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace content::menus {

namespace {

constexpr int kLevels = 10;

const char* familyHeading(game::Family f) {
    switch (f) {
        case game::Family::Gorilla:
            return "GORILLA LEVELS";
        case game::Family::Snake:
            return "SNAKE LEVELS";
        case game::Family::Dino:
            break;
    }
    return "DINOSAUR LEVELS";
}

// A message with an OK button that hides it, inactive.
GameObject& notice(engine::Scene& s, GameObject& canvas, const std::string& name,
                   const std::string& line, const MenuSounds& sounds) {
    GameObject* dim = nullptr;
    GameObject& b = dialog(s, canvas, name, "NOT YET", {1000, 420}, &dim);
    text(s, b, name + "Text", line, 36, kCentre, {0, 20}, {900, 100}, palette::kMuted);
    engine::Button& ok =
        button(s, b, name + "Ok", "OK", kBottom, {0, 40}, {{300, 100}, palette::kPrimary, 44});
    engine::Handle<GameObject> h(dim);
    clicks(then(ok,
                [h] {
                    if (GameObject* d = h.get()) d->setActive(false);
                }),
           sounds);
    navigable(s, *dim, 10, &ok).first = ok;
    return *dim;
}

template <class Selection>
GameObject& familyPanel(engine::Scene& s, GameObject& canvas, game::Family family,
                        const Backdrop& backdrop, const MenuSounds& sounds) {
    GameObject& panel = cover(s, canvas, std::string(familyHeading(family)), {0, 0, 0, 0});
    panel.getComponent<engine::Image>()->raycastTarget = false;
    auto& screen = panel.addComponent<Selection>();
    screen.buttonSound = sounds.click;
    screen.buttonSound1 = sounds.browse;
    screen.mCam = *backdrop.camera;
    for (int i = 0; i < kLevels; ++i) {
        // Over the skyline, from the west end to the east end.
        const float x = -45.0f + 10.0f * static_cast<float>(i);
        screen.pos.push_back({x, 22.0f + 2.0f * static_cast<float>(i % 3), 0.0f});
        screen.rot.push_back({32.0f, 8.0f * static_cast<float>(i % 4) - 12.0f, 0.0f});
    }
    GameObject& top = box(s, panel, "TopBar", kTop, {0, 0}, {0, 170}, palette::kBackdrop);
    top.getComponent<engine::RectTransform>()->setAnchors({0, 1}, {1, 1});
    text(s, top, "Title", familyHeading(family), 64, kCentre, {0, 10}, {1100, 90});
    screen.scoretext = coinBadge(s, panel);

    for (int i = 0; i < kLevels; ++i) {
        GameObject& card = box(s, panel, "Level" + std::to_string(i + 1), kCentre, {0, 40},
                               {760, 420}, palette::kCard);
        // Child 0: the lock, a darker card under the texts with its own label.
        GameObject& lock = cover(s, card, "Lock", {0.03f, 0.03f, 0.06f, 1.0f});
        lock.getComponent<engine::Image>()->raycastTarget = false;
        text(s, lock, "LockText", "LOCKED", 44, kBottom, {0, 24}, {700, 60}, palette::kWarn);
        text(s, card, "Number", "LEVEL " + std::to_string(i + 1), 72, kTop, {0, -30}, {700, 90},
             palette::kPrimary);
        const auto row = game::missionRow(i + 1);
        text(s, card, "Mission", row ? std::string(row->text) : "", 38, kCentre, {0, -20},
             {700, 140}, palette::kText);
        text(s, card, "Kind", game::isEatingLevel(i + 1) ? "Eating mission" : "Destruction mission",
             30, kBottom, {0, 90}, {700, 50}, palette::kMuted);
        card.setActive(false);
        screen.levelsContent.emplace_back(card);
    }
    const ButtonStyle arrow{{130, 160}, palette::kSecondary, 80};
    calls(button(s, panel, "Previous", "<", kLeft, {60, 40}, arrow), screen, "ClickLeft");
    calls(button(s, panel, "Next", ">", kRight, {-60, 40}, arrow), screen, "ClickRight");

    engine::Button& play = button(s, panel, "PlayButton", "PLAY", kBottom, {0, 60},
                                  {{420, 110}, palette::kPrimary, 56});
    calls(play, screen, "playButton");
    GameObject& ready = box(s, panel, "ReadyMark", kBottom, {0, 190}, {300, 56}, palette::kGood);
    ready.getComponent<engine::Image>()->raycastTarget = false;
    text(s, ready, "ReadyText", "CHALLENGE", 32, kCentre, {0, 0}, {300, 56});
    engine::Button& locked = button(s, panel, "LockedButton", "LOCKED", kBottom, {0, 60},
                                    {{420, 110}, palette::kNeutral, 52});
    locked.interactable = false;
    GameObject& hint =
        box(s, panel, "LockedHint", kBottom, {0, 190}, {700, 56}, palette::kBackdrop);
    hint.getComponent<engine::Image>()->raycastTarget = false;
    text(s, hint, "HintText", "Complete the level before it to open it", 30, kCentre, {0, 0},
         {700, 56}, palette::kMuted);
    screen.Buttons = {play.gameObject(), ready, locked.gameObject(), hint};

    calls(button(s, panel, "LatestLevel", "LATEST LEVEL", kBottomLeft, {40, 60},
                 {{360, 100}, palette::kSecondary, 38}),
          screen, "unlockSelectButton");
    // The free-mode button, with its lock as child 0 (under the label).
    GameObject& freeBox =
        box(s, panel, "FreeMode", kBottomRight, {-40, 60}, {360, 100}, palette::kGood);
    GameObject& freeLock = cover(s, freeBox, "FreeLock", {0.2f, 0.22f, 0.28f, 1.0f});
    freeLock.getComponent<engine::Image>()->raycastTarget = false;
    text(s, freeLock, "FreeLockText", "LOCKED", 24, kBottom, {0, 6}, {360, 30}, palette::kWarn);
    text(s, freeBox, "FreeLabel", "FREE MODE", 38, kCentre, {0, 8}, {360, 100});
    auto& free = freeBox.addComponent<engine::Button>();
    calls(free, screen, "freeMode");
    screen.freemode = freeBox;
    engine::Button& back =
        button(s, panel, "Back", "BACK", kTopLeft, {30, -40}, {{240, 90}, palette::kNeutral, 38});
    calls(back, screen, "ButtonBack");

    LoadingPanel loading =
        loadingPanel(s, canvas, std::string(familyHeading(family)) + "Loading", "LOADING LEVEL");
    screen.loadingPannel = *loading.panel;
    screen.filling = *loading.bar;
    screen.showMessage = notice(s, canvas, std::string(familyHeading(family)) + "FreeLocked",
                                "Unlock all ten levels to play free mode.", sounds);
    screen.noCityMessage = notice(s, canvas, std::string(familyHeading(family)) + "NoCity",
                                  "Choose a city first: go back to the main menu.", sounds);
    navigable(s, panel, 0, &back).first = play;
    panel.setActive(false);
    return panel;
}

}  // namespace

void buildLevelSelection(engine::Scene& s) {
    // Opened straight from the command line with no family chosen, the scene would show
    // nothing to press: it takes the dinosaurs, as the family screen preselects them.
    if (auto* run = s.engine().service<game::Session>(); run && !run->family())
        run->setChosen(game::Family::Dino, true);
    rememberChosenFamily(s);
    Backdrop backdrop = buildBackdrop(s);
    // The saved city's street shows (set up by Level_Selection_Mode_ZR); opened with none
    // saved, the toon town stands in rather than an empty sky.
    bool citySaved = false;
    if (const auto* run = s.engine().service<game::Session>())
        citySaved = run->firstCity() || run->secondCity();
    backdrop.toonCity->setActive(!citySaved);
    backdrop.camera->transform().setLocalPosition({-45, 22, 0});
    backdrop.camera->transform().setLocalEulerAngles({32, 0, 0});
    MenuSounds sounds = addMenuSounds(s);
    GameObject& canvas = menuCanvas(s, "LevelCanvas");
    GameObject& dinos =
        familyPanel<game::Level_Selection_Dino_ZR>(s, canvas, game::Family::Dino, backdrop, sounds);
    GameObject& gorillas = familyPanel<game::Level_Selection_Gorrila_ZR>(
        s, canvas, game::Family::Gorilla, backdrop, sounds);
    GameObject& snakes = familyPanel<game::Level_Selection_Snake_ZR>(s, canvas, game::Family::Snake,
                                                                     backdrop, sounds);

    auto& mode = s.createObject("LevelSelectionMode").addComponent<game::Level_Selection_Mode_ZR>();
    mode.toonCity = *backdrop.toonCity;
    mode.UrbanCity = *backdrop.urbanCity;
    mode.dinoLevel_Selection_Dino_QV = {dinos};
    mode.gorillaLevel_Selection_Dino_QV = {gorillas};
    mode.snakeLevel_Selection_Dino_QV = {snakes};
}

}  // namespace content::menus
