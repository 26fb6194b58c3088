// The selection scene: the city screen, the family screen and the three creature screens, and
// the skip straight to a chosen family's creatures when the scene opens with one.
#include <algorithm>

#include "content/ads/ad_scenes.hpp"
#include "content/menus/menu_scenes.hpp"
#include "content/menus/selection_screens.hpp"
#include "content/menus/showroom_models.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/frontend/env_selection_zr.hpp"
#include "game/frontend/load_scene.hpp"
#include "game/frontend/selection_mode.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace content::menus {

namespace {

// A big choice card: a selection frame round it (inactive), the card, its name and a line.
struct Card {
    engine::Button* button = nullptr;
    GameObject* glow = nullptr;
    GameObject* picture = nullptr;
};

constexpr Vec2 kCardSize{580, 480}, kPictureSize{540, 290};
constexpr float kFrame = 20.0f, kTextPanel = 170.0f;
// The selection: a thick gold frame just outside the card. The keys' highlight ring (white)
// sits outside it, so the two never look alike.
constexpr float kGlow = 14.0f;

GameObject& glowFrame(engine::Scene& s, GameObject& parent, const std::string& name, Vec2 offset) {
    const Vec2 outer = kCardSize + Vec2(2 * kGlow);
    GameObject& frame = uiElement(s, parent, name, kCentre, offset, outer).gameObject();
    const struct {
        Vec2 anchor, size;
    } bars[] = {{kTop, {outer.x, kGlow}},
                {kBottom, {outer.x, kGlow}},
                {kLeft, {kGlow, outer.y}},
                {kRight, {kGlow, outer.y}}};
    for (const auto& b : bars)
        box(s, frame, name + "Bar", b.anchor, {0, 0}, b.size, palette::kGold)
            .getComponent<engine::Image>()
            ->raycastTarget = false;
    GameObject& tag = box(s, frame, name + "Tag", kTop, {0, 22}, {220, 44}, palette::kGold);
    tag.getComponent<engine::Image>()->raycastTarget = false;
    text(s, tag, name + "TagText", "SELECTED", 28, kCentre, {0, 0}, {220, 44},
         {0.1f, 0.08f, 0.02f, 1});
    frame.setActive(false);
    return frame;
}

// The card's body drawn round its picture, which stays clear: a live view shows through it.
Card choiceCard(engine::Scene& s, GameObject& parent, const std::string& name,
                const std::string& heading, const std::string& line, Vec2 offset) {
    Card c;
    c.glow = &glowFrame(s, parent, name + "Glow", offset);
    engine::Button& b = button(s, parent, name, "", kCentre, offset, {kCardSize, {0, 0, 0, 0}, 10});
    GameObject& card = b.gameObject();
    const struct {
        Vec2 anchor, size;
    } body[] = {{kTop, {kCardSize.x, kFrame}},
                {kBottom, {kCardSize.x, kTextPanel}},
                {kLeft, {kFrame, kCardSize.y}},
                {kRight, {kFrame, kCardSize.y}}};
    for (const auto& part : body)
        box(s, card, name + "Body", part.anchor, {0, 0}, part.size, palette::kCard)
            .getComponent<engine::Image>()
            ->raycastTarget = false;
    GameObject& pic =
        uiElement(s, card, name + "Picture", kTop, {0, -kFrame}, kPictureSize).gameObject();
    text(s, card, name + "Heading", heading, 52, kBottom, {0, 90}, {560, 70});
    text(s, card, name + "Line", line, 28, kBottom, {0, 40}, {560, 44}, palette::kMuted);
    c.button = &b;
    c.picture = &pic;
    return c;
}

// A city card whose picture is the city itself, seen live by a camera over its street.
Card cityCard(engine::Scene& s, GameObject& parent, const std::string& name,
              const std::string& heading, const std::string& line, Vec2 offset, GameObject& city,
              bool brightTown) {
    Card c = choiceCard(s, parent, name, heading, line, offset);
    c.picture->addComponent<LiveView>().camera = cardCamera(s, city, brightTown);
    return c;
}

// A family card whose picture is one of its creatures (the one chosen last), seen live on a
// patch of lawn of its own, aside from the streets.
Card familyCard(engine::Scene& s, GameObject& parent, GameObject& stages, game::Family family,
                const std::string& name, const std::string& heading, const std::string& line,
                Vec2 offset, float at) {
    Card c = choiceCard(s, parent, name, heading, line, offset);
    GameObject& stage = s.createObject(name + "Stage", &stages);
    stage.transform().setLocalPosition({at, 0, 0});
    GameObject& lawn = s.createObject(name + "Lawn", &stage);
    lawn.transform().setLocalPosition({0, -0.1f, 4});
    lawn.transform().setLocalScale({40, 0.2f, 40});
    lawn.addComponent<engine::MeshRenderer>(engine::primitiveMesh(engine::PrimitiveShape::Box),
                                            Color{0.42f, 0.72f, 0.34f, 1});
    const auto* run = s.engine().service<game::Session>();
    const int index = std::clamp(run ? run->creature(family) : 0, 0, kCreaturesPerFamily - 1);
    GameObject& model = showroomModel(s, family, index);
    model.transform().setParent(&stage.transform(), false);
    model.transform().setLocalPosition({0, 0, 0});
    model.transform().setLocalEulerAngles({0, 215, 0});
    model.transform().setLocalScale(engine::Vec3(2.0f));
    model.setActive(true);
    c.picture->addComponent<LiveView>().camera =
        liveCamera(s, stage, {0.0f, 2.8f, -9.5f}, {9.0f, 0.0f, 0.0f}, skyOf(true));
    return c;
}

// Enter on a card picks it and hands the keys to the control that goes on with it.
void focusAfterPick(engine::Button& card, engine::UiNavigator& nav, engine::Button& goOn) {
    engine::Handle<engine::UiNavigator> n(nav);
    engine::Handle<engine::Button> go(goOn);
    then(card, [n, go] {
        if (engine::UiNavigator* v = n.get())
            if (engine::Button* g = go.get()) v->focus(*g);
    });
}

// A dark strip behind a screen's title and coin badge, so they read over the 3D street.
void topBar(engine::Scene& s, GameObject& screen) {
    GameObject& bar = box(s, screen, "TopBar", kTop, {0, 0}, {0, 200}, palette::kBackdrop);
    auto* rt = bar.getComponent<engine::RectTransform>();
    rt->setAnchors({0, 1}, {1, 1});
    bar.getComponent<engine::Image>()->raycastTarget = false;
}

// The waiting panel of the city and family screens: its bar fills over the 8 s wait.
GameObject& waitingPanel(engine::Scene& s, GameObject& canvas, const std::string& name,
                         const std::string& heading) {
    LoadingPanel lp = loadingPanel(s, canvas, name, heading);
    auto& delay = lp.panel->addComponent<game::panelDelay>();
    delay.Bar = *lp.bar;
    delay.TimeDelay = 8.0f;
    // A natural break: the mediation layer may show an interstitial over it.
    ads::addInterstitialBreak(*lp.panel, game::AdBreak::SelectionWaiting);
    return *lp.panel;
}

}  // namespace

// The way on for a city saved on an earlier visit shows only while one is saved: without it
// the control would do nothing.
class SavedCityOnly : public engine::Behaviour {
  public:
    engine::Handle<GameObject> control;
    void update() override {
        const auto* run = engine().service<game::Session>();
        GameObject* c = control.get();
        if (!run || !c) return;
        const bool saved = run->firstCity() || run->secondCity();
        if (c->activeSelf() != saved) c->setActive(saved);
    }
};

// Lights the card of the family chosen now.
class FamilyGlow : public engine::Behaviour {
  public:
    std::vector<engine::Handle<GameObject>> glows;
    void update() override {
        const auto* run = engine().service<game::Session>();
        if (!run) return;
        for (std::size_t i = 0; i < glows.size() && i < game::kFamilies.size(); ++i)
            if (GameObject* g = glows[i].get()) g->setActive(run->chosen(game::kFamilies[i]));
    }
};

void buildSelection(engine::Scene& s) {
    Backdrop backdrop = buildBackdrop(s);
    backdrop.camera->transform().setLocalPosition(viewOf(0) + engine::Vec3(0, 3, -6));
    backdrop.camera->transform().setLocalEulerAngles(kViewAngles);
    MenuSounds sounds = addMenuSounds(s);
    GameObject& canvas = menuCanvas(s, "SelectionCanvas");

    // Both streets stand in the scene: the chosen city behind the showroom, the other aside
    // for its card's camera.
    auto& chosenCity = s.createObject("ChosenCity").addComponent<ChosenCityInView>();
    chosenCity.toonCity = *backdrop.toonCity;
    chosenCity.urbanCity = *backdrop.urbanCity;

    // The city screen, over the street of the city chosen last.
    GameObject& env = cover(s, canvas, "EnvSelection", {0, 0, 0, 0});
    auto& envScreen = env.addComponent<game::Env_Selection_ZR>();
    envScreen.buttonSound = sounds.click;
    envScreen.envSelection = env;
    topBar(s, env);
    title(s, env, "CHOOSE YOUR CITY", "Where will your creature stomp today?");
    envScreen.coinsText = coinBadge(s, env);
    Card toon = cityCard(s, env, "ToonCityCard", "TOON CITY", "Bright streets, wide squares",
                         {-340, 20}, *backdrop.toonCity, true);
    Card urban = cityCard(s, env, "UrbanCityCard", "URBAN CITY", "Towers, traffic, no way out",
                          {340, 20}, *backdrop.urbanCity, false);
    calls(*toon.button, envScreen, "ENV1Selection");
    calls(*urban.button, envScreen, "ENV2Selection");
    envScreen.GLOW = {*toon.glow, *urban.glow};
    const ButtonStyle go{{380, 100}, palette::kPrimary, 48};
    engine::Button& go1 = button(s, env, "GoToonCity", "GO", kBottom, {-340, 50}, go);
    engine::Button& go2 = button(s, env, "GoUrbanCity", "GO", kBottom, {340, 50}, go);
    calls(go1, envScreen, "next11");
    calls(go2, envScreen, "next22");
    go1.gameObject().setActive(false);
    go2.gameObject().setActive(false);
    envScreen.next = go1.gameObject();
    envScreen.next1 = go2.gameObject();
    engine::Button& envContinue = button(s, env, "Continue", "CONTINUE", kBottomRight, {-40, 50},
                                         {{320, 90}, palette::kSecondary, 38});
    calls(envContinue, envScreen, "nextButton");
    envContinue.gameObject().setActive(false);
    env.addComponent<SavedCityOnly>().control = envContinue.gameObject();
    engine::Button& envBack =
        button(s, env, "Back", "BACK", kTopLeft, {30, -40}, {{240, 90}, palette::kNeutral, 38});
    calls(envBack, envScreen, "backButton");
    engine::UiNavigator& envKeys = navigable(s, env, 0, &envBack);
    envKeys.first = *toon.button;
    envKeys.markerMargin = kGlow + 12.0f;
    focusAfterPick(*toon.button, envKeys, go1);
    focusAfterPick(*urban.button, envKeys, go2);

    // The family screen.
    GameObject& mode = cover(s, canvas, "ModeSelection", {0, 0, 0, 0});
    auto& family = mode.addComponent<game::selectionMode>();
    family.buttonSound = sounds.click;
    family.modeSelection = mode;
    family.envSelection = env;
    envScreen.modeSelection = mode;
    topBar(s, mode);
    title(s, mode, "CHOOSE YOUR FAMILY", "Three kinds of giant, ten creatures each");
    family.coinsText = coinBadge(s, mode);
    // The families' creatures stand on lawns of their own, far aside, for their cards.
    GameObject& stages = s.createObject("FamilyStages");
    stages.transform().setLocalPosition({-kAside.x, 0, 0});
    Card dino = familyCard(s, mode, stages, game::Family::Dino, "Dinosaurs", "DINOSAURS",
                           "Head-butt and breathe fire", {-620, 20}, 0.0f);
    Card gorilla = familyCard(s, mode, stages, game::Family::Gorilla, "Gorillas", "GORILLAS",
                              "Hammer punch and breathe fire", {0, 20}, 60.0f);
    Card snake = familyCard(s, mode, stages, game::Family::Snake, "Snakes", "SNAKES",
                            "Rear up, strike, breathe fire", {620, 20}, 120.0f);
    calls(*dino.button, family, "Dino_Selection_ZR");
    calls(*gorilla.button, family, "Gorilla_Selection_ZR");
    calls(*snake.button, family, "Snake_Selection_ZR");
    mode.addComponent<FamilyGlow>().glows = {*dino.glow, *gorilla.glow, *snake.glow};
    engine::Button& modeNext = button(s, mode, "Next", "NEXT", kBottom, {0, 50}, go);
    calls(modeNext, family, "nextButton");
    engine::Button& modeBack =
        button(s, mode, "Back", "BACK", kTopLeft, {30, -40}, {{240, 90}, palette::kNeutral, 38});
    calls(modeBack, family, "backButton");
    engine::UiNavigator& modeKeys = navigable(s, mode, 0, &modeBack);
    modeKeys.first = modeNext;
    modeKeys.markerMargin = kGlow + 12.0f;
    for (const Card* c : {&dino, &gorilla, &snake}) focusAfterPick(*c->button, modeKeys, modeNext);
    mode.setActive(false);

    // The creature screens.
    CreatureScreen dinos =
        buildCreatureScreen(s, canvas, game::Family::Dino, backdrop, sounds, mode);
    CreatureScreen gorillas =
        buildCreatureScreen(s, canvas, game::Family::Gorilla, backdrop, sounds, mode);
    CreatureScreen snakes =
        buildCreatureScreen(s, canvas, game::Family::Snake, backdrop, sounds, mode);
    family.dinoMode = {*dinos.panel, *dinos.showroom};
    family.gorillaMode = {*gorillas.panel, *gorillas.showroom};
    family.snakeMode = {*snakes.panel, *snakes.showroom};

    // The waiting panels, above the screens.
    envScreen.loading_panal = waitingPanel(s, canvas, "CityLoading", "GETTING THE CITY READY");
    family.loadingadpanal = waitingPanel(s, canvas, "FamilyLoading", "WAKING UP YOUR CREATURES");

    auto& skip = s.createObject("SelectionPanels").addComponent<game::selectionPanels>();
    skip.envPanel = env;
    skip.modePanel = mode;
    skip.dinoPanel = *dinos.panel;
    skip.gorillaPanel = *gorillas.panel;
    skip.snakePanel = *snakes.panel;
    skip.dinos = *dinos.showroom;
    skip.gorillas = *gorillas.showroom;
    skip.snakes = *snakes.showroom;
}

}  // namespace content::menus
