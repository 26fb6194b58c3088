// The selection scene: the city screen, the family screen and the three creature screens, and
// the skip straight to a chosen family's creatures when the scene opens with one.
#include "content/ads/ad_scenes.hpp"
#include "content/menus/menu_scenes.hpp"
#include "content/menus/selection_screens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/frontend/env_selection_zr.hpp"
#include "game/frontend/load_scene.hpp"
#include "game/frontend/selection_mode.hpp"
#include "game/state/saved_keys.hpp"

namespace content::menus {

namespace {

// A big choice card: a highlight frame behind (inactive), the card, its name and a line.
struct Card {
    engine::Button* button = nullptr;
    GameObject* glow = nullptr;
};

// A flat picture on a card: rectangles given as (x, y, w, h) from the picture's lower left.
struct Shape {
    float x, y, w, h;
    Color color;
};

Card choiceCard(engine::Scene& s, GameObject& parent, const std::string& name,
                const std::string& heading, const std::string& line, Vec2 offset, Color swatch,
                std::initializer_list<Shape> picture) {
    Card c;
    GameObject& glow =
        box(s, parent, name + "Glow", kCentre, offset, {600, 500}, palette::kHighlight);
    glow.getComponent<engine::Image>()->raycastTarget = false;
    glow.setActive(false);
    c.glow = &glow;
    engine::Button& b =
        button(s, parent, name, "", kCentre, offset, {{580, 480}, palette::kCard, 10});
    GameObject& pic = box(s, b.gameObject(), name + "Picture", kTop, {0, -20}, {540, 290}, swatch);
    pic.getComponent<engine::Image>()->raycastTarget = false;
    for (const Shape& sh : picture)
        box(s, pic, name + "Shape", kBottomLeft, {sh.x, sh.y}, {sh.w, sh.h}, sh.color)
            .getComponent<engine::Image>()
            ->raycastTarget = false;
    text(s, b.gameObject(), name + "Heading", heading, 52, kBottom, {0, 90}, {560, 70});
    text(s, b.gameObject(), name + "Line", line, 28, kBottom, {0, 40}, {560, 44}, palette::kMuted);
    c.button = &b;
    return c;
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

// Lights the card of the family chosen now.
class FamilyGlow : public engine::Behaviour {
  public:
    std::vector<engine::Handle<GameObject>> glows;
    void update() override {
        const auto* store = engine().service<engine::PrefsStore>();
        if (!store) return;
        for (std::size_t i = 0; i < glows.size() && i < game::kFamilies.size(); ++i)
            if (GameObject* g = glows[i].get())
                g->setActive(store->getInt(game::keys::forFamily(game::kFamilies[i]).mode) == 1);
    }
};

void buildSelection(engine::Scene& s) {
    Backdrop backdrop = buildBackdrop(s);
    backdrop.camera->transform().setLocalPosition(viewOf(0) + engine::Vec3(0, 3, -6));
    backdrop.camera->transform().setLocalEulerAngles(kViewAngles);
    MenuSounds sounds = addMenuSounds(s);
    GameObject& canvas = menuCanvas(s, "SelectionCanvas");

    // The city screen.
    GameObject& env = cover(s, canvas, "EnvSelection", palette::kBackdrop);
    auto& envScreen = env.addComponent<game::Env_Selection_ZR>();
    envScreen.buttonSound = sounds.click;
    envScreen.envSelection = env;
    title(s, env, "CHOOSE YOUR CITY", "Where will your creature stomp today?");
    envScreen.coinsText = coinBadge(s, env);
    Card toon = choiceCard(s, env, "ToonCityCard", "TOON CITY", "Bright streets, wide squares",
                           {-340, 20}, {0.55f, 0.78f, 0.95f, 1},
                           {{0, 0, 540, 40, {0.45f, 0.7f, 0.35f, 1}},
                            {40, 40, 80, 120, {0.95f, 0.55f, 0.45f, 1}},
                            {140, 40, 70, 170, {0.98f, 0.85f, 0.4f, 1}},
                            {230, 40, 90, 100, {0.5f, 0.75f, 0.95f, 1}},
                            {340, 40, 70, 150, {0.6f, 0.85f, 0.55f, 1}},
                            {430, 40, 80, 110, {0.95f, 0.55f, 0.45f, 1}}});
    Card urban = choiceCard(s, env, "UrbanCityCard", "URBAN CITY", "Towers, traffic, no way out",
                            {340, 20}, {0.62f, 0.68f, 0.75f, 1},
                            {{0, 0, 540, 40, {0.3f, 0.3f, 0.33f, 1}},
                             {30, 40, 70, 230, {0.38f, 0.4f, 0.45f, 1}},
                             {120, 40, 90, 180, {0.45f, 0.47f, 0.52f, 1}},
                             {230, 40, 60, 250, {0.33f, 0.35f, 0.4f, 1}},
                             {310, 40, 100, 160, {0.42f, 0.44f, 0.5f, 1}},
                             {430, 40, 80, 210, {0.36f, 0.38f, 0.43f, 1}}});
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
    engine::Button& envBack =
        button(s, env, "Back", "BACK", kTopLeft, {30, -40}, {{240, 90}, palette::kNeutral, 38});
    calls(envBack, envScreen, "backButton");
    navigable(s, env, 0, &envBack).first = *toon.button;

    // The family screen.
    GameObject& mode = cover(s, canvas, "ModeSelection", palette::kBackdrop);
    auto& family = mode.addComponent<game::selectionMode>();
    family.buttonSound = sounds.click;
    family.modeSelection = mode;
    family.envSelection = env;
    envScreen.modeSelection = mode;
    title(s, mode, "CHOOSE YOUR FAMILY", "Three kinds of giant, ten creatures each");
    family.coinsText = coinBadge(s, mode);
    Card dino = choiceCard(s, mode, "Dinosaurs", "DINOSAURS", "Head-butt and breathe fire",
                           {-620, 20}, {0.55f, 0.78f, 0.95f, 1},
                           {{0, 0, 540, 40, {0.45f, 0.7f, 0.35f, 1}},
                            {150, 60, 220, 110, {0.3f, 0.6f, 0.3f, 1}},
                            {340, 130, 110, 80, {0.8f, 0.4f, 0.2f, 1}},
                            {80, 90, 80, 40, {0.3f, 0.6f, 0.3f, 1}},
                            {170, 40, 40, 30, {0.25f, 0.5f, 0.25f, 1}},
                            {300, 40, 40, 30, {0.25f, 0.5f, 0.25f, 1}}});
    Card gorilla = choiceCard(s, mode, "Gorillas", "GORILLAS", "Hammer punch and breathe fire",
                              {0, 20}, {0.55f, 0.78f, 0.95f, 1},
                              {{0, 0, 540, 40, {0.45f, 0.7f, 0.35f, 1}},
                               {190, 60, 160, 150, {0.32f, 0.27f, 0.27f, 1}},
                               {225, 200, 90, 70, {0.25f, 0.2f, 0.2f, 1}},
                               {130, 70, 60, 120, {0.32f, 0.27f, 0.27f, 1}},
                               {350, 70, 60, 120, {0.32f, 0.27f, 0.27f, 1}},
                               {200, 40, 50, 30, {0.25f, 0.2f, 0.2f, 1}},
                               {290, 40, 50, 30, {0.25f, 0.2f, 0.2f, 1}}});
    Card snake = choiceCard(s, mode, "Snakes", "SNAKES", "Rear up, strike, breathe fire", {620, 20},
                            {0.55f, 0.78f, 0.95f, 1},
                            {{0, 0, 540, 40, {0.45f, 0.7f, 0.35f, 1}},
                             {60, 40, 300, 36, {0.3f, 0.65f, 0.25f, 1}},
                             {330, 40, 40, 110, {0.3f, 0.65f, 0.25f, 1}},
                             {330, 140, 120, 50, {0.9f, 0.8f, 0.2f, 1}},
                             {20, 40, 60, 20, {0.3f, 0.65f, 0.25f, 1}}});
    calls(*dino.button, family, "Dino_Selection_ZR");
    calls(*gorilla.button, family, "Gorilla_Selection_ZR");
    calls(*snake.button, family, "Snake_Selection_ZR");
    mode.addComponent<FamilyGlow>().glows = {*dino.glow, *gorilla.glow, *snake.glow};
    engine::Button& modeNext = button(s, mode, "Next", "NEXT", kBottom, {0, 50}, go);
    calls(modeNext, family, "nextButton");
    engine::Button& modeBack =
        button(s, mode, "Back", "BACK", kTopLeft, {30, -40}, {{240, 90}, palette::kNeutral, 38});
    calls(modeBack, family, "backButton");
    navigable(s, mode, 0, &modeBack).first = modeNext;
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
