#include "content/hud/dialogs_builder.hpp"

#include <functional>

#include "content/ads/ad_scenes.hpp"
#include "content/effects/effect_library.hpp"
#include "content/hud/hud_builder.hpp"
#include "content/menus/menu_widgets.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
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

constexpr Vec2 kTopLeft{0, 1}, kTopCentre{0.5f, 1}, kCentre{0.5f, 0.5f}, kLeft{0, 0.5f},
    kRight{1, 0.5f}, kBottom{0.5f, 0};
constexpr Color kBackdrop{0, 0, 0, 0.75f}, kPanel{0.12f, 0.14f, 0.18f, 0.95f},
    kButton{0.95f, 0.65f, 0.15f, 1}, kRowBack{0, 0, 0, 0.45f};

engine::Text& text(engine::Scene& s, GameObject& parent, const std::string& name,
                   const std::string& value, float size, Vec2 anchor, Vec2 offset, Vec2 box,
                   engine::TextAlignment align = engine::TextAlignment::MiddleCenter) {
    GameObject& o = uiElement(s, parent, name, anchor, offset, box).gameObject();
    auto& t = o.addComponent<engine::Text>();
    t.text = value;
    t.fontSize = size;
    t.alignment = align;
    t.raycastTarget = false;
    return t;
}

engine::Image& fill(GameObject& o, Color c, bool catchesPointers = true) {
    auto& img = o.addComponent<engine::Image>();
    img.color = c;
    img.raycastTarget = catchesPointers;
    return img;
}

// A full-screen dark backdrop (it blocks the controls below) with a panel in the middle.
GameObject& dialog(engine::Scene& s, GameObject& canvas, const std::string& name,
                   const std::string& title, Vec2 size) {
    engine::RectTransform& back = uiElement(s, canvas, name, kCentre, {0, 0}, {0, 0});
    back.stretch();
    fill(back.gameObject(), kBackdrop);
    GameObject& panel =
        uiElement(s, back.gameObject(), name + "Box", kCentre, {0, 0}, size).gameObject();
    fill(panel, kPanel);
    text(s, panel, name + "Title", title, 64, kTopCentre, {0, -40}, {size.x - 40, 90});
    back.gameObject().setActive(false);
    return back.gameObject();
}

// A button on a dialog's box that calls `action` when clicked.
engine::Button& button(engine::Scene& s, GameObject& box, const std::string& name,
                       const std::string& label, Vec2 offset, std::function<void()> action) {
    GameObject& o = uiElement(s, box, name, kBottom, offset, {260, 100}).gameObject();
    fill(o, kButton);
    text(s, o, name + "Label", label, 40, kCentre, {0, 0}, {260, 100});
    auto& b = o.addComponent<engine::Button>();
    b.onClick.addListener(std::move(action));
    return b;
}

// Escape (or pad B) during play presses the pause button, while it can be pressed and no
// dialog is open (the open dialog's own navigator has the keys then).
class PauseByKey : public engine::Behaviour {
  public:
    Handle<engine::Button> pause;
    void update() override {
        engine::Button* b = pause.get();
        if (!b || !b->usable()) return;
        engine::Input& in = engine().require<engine::Input>();
        const bool pressed = in.getKeyDown(engine::Key::Escape) ||
                             (in.bindings().button("Cancel") && in.getButtonDown("Cancel"));
        // A press that just closed a dialog does not open the pause at once.
        if (!pressed || engine::UiNavigator::actedThisFrame(engine())) return;
        for (const engine::UiNavigator* n : dialogsOpen())
            if (n) return;
        b->click();
    }
    std::vector<engine::UiNavigator*> dialogsOpen() const {
        std::vector<engine::UiNavigator*> open;
        for (const auto& o : scene().objects())
            if (o->activeInHierarchy())
                if (auto* n = o->getComponent<engine::UiNavigator>(); n && n->layer >= 10)
                    open.push_back(n);
        return open;
    }
};

GameObject& box(GameObject& dialogObject) {
    return dialogObject.transform().children().front()->gameObject();
}

// The completion camera starts its orbit from where the player's camera stood.
class TakeMainCameraPose : public engine::Behaviour {
  public:
    void onEnable() override {
        if (GameObject* main = engine().findWithTag("MainCamera"))
            transform().setPositionAndRotation(main->transform().position(),
                                               main->transform().rotation());
    }
};

// One objective row ("ANIMALS 0") and its target ("/ 2") at one of the two slots.
struct Row {
    GameObject* row;
    engine::Text* count;
};
Row objectiveRow(engine::Scene& s, GameObject& bar, const std::string& name,
                 const std::string& label, float y) {
    GameObject& row = uiElement(s, bar, name, kTopLeft, {0, y}, {420, 60}).gameObject();
    fill(row, kRowBack, false);
    text(s, row, name + "Name", label, 34, kLeft, {16, 0}, {300, 60},
         engine::TextAlignment::MiddleLeft);
    engine::Text& count = text(s, row, name + "Count", "0", 38, kRight, {-10, 0}, {90, 60},
                               engine::TextAlignment::MiddleRight);
    row.setActive(false);
    return {&row, &count};
}

Row objectiveTarget(engine::Scene& s, GameObject& bar, const std::string& name, float y) {
    GameObject& counter = uiElement(s, bar, name, kTopLeft, {420, y}, {140, 60}).gameObject();
    fill(counter, kRowBack, false);
    text(s, counter, name + "Slash", "/", 38, kLeft, {10, 0}, {30, 60},
         engine::TextAlignment::MiddleLeft);
    engine::Text& total = text(s, counter, name + "Total", "0", 38, kLeft, {44, 0}, {90, 60},
                               engine::TextAlignment::MiddleLeft);
    counter.setActive(false);
    return {&counter, &total};
}

void objectives(engine::Scene& s, const Hud& hud, game::StatementHandler& statement) {
    game::Game_Dailogue& screen = *hud.screen;
    GameObject& bar =
        uiElement(s, *hud.canvas, "LevelingBar", kTopLeft, {40, -160}, {560, 130}).gameObject();
    screen.levelingBar = bar;
    const char* names[] = {"AnimalsRow", "PeopleRow", "BusesRow", "BuildingsRow"};
    const char* labels[] = {"ANIMALS", "PEOPLE", "SIGNAL BUSES", "SIGNAL BUILDINGS"};
    // Rows 0 and 2 share the first slot (totalTarget), rows 1 and 3 the second.
    const float slotY[] = {0, -70, 0, -70};
    Handle<engine::Text>* counts[] = {&screen.animalsText, &screen.pedestriansText,
                                      &screen.busesCountText, &screen.buildingsCountText};
    screen.targets.clear();
    for (int i = 0; i < 4; ++i) {
        Row r = objectiveRow(s, bar, names[i], labels[i], slotY[i]);
        screen.targets.emplace_back(*r.row);
        *counts[i] = *r.count;
    }
    screen.checkTargets.clear();
    Row first = objectiveTarget(s, bar, "FirstTarget", 0);
    Row second = objectiveTarget(s, bar, "SecondTarget", -70);
    screen.checkTargets.emplace_back(*first.row);
    screen.checkTargets.emplace_back(*second.row);
    screen.totalTargetText = *first.count;
    screen.totalTarget1Text = *second.count;

    GameObject& points =
        uiElement(s, *hud.canvas, "PointsBar", kTopLeft, {40, -300}, {420, 60}).gameObject();
    fill(points, kRowBack, false);
    text(s, points, "PointsName", "POINTS", 34, kLeft, {16, 0}, {200, 60},
         engine::TextAlignment::MiddleLeft);
    screen.pointsText = text(s, points, "PointsText", "0 / 0", 38, kRight, {-10, 0}, {200, 60},
                             engine::TextAlignment::MiddleRight);
    screen.pointsBar = points;

    // The info button shows the mission again beside it.
    GameObject& info =
        uiElement(s, *hud.canvas, "InfoButton", kTopLeft, {620, -160}, {70, 70}).gameObject();
    fill(info, {0.2f, 0.5f, 0.9f, 0.9f});
    text(s, info, "InfoLabel", "?", 44, kCentre, {0, 0}, {70, 70});
    statement.missionMessageTextMesh = text(s, info, "MissionAgain", "", 30, kLeft, {90, 0},
                                            {900, 70}, engine::TextAlignment::MiddleLeft);
    Handle<game::StatementHandler> handler(statement);
    info.addComponent<engine::Button>().onClick.addListener([handler] {
        if (auto* h = handler.get()) h->message();
    });
    screen.infoButton = info;
}

void missionPanel(engine::Scene& s, GameObject& canvas, const Hud& hud,
                  game::StatementHandler& statement) {
    engine::RectTransform& back = uiElement(s, canvas, "StatementPanel", kCentre, {0, 0}, {0, 0});
    back.stretch();
    fill(back.gameObject(), kBackdrop);
    GameObject& panel =
        uiElement(s, back.gameObject(), "MissionBox", kCentre, {0, 0}, {1300, 520}).gameObject();
    fill(panel, kPanel);
    text(s, panel, "MissionTitle", "MISSION", 60, kTopCentre, {0, -40}, {1200, 90});
    statement.missionTextMesh =
        text(s, panel, "MissionText", "", 48, kCentre, {0, 30}, {1200, 200});
    statement.statementPanel = back.gameObject();
    statement.controls = hud.screen->Controls;
    Handle<game::StatementHandler> handler(statement);
    engine::Button& start = button(s, panel, "StartButton", "START", {0, 50}, [handler] {
        if (auto* h = handler.get()) h->startMission();
    });
    menus::navigable(s, back.gameObject(), 10, nullptr).first = start;
}

void loadingPanel(engine::Scene& s, GameObject& canvas, game::Game_Dailogue& screen) {
    engine::RectTransform& back = uiElement(s, canvas, "LoadingPanel", kCentre, {0, 0}, {0, 0});
    back.stretch();
    fill(back.gameObject(), {0.05f, 0.05f, 0.08f, 1});
    text(s, back.gameObject(), "LoadingTitle", "LOADING", 60, kCentre, {0, 80}, {800, 90});
    GameObject& barBack =
        uiElement(s, back.gameObject(), "LoadingBar", kCentre, {0, -40}, {900, 40}).gameObject();
    fill(barBack, {0.2f, 0.2f, 0.2f, 1}, false);
    engine::RectTransform& barFill = uiElement(s, barBack, "LoadingFill", kCentre, {0, 0}, {0, 0});
    barFill.stretch(4);
    engine::Image& bar = fill(barFill.gameObject(), kButton, false);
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
    percent.gameObject().setActive(false);
}

void dialogs(engine::Scene& s, GameObject& canvas, game::Game_Dailogue& screen) {
    Handle<game::Game_Dailogue> h(screen);
    auto call = [h](void (game::Game_Dailogue::*method)()) {
        return [h, method] {
            if (auto* d = h.get()) (d->*method)();
        };
    };
    using D = game::Game_Dailogue;

    // Keys and pad on every dialog: Escape or B is the dialog's way out.
    GameObject& pause = dialog(s, canvas, "PausePanel", "PAUSED", {900, 520});
    engine::Button& resume =
        button(s, box(pause), "ResumeButton", "RESUME", {-300, 60}, call(&D::Resume_btn));
    button(s, box(pause), "PauseRestartButton", "RESTART", {0, 60}, call(&D::Restart));
    button(s, box(pause), "PauseMenuButton", "MENU", {300, 60}, call(&D::Btn_Main));
    menus::navigable(s, pause, 10, &resume).first = resume;
    screen.PausePanel = pause;

    GameObject& failed = dialog(s, canvas, "FailedPanel", "LEVEL FAILED", {900, 520});
    text(s, box(failed), "FailedText", "You were caught.", 44, kCentre, {0, 30}, {800, 80});
    engine::Button& retry =
        button(s, box(failed), "FailedRestartButton", "RESTART", {-160, 60}, call(&D::Restart));
    engine::Button& failedMenu =
        button(s, box(failed), "FailedMenuButton", "MENU", {160, 60}, call(&D::Btn_Main));
    menus::navigable(s, failed, 10, &failedMenu).first = retry;
    screen.FailedPanel = failed;
    ads::addInterstitialBreak(failed, game::AdBreak::LevelFailed);

    GameObject& complete = dialog(s, canvas, "CompletePanel", "LEVEL COMPLETE", {900, 520});
    complete.addComponent<effects::SuccessBurst>();
    text(s, box(complete), "CompleteText", "Mission accomplished.", 44, kCentre, {0, 30},
         {800, 80});
    engine::Button& next =
        button(s, box(complete), "NextButton", "NEXT", {-300, 60}, call(&D::Btn_Next));
    button(s, box(complete), "CompleteRestartButton", "RESTART", {0, 60}, call(&D::Restart));
    engine::Button& completeMenu =
        button(s, box(complete), "CompleteMenuButton", "MENU", {300, 60}, call(&D::Btn_Main));
    menus::navigable(s, complete, 10, &completeMenu).first = next;
    screen.CompletePanel = complete;
    ads::addInterstitialBreak(complete, game::AdBreak::LevelComplete);

    if (GameObject* p = screen.PauseButton.get())
        if (auto* b = p->getComponent<engine::Button>()) {
            b->onClick.addListener(call(&D::DailoguePause));
            canvas.addComponent<PauseByKey>().pause = *b;
        }
}

}  // namespace

Dialogs buildDialogs(engine::Scene& s, const Hud& hud) {
    Dialogs out;
    game::Game_Dailogue& screen = *hud.screen;
    screen.UIcanvas = *hud.canvas;
    screen.Buttonsound = engine::toneClip("button", 880.0f, 0.08f, 0.4f, 0.0f);
    screen.gameObject().addComponent<engine::AudioSource>();

    GameObject& canvas = s.createObject("DialogCanvas");
    canvas.addComponent<engine::Canvas>().sortingOrder = 10;
    out.canvas = &canvas;

    auto& statement =
        s.createObject("MissionStatement", &canvas).addComponent<game::StatementHandler>();
    out.statement = &statement;
    objectives(s, hud, statement);
    missionPanel(s, canvas, hud, statement);
    dialogs(s, canvas, screen);
    loadingPanel(s, canvas, screen);

    GameObject& camera = s.createObject("CompletionCamera");
    camera.setActive(false);
    camera.addComponent<TakeMainCameraPose>();
    camera.addComponent<engine::Camera>();
    camera.addComponent<game::rotateCamera>();
    screen.canvasCamera = camera;
    out.completionCamera = &camera;

    // The score checker works on the same controls and completion objects as the screen.
    GameObject& checkerObject = s.createObject("GameHandler");
    auto& checker = checkerObject.addComponent<game::GameHandler>();
    for (auto [to, from] : {std::pair{&checker.CameraButton, &screen.CameraButton},
                            {&checker.Controls, &screen.Controls},
                            {&checker.ScoreBar, &screen.ScoreBar},
                            {&checker.PauseButton, &screen.PauseButton},
                            {&checker.StaminaBar, &screen.StaminaBar},
                            {&checker.CompletePanel, &screen.CompletePanel},
                            {&checker.canvasCamera, &screen.canvasCamera},
                            {&checker.UIcanvas, &screen.UIcanvas}})
        *to = *from;
    if (GameObject* scoreBar = screen.ScoreBar.get())
        checker.SText = scoreBar->getComponentInChildren<engine::Text>(true);
    GameObject& levelBar =
        uiElement(s, *hud.canvas, "LevelBar", kTopCentre, {0, -125}, {240, 50}).gameObject();
    fill(levelBar, kRowBack, false);
    text(s, levelBar, "LevelName", "LEVEL", 32, kLeft, {16, 0}, {140, 50},
         engine::TextAlignment::MiddleLeft);
    checker.Level = text(s, levelBar, "LevelNumber", "1", 36, kRight, {-16, 0}, {80, 50},
                         engine::TextAlignment::MiddleRight);
    checker.Buttonsound = screen.Buttonsound;
    out.scoreChecker = &checker;
    return out;
}

}  // namespace content
