/*
 * Completes the HUD with what a level shows around play: objective counters, mission text, pause,
 * failure and completion dialogs, loading displays, controls card, completion camera and score
 * checker. The dialogs themselves come from a scene file; the code here adds the rest and stores
 * handles to it in the HUD's Game_Dailogue, through which the parts find one another. The HUD must
 * be built first, and the scene file loaded before the steps that look up its nodes. What is not
 * needed at the start is built inactive.
 */
#include "content/hud/dialogs_builder.hpp"

#include <optional>

#include "content/ads/ad_scenes.hpp"
#include "content/effects/effect_library.hpp"
#include "content/hud/controls_card_builder.hpp"
#include "content/hud/hud_builder.hpp"
#include "content/menus/menu_widgets.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "engine/ui/widgets.hpp"
#include "game/missions/game_handler.hpp"
#include "game/missions/rotate_camera.hpp"
#include "game/missions/statement_handler.hpp"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using menus::text;

// Anchors as fractions of the parent, with y upwards: {0, 1} is the top left corner, so an offset
// of {40, -160} goes right and down from it.
constexpr Vec2 kTopLeft{0, 1}, kTopCentre{0.5f, 1}, kCentre{0.5f, 0.5f}, kLeft{0, 0.5f},
    kRight{1, 0.5f}, kBottom{0.5f, 0};
constexpr Color kButton{0.95f, 0.65f, 0.15f, 1}, kRowBack{0, 0, 0, 0.45f},
    kText = menus::palette::kText;

// Gives an object a plain coloured background. Pass false for `catchesPointers` on pure display
// parts, so they do not take clicks or taps meant for what lies behind them.
engine::Image& fill(GameObject& o, Color c, bool catchesPointers = true) {
    auto& img = o.addComponent<engine::Image>();
    img.color = c;
    img.raycastTarget = catchesPointers;
    return img;
}

// Escape (or pad B or Start) during play presses the pause button, while it can be pressed and
// no dialog is open (the open dialog's own navigator has the keys then).
class PauseByKey : public engine::Behaviour {
  public:
    // A handle, so that update simply does nothing when the button no longer exists.
    Handle<engine::Button> pause;
    void awake() override {
        engine::Input* in = engine().service<engine::Input>();
        if (!in) return;
        // A level without a mission panel has enabled no navigator yet to bind Cancel.
        engine::UiNavigator::bindControls(*in);
        // Bound only when missing, so a later level does not bind Start a second time.
        if (!in->bindings().button("Pause"))
            in->bindings().bindButton("Pause", engine::PadButton::Start);
    }
    void update() override {
        engine::Button* b = pause.get();
        // Comes before the input is read: while the button cannot be pressed, the key must not
        // work either.
        if (!b || !b->usable()) return;
        engine::Input& in = engine().require<engine::Input>();
        const bool pressed = in.getButtonDown("Cancel") || in.getButtonDown("Pause");
        // A press that just closed a dialog does not open the pause at once.
        if (!pressed || engine::UiNavigator::actedThisFrame(engine())) return;
        for (const engine::UiNavigator* n : dialogsOpen())
            if (n) return;
        // Goes through the button, so key and pointer run the same listeners and cannot drift
        // apart.
        b->click();
    }
    // Collects the navigators on active objects with layer 10 or more, which takes in the mission
    // panel, the three dialogs and the controls card (20). It walks over all objects of the scene,
    // but update calls it only after a press.
    std::vector<engine::UiNavigator*> dialogsOpen() const {
        std::vector<engine::UiNavigator*> open;
        for (const auto& o : scene().objects())
            if (o->activeInHierarchy())
                if (auto* n = o->getComponent<engine::UiNavigator>(); n && n->layer >= 10)
                    open.push_back(n);
        return open;
    }
};

// The completion camera starts its orbit from where the player's camera stood.
class TakeMainCameraPose : public engine::Behaviour {
  public:
    // Runs when the camera is switched on, not when it is built, so it copies the pose of that
    // moment. If no object has the tag, the camera keeps the pose it has.
    void onEnable() override {
        if (GameObject* main = engine().findWithTag("MainCamera"))
            transform().setPositionAndRotation(main->transform().position(),
                                               main->transform().rotation());
    }
};

// One objective row ("ANIMALS 0") and its target ("/ 2") at one of the two slots.
struct Row {
    // Both pointers refer to things the scene owns. For a target, `count` is the total behind the
    // slash.
    GameObject* row;
    engine::Text* count;
};
Row objectiveRow(engine::Scene& s, GameObject& bar, const std::string& name,
                 const std::string& label, float y) {
    GameObject& row = uiElement(s, bar, name, kTopLeft, {0, y}, {420, 60}).gameObject();
    fill(row, kRowBack, false);
    text(s, row, name + "Name", label, 34, kLeft, {16, 0}, {300, 60}, kText,
         engine::TextAlignment::MiddleLeft);
    engine::Text& count = text(s, row, name + "Count", "0", 38, kRight, {-10, 0}, {90, 60}, kText,
                               engine::TextAlignment::MiddleRight);
    // Inactive at first, since two rows share each slot and would be drawn over each other.
    row.setActive(false);
    return {&row, &count};
}

Row objectiveTarget(engine::Scene& s, GameObject& bar, const std::string& name, float y) {
    // Starts at x = 420, where the 420 wide row ends; with its own 140 it fills the bar's width of
    // 560.
    GameObject& counter = uiElement(s, bar, name, kTopLeft, {420, y}, {140, 60}).gameObject();
    fill(counter, kRowBack, false);
    text(s, counter, name + "Slash", "/", 38, kLeft, {10, 0}, {30, 60}, kText,
         engine::TextAlignment::MiddleLeft);
    engine::Text& total = text(s, counter, name + "Total", "0", 38, kLeft, {44, 0}, {90, 60}, kText,
                               engine::TextAlignment::MiddleLeft);
    counter.setActive(false);
    return {&counter, &total};
}

// Builds the counters at the top left and the info button, and fills the matching fields of the
// screen. The four arrays below run in parallel: one index stands for the same objective in each
// of them and in `screen.targets`, so a change of order must be made in all.
void objectives(engine::Scene& s, const Hud& hud, game::StatementHandler& statement) {
    game::Game_Dailogue& screen = *hud.screen;
    GameObject& bar =
        uiElement(s, *hud.canvas, "LevelingBar", kTopLeft, {40, -160}, {560, 130}).gameObject();
    screen.levelingBar = bar;
    const char* names[] = {"AnimalsRow", "PeopleRow", "BusesRow", "BuildingsRow"};
    const char* labels[] = {"ANIMALS", "PEOPLE", "SIGNAL BUSES", "SIGNAL BUILDINGS"};
    // Rows 0 and 2 share the first slot (totalTarget), rows 1 and 3 the second.
    const float slotY[] = {0, -70, 0, -70};
    // Pointers to the screen's own handles, so the loop can fill four separate fields by index.
    Handle<engine::Text>* counts[] = {&screen.animalsText, &screen.pedestriansText,
                                      &screen.busesCountText, &screen.buildingsCountText};
    // Emptied first, so that index 0 is the animals row and index 3 the buildings row whatever the
    // list held before.
    screen.targets.clear();
    for (int i = 0; i < 4; ++i) {
        Row r = objectiveRow(s, bar, names[i], labels[i], slotY[i]);
        screen.targets.emplace_back(*r.row);
        *counts[i] = *r.count;
    }
    screen.checkTargets.clear();
    // Same offsets as the slots above, 0 and -70: rows 60 high with 10 between them.
    Row first = objectiveTarget(s, bar, "FirstTarget", 0);
    Row second = objectiveTarget(s, bar, "SecondTarget", -70);
    screen.checkTargets.emplace_back(*first.row);
    screen.checkTargets.emplace_back(*second.row);
    screen.totalTargetText = *first.count;
    screen.totalTarget1Text = *second.count;

    // The bar above begins at -160 and is 130 high, so it ends at -290, 10 above this one.
    GameObject& points =
        uiElement(s, *hud.canvas, "PointsBar", kTopLeft, {40, -300}, {420, 60}).gameObject();
    fill(points, kRowBack, false);
    text(s, points, "PointsName", "POINTS", 34, kLeft, {16, 0}, {200, 60}, kText,
         engine::TextAlignment::MiddleLeft);
    screen.pointsText = text(s, points, "PointsText", "0 / 0", 38, kRight, {-10, 0}, {200, 60},
                             kText, engine::TextAlignment::MiddleRight);
    screen.pointsBar = points;

    // The info button shows the mission again beside it.
    GameObject& info =
        uiElement(s, *hud.canvas, "InfoButton", kTopLeft, {620, -160}, {70, 70}).gameObject();
    fill(info, {0.2f, 0.5f, 0.9f, 0.9f});
    text(s, info, "InfoLabel", "?", 44, kCentre, {0, 0}, {70, 70});
    // A child of the button, placed to its right and empty until a text is set.
    statement.missionMessageTextMesh = text(s, info, "MissionAgain", "", 30, kLeft, {90, 0},
                                            {900, 70}, kText, engine::TextAlignment::MiddleLeft);
    Handle<game::StatementHandler> handler(statement);
    info.addComponent<engine::Button>().onClick.addListener([handler] {
        if (auto* h = handler.get()) h->message();
    });
    screen.infoButton = info;
}

// Builds two separate loading displays: a full panel with a bar, and a slider with a percent text
// that leaves the rest of the picture visible. Both start hidden and empty.
void loadingPanel(engine::Scene& s, GameObject& canvas, game::Game_Dailogue& screen) {
    engine::RectTransform& back = uiElement(s, canvas, "LoadingPanel", kCentre, {0, 0}, {0, 0});
    // Makes the panel as large as the canvas in place of the zero size given above. Its background
    // catches pointers, so nothing below it can be pressed during a load.
    back.stretch();
    fill(back.gameObject(), {0.05f, 0.05f, 0.08f, 1});
    text(s, back.gameObject(), "LoadingTitle", "LOADING", 60, kCentre, {0, 80}, {800, 90});
    GameObject& barBack =
        uiElement(s, back.gameObject(), "LoadingBar", kCentre, {0, -40}, {900, 40}).gameObject();
    fill(barBack, {0.2f, 0.2f, 0.2f, 1}, false);
    engine::RectTransform& barFill = uiElement(s, barBack, "LoadingFill", kCentre, {0, 0}, {0, 0});
    barFill.stretch(4);
    engine::Image& bar = fill(barFill.gameObject(), kButton, false);
    // The bar grows by the image's fill amount, from 0 for empty, and not by changing its size.
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.setFillAmount(0);
    screen.load = back.gameObject();
    screen.filling = bar;
    back.gameObject().setActive(false);

    // The creature-selection load's slider: shown by that load, over whatever is on screen.
    GameObject& sliderObject =
        uiElement(s, canvas, "SelectionSlider", kBottom, {0, 120}, {900, 40}).gameObject();
    fill(sliderObject, {0.2f, 0.2f, 0.2f, 1}, false);
    auto& slider = sliderObject.addComponent<engine::Slider>();
    engine::RectTransform& sliderFill =
        uiElement(s, sliderObject, "SelectionSliderFill", kCentre, {0, 0}, {0, 0});
    fill(sliderFill.gameObject(), kButton, false);
    slider.setFillRect(&sliderFill);
    slider.setValue(0);
    screen.loadingSlider = slider;
    sliderObject.setActive(false);
    engine::Text& percent =
        text(s, canvas, "SelectionPercent", "", 35, kBottom, {0, 180}, {300, 60});
    screen.loadingText = percent;
    // The text hangs on the canvas, not on the slider, so it has to be hidden and shown on its
    // own.
    percent.gameObject().setActive(false);
}

// Keys and pad for the mission panel and the dialogs (Escape or B is a dialog's way out), as
// the menus' screens have them; the dialogs go to the screen, the failure and completion ones
// as breaks for an interstitial.
void navigators(engine::Scene& s, const engine::LoadedNodes& nodes, game::Game_Dailogue& screen) {
    // Builds the node's path, such as "DialogCanvas/PausePanel/PausePanelBox/ResumeButton".
    // Renaming a node in the scene file means changing the names here.
    const auto buttonOf = [&](const std::string& panel, const std::string& box,
                              const std::string& name) {
        return &nodes.component<engine::Button>("DialogCanvas/" + panel + "/" + box + "/" + name);
    };
    // No back button is passed: the mission panel is left through its Start button, which is also
    // the first one selected.
    menus::navigable(s, nodes.at("DialogCanvas/StatementPanel"), 10, nullptr).first =
        *buttonOf("StatementPanel", "MissionBox", "StartButton");
    // One entry per dialog: its node, the button selected first, the button that Escape or B
    // stands for, and the member of the screen that receives it. In the pause dialog both buttons
    // are Resume, so backing out continues the game.
    const struct {
        const char* name;
        const char* first;
        const char* back;
        Handle<GameObject> game::Game_Dailogue::*field;
        // Showing the dialog is a natural break for an interstitial.
        std::optional<game::AdBreak> adBreak;
    } dialogs[] = {
        {"PausePanel", "ResumeButton", "ResumeButton", &game::Game_Dailogue::PausePanel, {}},
        {"FailedPanel", "FailedRestartButton", "FailedMenuButton",
         &game::Game_Dailogue::FailedPanel, game::AdBreak::LevelFailed},
        {"CompletePanel", "NextButton", "CompleteMenuButton", &game::Game_Dailogue::CompletePanel,
         game::AdBreak::LevelComplete},
    };
    for (const auto& d : dialogs) {
        GameObject& dialog = nodes.at(std::string("DialogCanvas/") + d.name);
        const std::string box = std::string(d.name) + "Box";
        menus::navigable(s, dialog, 10, buttonOf(d.name, box, d.back)).first =
            *buttonOf(d.name, box, d.first);
        // `field` is a pointer to a member, so this line sets PausePanel, FailedPanel or
        // CompletePanel by turn.
        screen.*d.field = dialog;
        // Empty for the pause dialog, which therefore gets no break.
        if (d.adBreak) ads::addInterstitialBreak(dialog, *d.adBreak);
    }
}

// The pause button and Escape (or pad B) open the pause dialog.
void pauseControls(GameObject& canvas, game::Game_Dailogue& screen) {
    GameObject* p = screen.PauseButton.get();
    auto* b = p ? p->getComponent<engine::Button>() : nullptr;
    // Without a pause button there is no key for it either, as PauseByKey only presses that
    // button.
    if (!b) return;
    Handle<game::Game_Dailogue> h(screen);
    b->onClick.addListener([h] {
        if (auto* d = h.get()) d->DailoguePause();
    });
    // Sits on the canvas and not on the pause dialog, so it can listen while that dialog is
    // closed.
    canvas.addComponent<PauseByKey>().pause = *b;
}

}  // namespace

// Expects `hud.screen` and `hud.canvas` to be set, and the screen's Controls, PauseButton and
// ScoreBar to be filled in already, as they are read here. The returned pointers refer to objects
// and components in the scene, so the caller does not delete them.
Dialogs buildDialogs(engine::Scene& s, const Hud& hud) {
    Dialogs out;
    game::Game_Dailogue& screen = *hud.screen;
    screen.UIcanvas = *hud.canvas;
    screen.Buttonsound = engine::toneClip("button", 880.0f, 0.08f, 0.4f, 0.0f);
    screen.gameObject().addComponent<engine::AudioSource>();

    const engine::LoadedNodes nodes = engine::loadSceneFile(s, kDialogsFile);
    GameObject& canvas = nodes.at("DialogCanvas");
    out.canvas = &canvas;
    auto& statement = nodes.component<game::StatementHandler>("DialogCanvas/MissionStatement");
    out.statement = &statement;
    statement.controls = screen.Controls;
    // Needs the statement handler from the loaded nodes, because the info button calls it.
    objectives(s, hud, statement);
    navigators(s, nodes, screen);
    pauseControls(canvas, screen);
    loadingPanel(s, canvas, screen);
    out.controlsCard = &buildControlsCard(s, nodes);

    GameObject& camera = s.createObject("CompletionCamera");
    // Switched off before its components are added, so that TakeMainCameraPose takes the pose when
    // the camera is turned on and not during the build.
    camera.setActive(false);
    camera.addComponent<TakeMainCameraPose>();
    camera.addComponent<engine::Camera>();
    camera.addComponent<game::rotateCamera>();
    screen.canvasCamera = camera;
    out.completionCamera = &camera;

    // The score checker works on the screen's controls and completion step.
    GameObject& checkerObject = s.createObject("GameHandler");
    auto& checker = checkerObject.addComponent<game::GameHandler>();
    checker.screen = screen;
    // A HUD without a score bar is allowed; SText is then left as it was.
    if (GameObject* scoreBar = screen.ScoreBar.get())
        checker.SText = scoreBar->getComponentInChildren<engine::Text>(true);
    // Hangs on the HUD's canvas, not the dialogs' one, centred 125 below the top edge.
    GameObject& levelBar =
        uiElement(s, *hud.canvas, "LevelBar", kTopCentre, {0, -125}, {240, 50}).gameObject();
    fill(levelBar, kRowBack, false);
    text(s, levelBar, "LevelName", "LEVEL", 32, kLeft, {16, 0}, {140, 50}, kText,
         engine::TextAlignment::MiddleLeft);
    checker.Level = text(s, levelBar, "LevelNumber", "1", 36, kRight, {-16, 0}, {80, 50}, kText,
                         engine::TextAlignment::MiddleRight);
    out.scoreChecker = &checker;
    return out;
}

}  // namespace content
